// Developers' harness and benchmark of the forecasts: forecast_harness CODE.
//
// Run in a folder holding the data files, the libraries and a "fileci" of one natal
// record per subject as the input window writes it for CODE (second date included).
// Preferences are loaded as at start-up. Each subject goes through the input window's
// date check, gets the returns the input window would add (at the birthplace, in the
// years next_chart.h picks), and runs as the menu runs it: the one-day forecast by the
// dispatcher, the others as the progress window's long job with the real engine and
// generator. Every message box is answered OK.
//
// Leaves, for subject n (from 1): "LIST.n", the report the viewer receives; "grafo.n",
// "grafo" as the generator found it (the forecasts run in the progress window);
// "transiti.n", the day table of the twelve/twenty-four-month forecast (20). A
// subject the input window refuses leaves none. Prints "MSG n: text" for each message box, "soggetto n:
// X ms" (generator time) and last "N soggetti, media X ms, massimo Y ms". The input
// "fileci" is put back at the end. Exit status 2 for a program not built yet.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/chart_exchange_set.h"
#include "common/chart_record.h"
#include "common/ephemeris_day.h"
#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/preference_record.h"
#include "common/program_table.h"
#include "common/show_messages.h"
#include "common/text_case.h"
#include "engine/compute_chart.h"
#include "input/birth_date.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "reports/forecast/transit_day_table.h"
#include "shell/chart_record_writer.h"
#include "shell/default_services.h"
#include "shell/dispatch_job.h"
#include "shell/long_job.h"
#include "shell/lunar_return_search.h"
#include "shell/next_chart.h"

