/*
 * Tells whether a program can run, by checking that the functions it calls are set in
 * ShellServices. ProgramAvailable goes by the menu action and hands programs that go through the
 * dispatcher to DispatchAvailable, which goes by dispatch kind. A value that matches no case
 * counts as unavailable.
 */
#include "shell/shell_context.h"

namespace zephon {
namespace {

// Whether the routines that the dispatcher runs for a program are present.
bool DispatchAvailable(const ProgramTraits& program, const ShellServices& s) {
  // The conversion of std::function to bool is explicit, so a plain initialisation or return needs
  // the cast; an operand of && does not.
  const bool engine = static_cast<bool>(s.computeChart);
  const bool viewer = static_cast<bool>(s.showReport);
  switch (program.dispatch) {
    // The charts of these programs are still computed or queued for the engine.
    case DispatchKind::None:
    case DispatchKind::ChartOnly: return engine;
    case DispatchKind::SingleWheel:
    case DispatchKind::RedrawnWheel: return engine && s.showPlainWheel;
    case DispatchKind::PairWheels: return engine && s.drawDoublePlainWheel && s.drawDoubleHouseBandWheel;
    case DispatchKind::PlotterChart: return engine && s.plotChartHpgl;
    // The one kind that does not ask for the chart engine.
    case DispatchKind::WorldMap: return static_cast<bool>(s.plotPlanetaryLinesMap);
    case DispatchKind::TransitWindow: return engine && s.showTransitWindow;
    case DispatchKind::ConditionWindow: return engine && s.showConditionWindow;
    case DispatchKind::Report:
    // FindRoutine gives null both for a routine that is not listed and for one listed but empty.
    case DispatchKind::CoupleReport: return engine && viewer && FindRoutine(s.reports, program.routine);
    case DispatchKind::Forecast: return engine && viewer && FindRoutine(s.forecasts, program.routine);
  }
  return false;
}

}  // namespace

bool ProgramAvailable(int code, const ShellServices& s) {
  const ProgramTraits& program = TraitsOf(code);
  switch (program.menu) {
    case MenuAction::OwnWindow: return FindRoutine(s.windows, program.routine) != nullptr;
    case MenuAction::ResearchWindow: return static_cast<bool>(s.showResearchWindow);
    case MenuAction::Instructions:
    case MenuAction::EndProgram: return true;
    case MenuAction::CountDialog:
    case MenuAction::OneNatalChart: return DispatchAvailable(program, s);
  }
  return false;
}

}  // namespace zephon
