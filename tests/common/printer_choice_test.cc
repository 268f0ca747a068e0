/*
 * Checks how the two printer names are kept in printer.ini and how a stored name is matched
 * against the installed printers. Names fill fixed places of twenty characters, so a stored name
 * may be cut or padded; matching therefore trims it and looks for it inside the longer printer
 * names.
 */
#include "common/printer_choice.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

class PrinterChoiceTest : public testing::TempFolderTest {
 protected:
  platform::FileChannels files;
};

TEST_F(PrinterChoiceTest, NamesAreTrimmedAndFittedToTwentyCharacters) {
  WritePrinterChoice(files, 2, "  Ufficio  ");
  WritePrinterChoice(files, 1, "Stampante laser del secondo piano");
  // The long name is cut after "Stampante laser del ", exactly twenty characters. Writing place 1
  // after place 2 leaves the second name untouched.
  EXPECT_EQ(ReadBytes("printer.ini"), "Stampante laser del Ufficio             ");
  EXPECT_EQ(ReadPrinterChoice(files, 2), "Ufficio             ");
  EXPECT_EQ(ReadPrinterChoice(files, 3), std::nullopt);
}

TEST_F(PrinterChoiceTest, StartUpFillsOnlyAnEmptyFileAndSkipsFaxes) {
  InitPrinterSettingsFile(files, {"Fax di rete", "Rendering Subsystem", "PDF", "Laser"});
  // The first two printers are passed over and the first one left, PDF, fills both places. The
  // later call finds a filled file and changes nothing.
  EXPECT_EQ(ReadBytes("printer.ini"), "PDF                 PDF                 ");
  InitPrinterSettingsFile(files, {"Laser"});
  EXPECT_EQ(ReadPrinterChoice(files, 1), "PDF                 ");
}

TEST_F(PrinterChoiceTest, StartUpWithoutPrintersLeavesTheFileEmpty) {
  InitPrinterSettingsFile(files, {});
  EXPECT_EQ(ReadBytes("printer.ini"), "");
}

TEST(PrinterMatching, PrintoutIgnoresCapitalsAndFallsBackToTheLast) {
  const std::vector<std::string> printers = {"HP LaserJet Ufficio", "PDF"};
  EXPECT_EQ(PrinterForPrintout(printers, "laserjet            "), 0u);
  EXPECT_EQ(PrinterForPrintout(printers, " pdf "), 1u);
  // No printer matches, so the last is taken; a blank choice gives the first instead, and only an
  // empty list gives none.
  EXPECT_EQ(PrinterForPrintout(printers, "Canon"), 1u);
  EXPECT_EQ(PrinterForPrintout(printers, std::string(20, ' ')), 0u);
  EXPECT_EQ(PrinterForPrintout({}, "PDF"), std::nullopt);
}

TEST(PrinterMatching, ThePreferencesListTellsCapitalsApart) {
  const std::vector<std::string> entries = {"HP LaserJet Ufficio", "PDF"};
  EXPECT_EQ(PrinterListEntry(entries, "LaserJet"), 0u);
  // Here a failed match gives no entry, with no fallback to the last one.
  EXPECT_EQ(PrinterListEntry(entries, "laserjet"), std::nullopt);
  EXPECT_EQ(PrinterListEntry(entries, "    "), 0u);
}

}  // namespace
}  // namespace zephon