namespace zephon {
namespace {

int current_subject = 0;

class PrintingDialogs : public platform::DialogBackend {
 public:
  platform::MessageAnswer ShowMessage(const platform::MessageRequest& request) override {
    std::printf("MSG %d: %s\n", current_subject, request.text.c_str());
    return platform::FirstButtonAnswer(request.buttons);
  }
  std::string AskInput(std::string_view, std::string_view, std::string_view default_text) override {
    return std::string(default_text);
  }
};

class SilentDisplay : public ProgressDisplay {
 public:
  void ShowProgress(int) override {}
};

std::string Field(std::string_view record, ChartRecordField field) { return TrimBlanks(FieldText(record, field)); }

// The input window's check of the birth date.
bool InputWindowAccepts(std::string_view record) {
  namespace f = chart_record;
  const BirthMoment birth{FieldNumber(record, f::kDay), FieldNumber(record, f::kMonth), FieldNumber(record, f::kYear),
                          0, 0};
  const std::optional<DateField> refused = FindInvalidDateField(birth);
  if (!refused) return true;
  platform::MsgBox(DateRefusal(*refused));
  return false;
}

// A return of the subject at its birthplace, as the input window writes it under the
// caption `caption` (which dates the return).
std::string ReturnRecord(int code, std::string_view natal, int record_number, int charts_per_subject,
                         const std::string& caption) {
  namespace f = chart_record;
  ChartEntry entry;
  entry.birth = {Field(natal, f::kName),       Field(natal, f::kDay),
                 Field(natal, f::kMonth),      Field(natal, f::kYear),
                 Field(natal, f::kHour),       Field(natal, f::kMinutes),
                 Field(natal, f::kSeconds),    std::string(FieldText(natal, f::kTimeFlag)),
                 Field(natal, f::kBirthplace), Field(natal, f::kZone),
                 Field(natal, f::kLongitude),  Field(natal, f::kLatitude)};
  entry.secondPlace = entry.birth.place;
  entry.secondZone = entry.birth.zone;
  entry.secondLongitude = entry.birth.longitude;
  entry.secondLatitude = entry.birth.latitude;
  SecondDateSource source;
  source.programCode = code;
  source.recordAfterRaise = record_number + 1;
  source.chartsPerSubject = charts_per_subject;
  source.periodYear = Field(natal, f::kSecondYear);
  source.returnCaption = caption;
  return BuildChartRecord(code, entry, WorkOutSecondDate(source), false);
}

// The lunar-return days the input window finds for a one-month forecast, earliest
// first; nothing, after telling the operator, when the search finds fewer than three.
std::optional<std::vector<CalendarDate>> LunarReturnDays(SystemState& state, std::string_view natal) {
  namespace f = chart_record;
  const EngineDate local{FieldNumber(natal, f::kDay), FieldNumber(natal, f::kMonth), FieldNumber(natal, f::kYear)};
  const double moon = NatalMoonAtBirth(state, local, FieldNumber(natal, f::kHour), FieldNumber(natal, f::kMinutes),
                                       FieldNumber(natal, f::kZone));
  LunarHitTable table;
  EphemerisReader ephemeris(state.files);
  const LunarSearchOutcome outcome =
      SearchLunarReturnDays(ephemeris, static_cast<int>(FieldNumber(natal, f::kSecondMonth)),
                            static_cast<int>(FieldNumber(natal, f::kSecondYear)), moon, table);
  ephemeris.Close();
  if (!outcome.complete) {
    platform::MsgBox(outcome.message + ": il lavoro viene annullato.");
    return std::nullopt;
  }
  return std::vector<CalendarDate>{table.hits[3], table.hits[2], table.hits[1]};
}

// The charts per subject of the program; where the count dialog asks them, the natal
// record's second day holds them.
int ChartsPerSubject(int code, std::string_view natal) {
  if (AsksGroupSize(TraitsOf(code))) return FixToInt(FieldNumber(natal, chart_record::kSecondDay)).value_or(0);
  return TraitsOf(code).chartsPerSubject;
}

// The records the input window queues for one subject, the first at `first_record`;
// nothing when the input window would refuse the subject.
std::optional<std::vector<std::string>> GroupRecords(SystemState& state, int code, const std::string& natal,
                                                     int first_record) {
  namespace f = chart_record;
  std::vector<std::string> group = {natal};
  const int charts = ChartsPerSubject(code, natal);
  auto add_return = [&](const std::string& caption) {
    group.push_back(ReturnRecord(code, natal, first_record + static_cast<int>(group.size()), charts, caption));
  };
  const double birth_day = FieldNumber(natal, f::kDay), birth_month = FieldNumber(natal, f::kMonth);
  const int period_year = FixToInt(FieldNumber(natal, f::kSecondYear)).value_or(0);
  const ProgramTraits& program = TraitsOf(code);
  if (TakesLunarReturnGroups(program)) {
    const std::optional<std::vector<CalendarDate>> days = LunarReturnDays(state, natal);
    if (!days) return std::nullopt;
    for (const CalendarDate& day : *days) add_return(LunarReturnPlaceCaption(day.day, day.month, day.year));
  } else if (TakesChartGroups(program)) {
    // The returns of a group are entered with the start day 1 and the month asked; a
    // program that asks only the year leaves both empty.
    const bool month_asked = program.period.month;
    int year = FirstGroupReturnYear(birth_day, birth_month, month_asked ? 1 : 0,
                                    month_asked ? FieldNumber(natal, f::kSecondMonth) : 0, period_year);
    for (int ordinal = 2; ordinal <= charts; ++ordinal, ++year) add_return(SolarReturnPlaceCaption(year));
  }
  return group;
}

void CopyFile(std::string_view from, const std::string& to) {
  std::filesystem::copy_file(platform::ResolveFileName(from), to, std::filesystem::copy_options::overwrite_existing);
}

struct Timings {
  std::vector<double> milliseconds;
  template <typename F>
  void Time(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    std::printf("soggetto %d: %.1f ms\n", current_subject, milliseconds.back());
  }
};

}  // namespace
}  // namespace zephon

