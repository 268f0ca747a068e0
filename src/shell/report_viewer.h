// The report viewer "VALORI": every text result of the program is listed here, one
// line per list entry, to be searched (TROVA), saved as a text file named after the
// subject (FILE), printed with a title page (?) and left (CONTINUA, or ESCI to end the
// program).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/file_channels.h"
#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "shell/report_listing.h"

namespace zephon {

// Captions that stand in the viewer's two title labels in place of the program's title
// and subtitle: a printed house-band pair leaves its chart's name and birth line there.
struct ReportViewerTitles {
  std::string title;
  std::string subtitle;
};

class Form9 : public platform::Form {
 public:
  explicit Form9(SystemState& state);

  // Puts `titles` in Label1 and Label2, centred as the opening centres its own; after
  // the opening, which writes the program's title and subtitle.
  void ShowTitles(const ReportViewerTitles& titles);

  // The job record whose chart the listed lines show, when it is not the current
  // record (the first chart of a pair, listed from "LIST1").
  void SetTitleRecord(int record) { titleRecord_ = record; }

  // Adds a report line at the end: kept as it is for the printout and FILE, and shown
  // in List1 as the operator reads it (a line marked bold in bold, without its mark).
  void AddReportLine(std::string_view line);
  // The report lines as added, marks included.
  const ReportLines& Lines() const { return lines_; }

  platform::Image Image1{*this, "Image1"};  // the background tile, not shown itself
  platform::Label Label1{*this, "Label1"};  // the program's title
  platform::Label Label2{*this, "Label2"};  // its subtitle
  platform::ListBox List1{*this, "List1"};  // the report as shown, one line per entry
  platform::CommandButton Command1{*this, "Command1"};  // "?": prints the report with a title page
  platform::CommandButton Command4{*this, "Command4"};  // "&TROVA": finds a text
  platform::CommandButton Command5{*this, "Command5"};  // "&FILE": saves the report as text
  platform::CommandButton Command2{*this, "Command2"};  // "&CONTINUA": closes the viewer
  platform::CommandButton Command3{*this, "Command3"};  // "&ESCI": ends the program

  void Command1_Click();
  void Command4_Click();
  void Command5_Click();
  void Command2_Click();
  void Command3_Click();

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& key) override;

 private:
  SystemState& state_;
  ReportLines lines_;
  std::optional<int> titleRecord_;
};

// Closes the report channel, opens `file_name` on it for reading and shows its lines
// in a fresh viewer, modally; the file stays open for reading afterwards. With
// `title_record` the printout's title comes from that job record. For the
// instructions, `allow_saving` false disables FILE. With `titles` the viewer shows them
// in place of the program's title and subtitle. Once the viewer has closed, the titles
// a printed pair left for the next one (ChartWindowState) are gone.
void ShowReportFile(SystemState& state, std::string_view file_name = kReportFileName,
                    std::optional<int> title_record = {}, bool allow_saving = true,
                    const std::optional<ReportViewerTitles>& titles = {});

}  // namespace zephon
