// The checker on files the generator wrote from filler sources, and on the same files
// damaged the ways a hand edit or a careless text would damage them.
#include "library_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "library_maker.h"
#include "text_fixtures.h"

namespace zephon::texts {
namespace {

const Library& LibraryNamed(const std::string& name) { return *FindLibrary(name).library; }

std::string GoodFile(const std::string& name) {
  const MadeLibrary made = MakeLibrary(LibraryNamed(name), testing::FillerSource(LibraryNamed(name)));
  EXPECT_TRUE(made.faults.empty()) << name << ": " << (made.faults.empty() ? "" : made.faults.front());
  return made.bytes;
}

std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
  const auto at = bytes.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

// The generator and the checker read the same slot maps: whatever the generator writes
// from a complete source, in every library, the checker accepts.
TEST(CheckLibraryFile, EveryLibraryMadeFromACompleteSourcePasses) {
  for (const Family& family : TextFamilies())
    for (const Library& library : family.libraries)
      EXPECT_EQ(CheckLibraryFile(library, GoodFile(library.file_name)), std::vector<std::string>{});
}

TEST(CheckLibraryFile, FindsEachDamage) {
  struct Row {
    std::string library, from, to, fault;
  };
  const std::string mars_line_13 = "e qui si legge come il suo Marte,";
  const Row rows[] = {
      {"bsegnfor.12", "FINE 13 stellium.ariete\r\n", "FINE 13 stellium.ariete\n",
       "bsegnfor.12: line 16 does not end with CR LF"},
      {"bsegnfor.12", "FINE 24 stellium.pesci\r\n", "",
       "bsegnfor.12: paragraph 24 (stellium.pesci): closed by \"\", not \"FINE 24 stellium.pesci\""},
      {"bsegnfor.12", "FINE 13 stellium.ariete\r\n", "", "bsegnfor.12: holds 23 paragraphs, its slot map 24"},
      {"bsegnfor.12", "FINE 3 -\r\n", "Testo.\r\nFINE 3 -\r\n",
       "bsegnfor.12: paragraph 3 (-): a never-asked slot holds lines"},
      {"bsegnfor.12", "FINE 5 -\r\n", "FINE 5 x\r\n",
       "bsegnfor.12: paragraph 5 (-): closed by \"FINE 5 x\", not \"FINE 5 -\""},
      {"bsegnfor.12", "\r\n\r\nFINE 13 stellium.ariete", "\r\nFINE 13 stellium.ariete",
       "bsegnfor.12: paragraph 13 (stellium.ariete): does not end with its empty line"},
      {"bsegnfor.12", "\r\n\r\nFINE 13 stellium.ariete", "\r\n\r\n\r\nFINE 13 stellium.ariete",
       "bsegnfor.12: paragraph 13 (stellium.ariete): more than one empty line at the end"},
      {"bsegnfor.12", "FINE 12 -\r\n", "FINE 12 -\r\n\r\n",
       "bsegnfor.12: paragraph 13 (stellium.ariete): an empty line before the text"},
      {"FINALE.cop", "\r\nFINE 1 chiusura", "\r\n\r\nFINE 1 chiusura",
       "FINALE.cop: paragraph 1 (chiusura): an empty line at the end (the printer adds its own)"},
      {"FINALE.cop", "   Con i migliori auguri.\r\n", "   Con i migliori auguri,\r\nda tutti noi.\r\n",
       "FINALE.cop: paragraph 2 (congedo): must be one line of text: the report prints its first line alone"},
      {"AME1SOAS.MED", "\r\n\r\nFINE 1 ", "\r\nCome accade in Leone.\r\n\r\nFINE 1 ",
       "AME1SOAS.MED: paragraph 1 (sole-ascendente.stesso-segno): names the sign 'leone', but is printed whatever "
       "the sign"},
      {"BIDEMSOA.12", "\r\n\r\nFINE 1 ", "\r\nNel segno dei Pesci.\r\n\r\nFINE 1 ",
       "BIDEMSOA.12: paragraph 1 (sole-ascendente.stesso-segno): names the sign 'pesci', but is printed whatever the "
       "sign"},
      {"ascend.es1", "chiave elementi.acqua-aria", "chiave elementi.acqua",
       "ascend.es1: paragraph 19 (elementi.acqua-aria): does not name the element 'aria'"},
      {"AMEPIASE.MED", mars_line_13, "e qui si legge come il suo Marte.",
       "AMEPIASE.MED: paragraph 13 (marte.introduzione): line 13 must run on into the Mars line, not end a sentence: "
       "\"e qui si legge come il suo Marte.\""},
      {"AMEPIASE.MED", "nel suo segno", "in un segno",
       "AMEPIASE.MED: paragraph 13 (marte.introduzione): line 14 stands for the Mars line: it must hold \"nel suo "
       "segno\""},
      {"AMEPIASE.MED", "personale, e il", "Personale, e il",
       "AMEPIASE.MED: paragraph 13 (marte.introduzione): line 15 must go on from the Mars line in small letters: "
       "\"Personale, e il discorso prosegue senza interruzione.\""},
      {"AMEPIASE.MED", "Riga 1 del paragrafo su Marte, in prova.\r\nRiga 2 del paragrafo su Marte, in prova.\r\n", "",
       "AMEPIASE.MED: paragraph 13 (marte.introduzione): needs at least 15 lines around the Mars line (line 14), has "
       "13"},
      {"SoASASCI.cop", "CONGIUNZIONE A LUNA\r\n", "CONGIUNZIONE A MARTE\r\n",
       "SoASASCI.cop: paragraph 5 (sole-luna.congiunzione): does not begin with its heading \"   SOLE IN "
       "CONGIUNZIONE A LUNA\""},
      {"SoASASCI.cop", "CONGIUNZIONE A LUNA\r\n", "CONGIUNZIONE A LUNA\r\n   IN EVIDENZA\r\n",
       "SoASASCI.cop: paragraph 5 (sole-luna.congiunzione): line 2: a line without small letters prints in bold: only "
       "a paragraph's first line may: \"   IN EVIDENZA\""},
      {"SoASASCI.cop", "FINE 25 -", "Testo.\r\nFINE 25 -",
       "SoASASCI.cop: paragraph 25 (-): a never-asked slot holds lines"},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> faults =
        CheckLibraryFile(LibraryNamed(row.library), Replaced(GoodFile(row.library), row.from, row.to));
    ASSERT_FALSE(faults.empty()) << row.fault;
    EXPECT_EQ(faults.front(), row.fault);
  }
}

TEST(RepeatedParagraphs, FindsATextWrittenTwiceInAFamily) {
  const std::string sun = GoodFile("soleasci.cop");
  std::string moon = GoodFile("lunaasci.cop");
  EXPECT_TRUE(
      RepeatedParagraphs({{&LibraryNamed("soleasci.cop"), sun}, {&LibraryNamed("lunaasci.cop"), moon}}).empty());
  moon = Replaced(moon, "luna.ariete, scritto", "sole.ariete, scritto");
  EXPECT_EQ(RepeatedParagraphs({{&LibraryNamed("soleasci.cop"), sun}, {&LibraryNamed("lunaasci.cop"), moon}}),
            std::vector<std::string>{"lunaasci.cop paragraph 1 repeats soleasci.cop paragraph 1"});
  // Two couple aspect paragraphs differ by their headings alone: the same text.
  const std::string aspects =
      Replaced(GoodFile("SoASASCI.cop"), "sole-sole.armonico, scritto", "sole-sole.congiunzione, scritto");
  EXPECT_EQ(RepeatedParagraphs({{&LibraryNamed("SoASASCI.cop"), aspects}}),
            std::vector<std::string>{"SoASASCI.cop paragraph 2 repeats SoASASCI.cop paragraph 1"});
}

}  // namespace
}  // namespace zephon::texts
