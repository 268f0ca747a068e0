// What the shell's windows and procedures share: the program's state, the routines
// of the other parts of the program that the menu and the dispatcher call, and the
// shell's own state for the run.
//
// A routine left empty belongs to a part not built into the program: the menu keeps
// the buttons of the programs that need it disabled.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "archives/subject_line.h"
#include "common/program_table.h"
#include "common/system_state.h"
#include "research/research_window.h"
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
  // Plotter: the chart just computed as a plotter file; the file's name, nothing when
  // none was written (the operator has been told why).
  std::function<std::optional<std::string>()> plotChartHpgl;
  // The world map of the birth on the input window's boxes, as they stand when it starts;
  // the file's name, nothing when none was written (the operator has been told why).
  std::function<std::optional<std::string>(ProgressDisplay&, const SubjectBoxes&)> plotPlanetaryLinesMap;
  // Transits and condition search.
  std::function<void()> showTransitWindow;
  std::function<void()> showConditionWindow;

  // The routines that the program table names (ProgramTraits::routine), by kind:
  // reports print into "LIST" after the program's chart or charts; forecasts run in the
  // progress window after the charts of their group; windows are shown modally from
  // the menu. A routine not listed belongs to a part not built into the program.
  std::map<ProgramRoutine, std::function<void()>> reports;
  std::map<ProgramRoutine, std::function<void(ProgressDisplay&)>> forecasts;
  std::map<ProgramRoutine, std::function<void()>> windows;
  // The research window, lent the menu's keyboard entry and the progress window.
  std::function<void(const ResearchWindowRoutines&)> showResearchWindow;

  // Binds the archive buttons (R and M) of a freshly made input window.
  std::function<void(Form4&)> wireArchiveButtons;
  // The two historical Italian zone questions over the birth date on the window; the
  // zone text to put in its box when the operator answers Yes.
  std::function<std::optional<std::string>(const Form4&)> offerZoneCorrection;
};

// The routine of `routines` for `routine`, or nothing when the routine is missing.
template <typename Routine>
const Routine* FindRoutine(const std::map<ProgramRoutine, Routine>& routines, ProgramRoutine routine) {
  const auto found = routines.find(routine);
  return found != routines.end() && found->second ? &found->second : nullptr;
}

// The shell's own state for the run.
struct ShellRunState {
  int lastSubjectWritten = 0;  // 1 once "ultimo" has been written in this run
  // Charts per subject of the group programs, as the count dialog multiplied them (the
  // dialog itself keeps only the product).
  int countDialogChartsPerSubject = 1;
  // Percentage of the world map, shown again when its progress window next opens.
  int mapProgressPercent = 0;
  // The input window's boxes when its job starts: the world map reads its birth there.
  SubjectBoxes mapBirthBoxes;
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
