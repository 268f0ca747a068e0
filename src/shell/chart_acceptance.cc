/*
 * Takes one chart at a time from the input window to the job file: checks that stop at the first
 * refusal, then one or two records on the job channel, then either the next chart or the finished
 * job. job.currentRecord ties the steps together: it holds the number of the chart being entered,
 * each record written raises it, and once it passes counts.totalCharts the job is dispatched. The
 * accepted longitudes are put in shell.run before the records are built, because the records take
 * them from there and not from the boxes.
 */
#include "shell/chart_acceptance.h"

#include <initializer_list>

#include "archives/subject_archive.h"
#include "archives/subject_line.h"
#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/program_table.h"
#include "common/text_case.h"
#include "common/typed_text.h"
#include "input/birth_date.h"
#include "input/input_window.h"
#include "platform/dialogs.h"
#include "shell/dispatch_job.h"
#include "shell/next_chart.h"

namespace zephon {
namespace {

using platform::TextBox;

// Whether a box of the chart is shown and empty; a hidden box is never required.
bool AVisibleFieldIsEmpty(Form4& w) {
  for (const TextBox* box : w.EntryBoxes())
    if (box->Visible() && box->Text().empty()) return true;
  return false;
}

// The first box shown whose value lies outside its range is refused.
bool RangeRefused(Form4& w) {
  using V = TimeOrPlaceValue;
  // The order of the pairs decides which box is refused first when several are out of range: the
  // hour comes before the zone.
  const std::pair<TextBox*, V> boxes[] = {
      {&w.Text3[0], V::Hour}, {&w.Text3[1], V::Minutes},  {&w.Text3[2], V::Seconds},
      {&w.Text6, V::Zone},    {&w.Text7, V::Longitude},   {&w.Text9, V::Latitude},
      {&w.Text15, V::Zone},   {&w.Text16, V::Longitude},  {&w.Text17, V::Latitude},
  };
  for (const auto& [box, what] : boxes) {
    // The decimal comma becomes a dot for this test alone; the box keeps what was typed.
    if (!box->Visible() || IsWithinItsRange(what, ReadNumber(ReplaceCommaWithDot(box->Text())))) continue;
    platform::MsgBox(RangeRefusal(what));
    box->SetFocus();
    return true;
  }
  return false;
}

// The date may have changed since the minutes box last checked it (typed again,
// recalled from the archive, filled by TEST), so it is checked once more here.
bool DateRefused(Form4& w) {
  const BirthMoment moment{ReadNumber(w.Text2[0].Text()), ReadNumber(w.Text2[1].Text()),
                           ReadNumber(w.Text2[2].Text()), 0, 0};
  const std::optional<DateField> refused = FindInvalidDateField(moment);
  if (!refused) return false;
  platform::MsgBox(DateRefusal(*refused));
  // The enum value serves as the index into Text2, so DateField has to keep the order of the
  // boxes: day, month, year.
  w.Text2[static_cast<int>(*refused)].SetFocus();
  return true;
}

// A period chosen from the list is needed: without one the record would carry none.
bool PeriodMissing(Form4& w, int code) {
  // ListIndex is negative while nothing is chosen. A program without a period list, or a hidden
  // Combo1, passes.
  if (!TraitsOf(code).period.period_list || !w.Combo1.Visible() || w.Combo1.ListIndex() >= 0) return false;
  platform::MsgBox(kNoPeriodChosenRefusal);
  w.Combo1.SetFocus();
  return true;
}

bool TypedTextAccepted(Form4& w) {
  return w.typedTextChecks.Accept({{"il nome", &w.Text1},
                                    {"il luogo di nascita", &w.Text4},
                                    {"il luogo della rivoluzione", &w.Text5}});
}

void WriteLastSubject(ShellContext& shell, const Form4& w) {
  auto& job = shell.state.job;
  // No record of this chart is written yet, so currentRecord is still its own number: partners 1
  // and 2 give odd, then even, and the even one is skipped.
  const bool second_partner =
      TraitsOf(job.programCode).countRows == CountRows::Couples && job.currentRecord % 2 == 0;
  // timeUnknown lasts until the window is cleared for the next subject: the flag tells
  // whether the chart on show is the one whose time is unknown.
  const bool time_unknown = shell.state.chart.timeUnknown == 1 && UpperCase1252(TrimBlanks(w.Label8.Caption())) == "N";
  if (second_partner || shell.run.lastSubjectWritten == 1 || time_unknown) return;
  WriteLastSubject(shell.state, SubjectOfWindow(w));
  shell.run.lastSubjectWritten = 1;
}

// Raises currentRecord before the second date is worked out, since WorkOutSecondDate counts from
// the raised number: for the first chart it goes from 1 to 2 and recordAfterRaise is 2. The job
// channel must already be open.
void AppendChartRecord(ShellContext& shell, const Form4& w, bool first_sky) {
  auto& job = shell.state.job;
  ++job.currentRecord;
  SecondDateSource source;
  source.programCode = job.programCode;
  source.recordAfterRaise = job.currentRecord;
  source.chartsPerSubject = job.chartsPerSubject;
  source.returnLongitudeShown = w.Text16.Visible();
  source.periodDay = w.Text8[0].Text();
  source.periodMonth = w.Text8[1].Text();
  source.periodYear = w.Text8[2].Text();
  source.chosenPeriod = w.Combo1.Text();
  source.returnCaption = w.Label7.Caption();
  const std::string record =
      BuildChartRecord(job.programCode, EntryFromWindow(w, shell.run), WorkOutSecondDate(source), first_sky);
  shell.state.files.Print(kJobChannel, record);
}

void OfferZoneCorrection(ShellContext& shell, Form4& w) {
  // The service is optional; without it, or when it returns no zone, Text6 keeps what was typed.
  if (!shell.services.offerZoneCorrection) return;
  if (const std::optional<std::string> zone = shell.services.offerZoneCorrection(w)) w.Text6.SetText(*zone);
}

}  // namespace

std::string_view RangeRefusal(TimeOrPlaceValue what) {
  switch (what) {
    case TimeOrPlaceValue::Hour: return "L'ora deve essere compresa tra 0 e 23";
    case TimeOrPlaceValue::Minutes: return "I minuti devono essere compresi tra 0 e 59";
    case TimeOrPlaceValue::Seconds: return "I secondi devono essere compresi tra 0 e 59";
    case TimeOrPlaceValue::Zone:
      return "Il fuso orario deve essere compreso tra -14.00 e 14.00 (ore.minuti, est negativo)";
    case TimeOrPlaceValue::Longitude:
      // The limit follows from 15 degrees to an hour of time: 12 x 15 = 180.
      return "La longitudine deve essere compresa tra -12.00 e 12.00 (ore.minuti di tempo, est negativo: "
             "180 gradi al massimo)";
    case TimeOrPlaceValue::Latitude:
      return "La latitudine deve essere compresa tra -90.00 e 90.00 (gradi.minuti, nord positivo)";
  }
  return {};
}

SubjectBoxes SubjectOfWindow(const Form4& w) {
  SubjectBoxes boxes;
  boxes.name = w.Text1.Text();
  boxes.day = w.Text2[0].Text();
  boxes.month = w.Text2[1].Text();
  boxes.year = w.Text2[2].Text();
  boxes.hour = w.Text3[0].Text();
  boxes.minutes = w.Text3[1].Text();
  boxes.seconds = w.Text3[2].Text();
  boxes.timeFlag = w.Label8.Caption();
  boxes.place = w.Text4.Text();
  boxes.zone = w.Text6.Text();
  boxes.longitude = w.Text7.Text();
  boxes.latitude = w.Text9.Text();
  return boxes;
}

ChartEntry EntryFromWindow(const Form4& w, const ShellRunState& run) {
  ChartEntry entry;
  entry.birth = SubjectOfWindow(w);
  // Replaces the box's text with the one AcceptChart stored, so this must run after that step. The
  // zones and latitudes still come straight from the boxes, which is how a corrected zone reaches
  // the record.
  entry.birth.longitude = run.acceptedLongitude;
  entry.secondPlace = w.Text5.Text();
  entry.secondZone = w.Text15.Text();
  entry.secondLongitude = run.acceptedReturnLongitude;
  entry.secondLatitude = w.Text17.Text();
  return entry;
}

// Runs the acceptance in a fixed order: ranges, zone correction, settings of the job, empty boxes,
// the remaining checks, then the records. Nothing is written to the job channel until the last
// check has passed, so a refused chart leaves currentRecord as it was.
void AcceptChart(ShellContext& shell, Form4& w) {
  auto& state = shell.state;
  auto& job = state.job;
  if (RangeRefused(w)) return;
  OfferZoneCorrection(shell, w);
  // The settings from here down to chartsPerSubject stand even when a later check refuses the
  // chart; the next attempt makes them again.
  state.input.housesRequired = 0;
  w.FocusFirstEmptyField();
  for (platform::CommandButton* store : {&w.Command4, &w.Command5, &w.Command6}) store->SetEnabled(false);
  state.chartWindow.pairWheelStyle = 1;
  shell.run.acceptedLongitude = ReplaceCommaWithDot(w.Text7.Text());
  shell.run.acceptedReturnLongitude = ReplaceCommaWithDot(w.Text16.Text());
  job.suppressListing = 0;
  const ProgramTraits& program = TraitsOf(job.programCode);
  job.chartsPerSubject = AsksGroupSize(program) ? shell.run.countDialogChartsPerSubject : program.chartsPerSubject;

  if (AVisibleFieldIsEmpty(w)) {
    platform::MsgBox(kEmptyFieldRefusal);
    w.FocusFirstEmptyField();
    return;
  }
  // The conditions are tried from left to right and the first refusal skips the rest, so one press
  // does not bring up the messages of several checks.
  if (DateRefused(w) || PeriodMissing(w, job.programCode) || w.PeriodRefused() || !TypedTextAccepted(w) ||
      !FindLunarReturnsOfSubject(shell, w))
    return;
  // Only a chart that passed the checks may become the last subject.
  WriteLastSubject(shell, w);

  // A return entered in pairs takes two records from one window: first the birth sky alone, then
  // the full record. This matches the doubling in AcceptChartCounts: one return gives totalCharts
  // 2, and currentRecord goes from 1 to 3.
  if (TraitsOf(job.programCode).returnsInPairs && w.Text8[2].Visible()) AppendChartRecord(shell, w, true);
  AppendChartRecord(shell, w, false);
  // currentRecord now numbers the chart to enter next. With totalCharts 2 it is 2 after the first
  // single record, so another chart is asked for; at 3 the job runs.
  if (job.currentRecord <= state.counts.totalCharts) {
    PrepareNextChart(shell, w);
    return;
  }
  // The birth texts are copied out while the window still holds them; it is unloaded once the job
  // has been dispatched.
  shell.run.mapBirthBoxes = SubjectOfWindow(w);
  DispatchJob(shell);
  w.Unload();
}

void WireInputWindow(ShellContext& shell, Form4& window) {
  // The hook keeps references to both the shell and the window, so neither may be destroyed while
  // the button can still be pressed.
  window.hooks.acceptChart = [&shell, &window] { AcceptChart(shell, window); };
  if (shell.services.wireArchiveButtons) shell.services.wireArchiveButtons(window);
}

void RunInputWindow(ShellContext& shell) {
  Form4 window(shell.state);
  WireInputWindow(shell, window);
  window.ShowModal();
}

}  // namespace zephon