int main(int argc, char** argv) {
  using namespace zephon;
  const int code = argc == 2 ? static_cast<int>(ReadNumber(argv[1])) : 0;
  const ProgramTraits& program = TraitsOf(code);
  // The one-day forecast is dispatched as a report.
  const bool one_day = program.dispatch == DispatchKind::Report && AsksPeriod(program);
  if (program.dispatch != DispatchKind::Forecast && !one_day) {
    std::fprintf(stderr, "uso: forecast_harness CODICE   (19, 20, 21, 22, 24, 31)\n");
    return 1;
  }
  const std::optional<std::string> input = platform::ReadWholeFile(kJobFileName);
  if (!input) {
    std::fprintf(stderr, "Manca il file \"fileci\" nella cartella corrente.\n");
    return 1;
  }
  platform::SetDialogBackend(std::make_unique<PrintingDialogs>());
  SystemState state;
  LoadPreferences(state.files, state.preferences);
  ShellServices services = MakeDefaultServices(state);
  if (!ProgramAvailable(code, services)) {
    std::fprintf(stderr, "Il programma %d non \xE8 ancora costruito.\n", code);
    return 2;
  }

  // The job file as the input window leaves it, and the subject of each record.
  std::string job_file;
  std::map<int, int> subject_of_record;
  struct Group {
    int first, charts;
  };
  std::vector<Group> groups;
  const int subjects = static_cast<int>(input->size()) / kChartRecordLength;
  for (int n = 1; n <= subjects; ++n) {
    current_subject = n;
    const std::string natal = input->substr(static_cast<std::size_t>((n - 1) * kChartRecordLength), kChartRecordLength);
    if (!InputWindowAccepts(natal)) continue;
    const int first = static_cast<int>(job_file.size()) / kChartRecordLength + 1;
    const std::optional<std::vector<std::string>> group = GroupRecords(state, code, natal, first);
    if (!group) continue;
    for (std::size_t k = 0; k < group->size(); ++k) subject_of_record[first + static_cast<int>(k)] = n;
    groups.push_back({first, ChartsPerSubject(code, natal)});
    for (const std::string& record : *group) job_file += record;
  }
  platform::DeleteFile(kJobFileName);
  state.files.Open(kJobChannel, kJobFileName, platform::OpenMode::Output);
  state.files.Print(kJobChannel, job_file);
  state.files.Close(kJobChannel);

  Timings timings;
  auto follow_record = [&] { current_subject = subject_of_record[state.job.currentRecord]; };
  services.computeChart = [&] {
    follow_record();
    return TellOperator(ComputeChart(state));
  };
  services.showReport = [&] {
    state.files.Close(kReportChannel);
    CopyFile(kReportFileName, "LIST." + std::to_string(current_subject));
  };
  OpenReportFile(state.files);
  if (one_day) {
    auto& report = services.reports[program.routine];
    const auto write = report;
    report = [&, write] { timings.Time(write); };
    ShellContext shell{state, services, {}};
    DispatchJob(shell);
  } else {
    SilentDisplay display;
    ForecastRoutines routines;
    routines.computeChart = [&] { services.computeChart(); };
    routines.showReport = services.showReport;
    routines.generator = [&](ProgressDisplay& shown) {
      state.files.Close(kGrafoChannel);
      if (platform::FileExists(kChartExchangeFileName))
        CopyFile(kChartExchangeFileName, "grafo." + std::to_string(current_subject));
      timings.Time([&] { services.forecasts[program.routine](shown); });
    };
    for (const Group& group : groups) {
      current_subject = subject_of_record[group.first];
      state.job = JobState{code, group.first, group.first, 0, group.charts, 0};
      OpenReportFile(state.files);
      DiscardChartExchangeFile(state.files);
      platform::DeleteFile(kTransitTableFileName);
      RunLongJob(ForecastJob(state, routines), display);
      // Only the twelve/twenty-four-month forecast writes the day table.
      if (platform::FileExists(kTransitTableFileName))
        CopyFile(kTransitTableFileName, "transiti." + std::to_string(current_subject));
    }
  }
  state.files.CloseAll();
  platform::DeleteFile(kJobFileName);
  std::FILE* restored = std::fopen(platform::ResolveFileName(kJobFileName).c_str(), "wb");
  std::fwrite(input->data(), 1, input->size(), restored);
  std::fclose(restored);

  const auto& ms = timings.milliseconds;
  double total = 0;
  for (double t : ms) total += t;
  std::printf("%zu soggetti, media %.1f ms, massimo %.1f ms\n", ms.size(), ms.empty() ? 0.0 : total / ms.size(),
              ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()));
  return 0;
}
