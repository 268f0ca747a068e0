/*
 * Connects the shell to the engine, the reports, the plotters and the windows by filling one table
 * of callbacks, so that the shell's own code calls services without naming their implementations.
 * Nothing is computed or shown while the table is built; the work happens when a callback is
 * invoked. The callbacks share the one SystemState, through which charts, counts and titles pass
 * from one to the next. The chart window's hooks are put together first, because the wheel
 * services are built from them.
 */
#include "shell/default_services.h"

#include <memory>
#include <optional>
#include <utility>

#include "shell/input_archive_buttons.h"
#include "archives/place_list_window.h"
#include "archives/subject_archive.h"
#include "archives/subject_list_window.h"
#include "common/file_channels.h"
#include "common/show_messages.h"
#include "engine/compute_chart.h"
#include "input/input_window.h"
#include "plotter/plot_chart.h"
#include "plotter/world_map.h"
#include "reports/forecast/agenda_report.h"
#include "reports/forecast/month_forecast_report.h"
#include "reports/forecast/one_day_report.h"
#include "reports/forecast/solar_return_score.h"
#include "reports/forecast/whole_life_report.h"
#include "reports/forecast/year_forecast_report.h"
#include "reports/natal/aesthetic_report.h"
#include "reports/natal/child_report.h"
#include "reports/natal/couple_report.h"
#include "reports/natal/esoteric_report.h"
#include "reports/natal/medical_report.h"
#include "reports/natal/portrait_report.h"
#include "reports/natal/work_report.h"
#include "shell/chart_acceptance.h"
#include "shell/couple_preferences_window.h"
#include "shell/preferences_window.h"
#include "shell/progress_window.h"
#include "shell/report_viewer.h"
#include "transits/conditio_preferences_window.h"
#include "transits/conditio_window.h"
#include "transits/transit_preferences_window.h"
#include "transits/transit_window.h"
#include "wheel/pair_wheel.h"
#include "wheel/print/print_button.h"
#include "wheel/single_wheel_program.h"

