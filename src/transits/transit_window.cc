/*
 * Runs the transit graph's window: asks for a year, draws the first page, then acts on buttons and
 * keys. The handlers steer the drawing through state_.transitGraph, so view, month and row must be
 * set there before each call of DrawTransitGraphPage. CONTINUA goes on from transitRow until the
 * rows are used up, INGRANDISCE redraws the page on show for a single month, and STAMPA restores
 * that page's settings before printing.
 */
#include "transits/transit_window.h"

#include <cmath>

#include "common/civil_date.h"
#include "common/confirm_exit.h"
#include "common/file_channels.h"
#include "common/italian_names.h"
#include "common/number_text.h"
#include "common/text_case.h"
#include "common/window_look.h"
#include "platform/dialogs.h"
#include "transits/printed_transit_graph.h"
#include "transits/transit_page_drawing.h"
#include "transits/transit_rows.h"

namespace zephon {
namespace {

constexpr std::string_view kYearQuestion = "CHE ANNO VUOI ANALIZZARE";
constexpr std::string_view kMonthQuestion = "CHE MESE VUOI INGRANDIRE";
constexpr std::string_view kYearRefusal = "POSSO ANALIZZARE SOLO ANNI TRA IL 1900 E IL 2050";
constexpr std::string_view kMonthRefusal = "POSSO ANALIZZARE SOLO MESI TRA GENNAIO E DICEMBRE";

const platform::Font kColumnHeadingFont{"Times New Roman", 9.6};
const platform::Font kRowCaptionFont{"Courier New", 9};

// The number an answer begins with, its fraction cut, when it lies in first..last:
// checked before it becomes a whole number, so that no answer overflows.
std::optional<int> WholeAnswerInRange(std::string_view answer, int first, int last) {
  const std::optional<double> value = ReadNumberIgnoringBlanks(answer);
  // The range is tested on the uncut value: with a last year of 2050, 2050.5 is refused, while
  // 1987.6 passes and becomes 1987.
  if (!value || *value < first || *value > last) return std::nullopt;
  return static_cast<int>(std::trunc(*value));
}

}  // namespace

std::optional<int> ReadTransitYear(std::string_view answer) {
  return WholeAnswerInRange(answer, kFirstTransitYear, kLastTransitYear);
}

std::optional<int> ReadTransitMonth(std::string_view answer) {
  const std::string wanted = UpperCase1252(TrimBlanks(answer));
  // An empty text would be found in every month name below and end as December.
  if (wanted.empty()) return std::nullopt;
  std::optional<double> month = ReadNumberIgnoringBlanks(wanted);
  // Any part of a name will do, and the last match wins: MA fits both MARZO and MAGGIO and gives
  // 5. A matching name replaces a number read before it.
  for (int m = 1; m <= 12; ++m)
    if (UpperCase1252(MonthName(m)).find(wanted) != std::string::npos) month = m;
  if (!month || *month < 1 || *month > 12) return std::nullopt;
  return static_cast<int>(std::trunc(*month));
}

Form11::Form11(SystemState& state) : platform::Form("Form11"), state_(state) {
  SetCaption("TRANSITI");
  Label1.SetFont({"Times New Roman", 36, true});
  Label1.SetForeColor(kTitleBlue);
  Label1.SetCaption("KALVIX TRANSITI");
  Label2.SetFont({"Times New Roman", 12, true});
  Label2.SetForeColor(kSubtitleDarkRed);
  Label2.SetCaption(kProgramSubtitle);
  for (platform::Label* label : {&Label1, &Label2}) {
    label->SetTransparent(true);
    label->SetAutoSize(true);
  }
  Label3.SetCaption("PIANETA DI TRANSITO");
  Label4.SetCaption("PIANETA DI NASCITA");
  // Only the sizes matter here, as for the captions and buttons below: each draw sets the
  // positions anew.
  for (platform::Label* label : {&Label3, &Label4}) {
    label->SetFont(kColumnHeadingFont);
    label->SetTransparent(true);
    label->SetWordWrap(true);
    label->Move(0, 0, 1215, 495);
  }
  Label5.ForEach([](platform::Label& label) {
    label.SetCaption("SOLE");
    label.SetFont(kRowCaptionFont);
    label.SetTransparent(true);
    label.Move(0, 0, 1335, 255);
  });
  // Stays hidden because it only holds the tile that the drawing spreads over the window.
  Image1.SetVisible(false);
  Image1.SetPicture(MakeBackgroundTile());
  const std::pair<platform::CommandButton*, const char*> buttons[] = {{&Command1, "&INGRANDISCE"},
                                                                      {&Command2, "&CONTINUA"},
                                                                      {&Command3, "&STAMPA"},
                                                                      {&Command4, "&ESCI"},
                                                                      {&Command5, "&PRECEDENTE"}};
  for (const auto& [button, caption] : buttons) {
    button->SetCaption(caption);
    button->Move(0, 0, 1455, 375);
  }
  // The handlers keep a pointer to this form, so it must stay where it was constructed.
  Command1.OnClick([this] { Command1_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
  Command3.OnClick([this] { Command3_Click(); });
  Command4.OnClick([this] { Command4_Click(); });
  Command5.OnClick([this] { Command5_Click(); });
}

// A cancelled or empty year closes the window, as CONTINUA after the last page would:
// the job goes on with its next chart.
void Form11::Form_Load() {
  // Lets the form see keys before the focused button does; Form_KeyPress depends on it.
  SetKeyPreview(true);
  // Comes before the drawing, which derives its positions from the window's size.
  MoveToFullScreen(*this);
  TransitGraphState& graph = state_.transitGraph;
  graph.transitRow = 0;
  graph.pageStartRow = 0;
  // Takes a fresh copy with the node still in it. The first draw below removes the node, which it
  // does only while transitRow and zoomView are both 0.
  TakeNatalPoints(graph, state_.chart);
  const std::string this_year = std::to_string(TodayYear());
  for (;;) {
    const std::string answer = platform::InputBox(kYearQuestion, platform::kApplicationTitle, this_year);
    if (answer.empty()) {
      Unload();
      return;
    }
    if (const std::optional<int> year = ReadTransitYear(answer)) {
      graph.workYear = *year;
      break;
    }
    platform::MsgBox(kYearRefusal);
  }
  graph.zoomView = 0;
  graph.zoomMonth = 1;
  DrawTransitGraphPage(state_, *this);
}

void Form11::Command1_Click() {
  TransitGraphState& graph = state_.transitGraph;
  for (;;) {
    const std::string answer = platform::InputBox(kMonthQuestion, platform::kApplicationTitle, MonthName(1));
    // Leaves before the graph's state is touched, so the page on show stays as it is.
    if (TrimBlanks(answer).empty()) return;
    if (const std::optional<int> month = ReadTransitMonth(answer)) {
      graph.zoomMonth = *month;
      break;
    }
    platform::MsgBox(kMonthRefusal);
  }
  graph.zoomView = 1;
  // Goes back to the page's first row, so that the month view shows the same rows and not the next
  // ones.
  graph.transitRow = graph.pageStartRow;
  DrawTransitGraphPage(state_, *this);
  // The zoom holds for this one draw. STAMPA does not need it, since it reads lastPageZoom.
  graph.zoomView = 0;
}

void Form11::Command2_Click() {
  TransitGraphState& graph = state_.transitGraph;
  // No rows are left after the last page, so CONTINUA ends the window instead of drawing.
  if (graph.transitRow >= kTransitRows) {
    Close();
    return;
  }
  // The next page returns to the whole year; ComputeTransitPeriod turns this 0 into month 1.
  graph.zoomMonth = 0;
  graph.zoomView = 0;
  DrawTransitGraphPage(state_, *this);
}

void Form11::Command3_Click() {
  TransitGraphState& graph = state_.transitGraph;
  // The live values may no longer describe the page on show: an enlarged page has its zoomView
  // already back at 0, and transitRow may have moved on. All four are put back before the printing
  // reads the state.
  graph.zoomView = graph.lastPageZoom;
  graph.zoomMonth = graph.lastPageMonth;
  graph.workYear = graph.lastPageYear;
  graph.transitRow = graph.pageStartRow;
  PrintTransitGraph(state_);
}

void Form11::Command4_Click() { platform::EndProgram(); }

void Form11::Command5_Click() {
  // Puts the row at the end value that CONTINUA tests for, so the shared state says no rows are
  // left once the window is gone.
  state_.transitGraph.transitRow = kTransitRows;
  DiscardChartExchangeFile(state_.files);
  Close();
}

void Form11::Close() {
  Hide();
  Unload();
}

void Form11::Form_KeyPress(int& key) {
  if (key == platform::kKeyEscape) {
    // Clears the key so that Escape is not handled again after the question.
    key = 0;
    ConfirmExit();
    return;
  }
  // The letters differ from the marked initials in two captions: STAMPA answers to R and
  // INGRANDISCE to N.
  const std::pair<char, platform::CommandButton*> letters[] = {
      {'P', &Command5}, {'E', &Command4}, {'R', &Command3}, {'C', &Command2}, {'N', &Command1}};
  ClickButtonOfLetter(key, letters);
}

void ShowTransitWindow(SystemState& state) {
  Form11 window(state);
  // Returns only when the window has closed. The window is local, so what outlasts it is what the
  // handlers left in state.
  window.ShowModal();
}

}  // namespace zephon
