/*
 * Sends the finished list lines to the text printer or to a text file. The two functions are
 * independent, share no state beyond the SystemState they are given, and tell the operator of
 * print and write failures in a message box.
 */
#include "transits/conditio_list_output.h"

#include <exception>

#include "common/chart_record.h"
#include "common/file_rewrite.h"
#include "common/printer_choice.h"
#include "common/save_file_name.h"
#include "common/text_case.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"

namespace zephon {
namespace {

const platform::Font kListFont{"Courier New", 10};

void TellFailure(const std::string& text) {
  platform::MsgBox(text, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

}  // namespace

void PrintConditioList(SystemState& state, const std::vector<std::string>& lines) {
  platform::Printer* printer = SelectStoredPrinter(state.files, kTextPrinterRecord);
  if (!printer) return;
  try {
    // A document left open is closed first, so the list does not run on from its pages.
    if (printer->DocumentOpen()) printer->EndDoc();
    printer->SetFont(kListFont);
    printer->SetCurrentX(0);
    printer->SetCurrentY(0);
    for (const std::string& line : lines) {
      // The test for a position above 0 keeps a line taller than the page from throwing out an
      // empty page before it.
      if (printer->CurrentY() > 0 && printer->CurrentY() + printer->TextHeight(line) > printer->ScaleHeight()) {
        printer->NewPage();
        printer->SetCurrentY(0);
      }
      printer->SetCurrentX(0);
      printer->Print(line);
    }
    printer->EndDoc();
    platform::TellWhereThePrintoutWent(*printer);
  } catch (const std::exception& error) {
    // Closing the document may fail again after a print error; that second failure is dropped so
    // that the first one is reported.
    try {
      if (printer->DocumentOpen()) printer->EndDoc();
    } catch (const std::exception&) {
    }
    TellFailure(std::string("Errore durante la stampa: ") + error.what());
  }
}

void SaveConditioList(SystemState& state, const std::vector<std::string>& lines) {
  // An unreadable record becomes an empty name, and the default base name is there for that case.
  const std::string record = ReadChartRecord(state.files, state.job.currentRecord).value_or(std::string());
  const std::optional<std::string> file_name =
      ChooseSaveFileName(TrimBlanks(FieldText(record, chart_record::kName)), kSavedConditioExtension,
                         kDefaultConditioBaseName, state.protectedFiles);
  // No name means that nothing is to be written, so it returns without a message.
  if (!file_name) return;
  try {
    RewriteFileSafely(*file_name, [&lines](RewriteWriter& writer) {
      for (const std::string& line : lines) writer.WriteLine(line);
    });
  } catch (const platform::FileError& error) {
    TellFailure("Impossibile salvare il file " + *file_name + ": " + error.what());
    return;
  }
  TellWhereTheFileWent("Elenco salvato", *file_name);
}

}  // namespace zephon