namespace zephon {

// The returned callbacks hold a reference to state, not a copy, so state must outlive the table
// and everything that copies from it.
ShellServices MakeDefaultServices(SystemState& state) {
  ShellServices services;
  services.computeChart = [&state] { return TellOperator(ComputeChart(state)); };
  services.showReport = [&state] { ShowReportFile(state); };
  ChartWindowHooks chart_window;
  // A printed house-band pair leaves its last chart's name and birth line for the
  // titles of the next listing shown from the chart window.
  // "LIST1" holds the first chart of a pair: its printout is titled from that chart's record.
  chart_window.showListing = [&state](std::string_view file_name) {
    std::optional<int> title_record;
    // By then currentRecord has moved past the pair's first chart, hence the step back: 2 gives
    // record 1. For other listings title_record stays empty.
    if (file_name == kFirstChartListingName) title_record = state.job.currentRecord - 1;
    std::optional<ReportViewerTitles> titles;
    // Titles are there once printWheel has stored them; before that the viewer is given none.
    if (const auto& printed = state.chartWindow.printedPairTitles)
      titles = ReportViewerTitles{printed->name, printed->birthLine};
    ShowReportFile(state, file_name, title_record, true, titles);
  };
  // Hands the printing code a callback that stores the name and birth line in the shared state,
  // where showListing picks them up. The two hooks are linked by that field alone.
  chart_window.printWheel = [&state] {
    PrintChartWindowWheel(state, [&state](const std::string& name, const std::string& birth_line) {
      state.chartWindow.printedPairTitles = PrintedPairTitles{name, birth_line};
    });
  };
  services.showTransitWindow = [&state] { ShowTransitWindow(state); };
  // The service and the chart window's hook are the same callback, so the transit window opens
  // alike from either place.
  chart_window.showTransitWindow = services.showTransitWindow;
  services.showConditionWindow = [&state] { ShowConditionWindow(state); };
  chart_window.showConditionWindow = services.showConditionWindow;
  // The lambda takes its own copy of chart_window, so every hook must be set above this line; one
  // added later would not reach the single wheel.
  services.showPlainWheel = [&state, chart_window] { ShowSingleWheel(state, chart_window); };
  const PairWheelDrawers pair = MakePairWheelDrawers(state, chart_window);
  services.drawDoublePlainWheel = pair.drawDoublePlainWheel;
  services.drawDoubleHouseBandWheel = pair.drawDoubleHouseBandWheel;
  services.plotChartHpgl = [&state] { return PlotChartHpgl(state); };
  // The progress display comes from the caller at each call, unlike the forecasts below, which are
  // wrapped by RunOnProgressDisplay.
  services.plotPlanetaryLinesMap = [&state](ProgressDisplay& progress, const SubjectBoxes& boxes) {
    return PlotPlanetaryLinesMap(state, progress, boxes);
  };
  // Each routine is filed under its ProgramRoutine key, in one of three tables: reports take no
  // progress display, forecasts are wrapped with one, and windows are shown modally. A new routine
  // has to go into the table that matches the way it runs.
  services.reports[ProgramRoutine::CoupleReport] = [&state] { WriteCoupleReport(state); };
  services.reports[ProgramRoutine::EsotericReport] = [&state] { WriteEsotericReport(state); };
  services.reports[ProgramRoutine::PortraitReport] = [&state] { WritePortraitReport(state); };
  services.reports[ProgramRoutine::ChildReport] = [&state] { WriteChildReport(state); };
  services.reports[ProgramRoutine::MedicalReport] = [&state] { WriteMedicalReport(state); };
  services.reports[ProgramRoutine::WorkReport] = [&state] { WriteWorkReport(state); };
  services.reports[ProgramRoutine::AestheticReport] = [&state] { WriteAestheticReport(state); };
  services.reports[ProgramRoutine::OneDayReport] = [&state] { WriteOneDayReport(state); };
  services.forecasts[ProgramRoutine::SolarReturnScore] = RunOnProgressDisplay(state, WriteSolarReturnScoreReport);
  services.forecasts[ProgramRoutine::Agenda] = RunOnProgressDisplay(state, WriteAgendaReport);
  services.forecasts[ProgramRoutine::WholeLife] = RunOnProgressDisplay(state, WriteWholeLifeReport);
  services.forecasts[ProgramRoutine::MonthForecast] = RunOnProgressDisplay(state, WriteMonthForecastReport);
  services.forecasts[ProgramRoutine::YearForecast] = RunOnProgressDisplay(state, WriteYearForecastReport);
  // The window is created inside the callback, so each opening starts from the state as it is
  // then, and the window is gone when the call returns.
  services.windows[ProgramRoutine::GeneralPreferences] = [&state] {
    Form7 window(state);
    window.ShowModal();
  };
  services.windows[ProgramRoutine::TransitPreferences] = [&state] {
    Form12 window(state);
    window.ShowModal();
  };
  services.windows[ProgramRoutine::ConditionPreferences] = [&state] {
    form13 window(state);
    window.ShowModal();
  };
  services.windows[ProgramRoutine::CouplePreferences] = [&state] {
    form14 window(state);
    window.ShowModal();
  };
  // The research routines arrive as an argument instead of being captured, so the caller decides
  // at each opening what the window can run.
  services.showResearchWindow = [&state](const ResearchWindowRoutines& routines) {
    Form20 window(state, routines);
    window.ShowModal();
  };
  services.windows[ProgramRoutine::PlaceList] = [&state] {
    // The list windows are given the progress runner as an argument, which leaves the choice of
    // display to this table.
    Form6 window(state, RunStepsInProgressWindow);
    window.ShowModal();
  };
  services.windows[ProgramRoutine::SubjectList] = [&state] {
    Form5 window(state, RunStepsInProgressWindow);
    window.ShowModal();
  };
  services.wireArchiveButtons = [&state](Form4& window) { ConnectArchiveButtons(window, state); };
  // Needs no state: it reads the birth boxes at the moment of the call. AcceptChart calls it
  // before storing the accepted longitude, so the longitude seen here is the box's own text. An
  // empty result leaves the zone alone.
  services.offerZoneCorrection = [](const Form4& window) {
    return OfferHistoricalZoneCorrection(SubjectOfWindow(window));
  };
  return services;
}

}  // namespace zephon
