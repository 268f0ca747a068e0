// What the shell's windows and procedures share: the program's state, the routines
// of the other parts of the program that the menu and the dispatcher call, and the
// shell's own state for the run.
//
// A routine left empty belongs to a part not built into the program: the menu keeps
// the buttons of the programs that need it disabled.
#pragma once

#include <functional>

#include "common/system_state.h"
#include "research/form20.h"
#include "shell/long_job.h"

namespace zephon {

class Form4;

struct ShellServices {
  // The chart engine over job.currentRecord; true when a chart was computed (else the
  // operator has been told why, and the step goes no further).
  std::function<bool()> computeChart;
  // Closes "LIST", loads it into the report viewer and shows the viewer modally.
  std::function<void()> showReport;

  // Chart window and wheels: the chart just computed drawn in the plain style in a
  // fresh chart window, shown modally.
  std::function<void()> showPlainWheel;
  std::function<void(int side)> drawDoublePlainWheel;      // side 2 also shows the window
  std::function<void(int side)> drawDoubleHouseBandWheel;  // side 2 also shows the window
  // Plotter.
  std::function<void(int unused)> plotChartHpgl;
  std::function<void(ProgressDisplay&)> plotPlanetaryLinesMap;
  // Transits and condition search.
  std::function<void()> showTransitWindow;
  std::function<void()> showConditionWindow;
  // Natal reports, each printing into "LIST".
  std::function<void()> writeCoupleReport;
  std::function<void()> writeEsotericReport;
  std::function<void()> writePortraitReport;
  std::function<void()> writeWorkReport;
  std::function<void()> writeAestheticReport;
  std::function<void()> writeMedicalReport;
  std::function<void()> writeChildReport;
  // Forecasts: the one-day report, and the generators run in the progress window.
  std::function<void()> writeOneDayReport;
  std::function<void(ProgressDisplay&)> writeMonthForecast;
  std::function<void(ProgressDisplay&)> writeYearForecast;
  std::function<void(ProgressDisplay&)> writeAgenda;
  std::function<void(ProgressDisplay&)> writeWholeLife;
  std::function<void(ProgressDisplay&)> writeSolarReturnScore;

  // Windows the menu opens, each shown modally.
  std::function<void()> showGeneralPreferences;
  std::function<void()> showTransitPreferences;
  std::function<void()> showConditionPreferences;
  std::function<void()> showCouplePreferences;
  // The research window, given the routines of the shell it needs (ResearchWindowRoutines).
  std::function<void(const ResearchWindowRoutines&)> showResearchWindow;
  std::function<void()> showPlaceList;
  std::function<void()> showSubjectList;

  // Binds the archive buttons (R and M) of a freshly made input window.
  std::function<void(Form4&)> wireArchiveButtons;
  // The two historical Italian zone questions over the birth date on the window; the
  // zone text to put in its box when the operator answers Yes.
  std::function<std::optional<std::string>(const Form4&)> offerZoneCorrection;
};

// The shell's own state for the run.
struct ShellRunState {
  int lastSubjectWritten = 0;  // 1 once "ultimo" has been written in this run
  // Charts per subject of the group programs, as the count dialog multiplied them (the
  // dialog itself keeps only the product).
  int countDialogChartsPerSubject = 1;
  // Percentage of the world map, shown again when its progress window next opens.
  int mapProgressPercent = 0;
  // Longitude texts taken at the start of an acceptance, for the record writer.
  std::string acceptedLongitude, acceptedReturnLongitude;
};

struct ShellContext {
  SystemState& state;
  ShellServices services;
  ShellRunState run;
};

// Whether every routine that program `code` needs is present.
bool ProgramAvailable(int code, const ShellServices& services);

}  // namespace zephon
