// The programs of the menu and what each one does: one immutable table read by the
// menu, the count dialog, the acceptance of each chart, the dispatcher, the printed
// report and the chart engine. A program's code is its menu button's index + 1; it is
// kept in JobState::programCode and, as text, in columns 1-3 of every chart record.
//
// Readers look a program up with TraitsOf and branch on its kinds (how the menu starts
// it, how the dispatcher runs it), never on its code. A program that runs a report, a
// forecast or a window of another part names it as its `routine`; the shell binds each
// routine to the part that provides it (shell/shell_context.h).
#pragma once

#include <array>
#include <string_view>

namespace zephon {

enum class MenuProgram {
  ProgVideo = 1,
  ProgMolriv = 2,
  ProgPlotter = 3,
  ProgPlanis = 4,
  ProgGeolinea = 5,
  ProgTransiti = 6,
  ProgCoppia = 7,
  ProgSinastria = 8,
  ProgComposito = 9,
  ProgDoubvis = 10,
  ProgB = 11,
  ProgEsoterico = 12,
  ProgChisei = 13,
  ProgChisei2 = 14,
  ProgLavoro = 15,
  ProgEstetica = 16,
  ProgMedicina = 17,
  ProgBambino = 18,
  Prog30Giorni = 19,
  Prog730Giorni = 20,
  ProgAgenda = 21,
  ProgVita = 22,
  ProgRicerca = 23,
  Prog144 = 24,
  ProgPreferenze = 25,
  ProgPrefetra = 26,
  ProgPrefetra2 = 27,
  ProgPrefecop = 28,
  ProgK = 29,
  ProgL = 30,
  ProgScanner = 31,
  ProgConditio = 32,
  ProgToglcit = 33,
  ProgToglnasc = 34,
  ProgIstruzioni = 35,
  ProgEsci = 36,  // never stored: its button ends the program
};

inline constexpr int kMenuProgramCount = 36;

constexpr int ProgramCode(MenuProgram program) { return static_cast<int>(program); }
constexpr bool IsProgram(int code, MenuProgram program) { return code == ProgramCode(program); }

// What the menu button does.
enum class MenuAction {
  CountDialog,    // the count dialog, then the input window for the charts counted
  OneNatalChart,  // the input window for a job of one natal chart, no count dialog
  OwnWindow,      // the window named by the program's routine, shown modally
  ResearchWindow, // the research window, lent the menu's count dialog, input window and
                  // progress window for its keyboard entry and its run
  Instructions,   // the instructions in the report viewer
  EndProgram,     // the program ends at once, without a question
};

// Which boxes the count dialog shows, and how it counts the answers.
enum class CountRows {
  None,           // no count dialog
  AllThree,       // natal charts, solar returns, lunar returns
  ReturnsOnly,    // solar and lunar returns
  NatalOnly,      // natal charts
  Couples,        // pairs of natal charts ("Quante coppie di oroscopi vuoi ?")
  NatalAndYears,  // natal charts and the years of the forecast (1 or 2)
  Comparison,     // three S/N questions: two skies, a solar return, a lunar return
};

// What the dispatcher runs over the record (or pair or group of records) of one step.
enum class DispatchKind {
  None,             // nothing: the record is passed over
  ChartOnly,        // the chart engine, nothing shown
  SingleWheel,      // the chart, then the one-chart wheel in the chart window
  RedrawnWheel,     // the same, again while the chart window asks a redraw
  PairWheels,       // two charts and their wheels side by side, again on a redraw
  PlotterChart,     // the chart, then its plotter file
  WorldMap,         // the map progress window: the world map of planetary lines
  TransitWindow,    // the chart, then the transit window
  ConditionWindow,  // the chart, then the condition-search window
  Report,           // the chart, the program's report routine, the viewer
  CoupleReport,     // two charts, the couple report routine, the viewer
  Forecast,         // the progress window: the charts of the group, the forecast, the viewer
};

// The routine of another part that a program runs: its report or forecast during the
// dispatch, or its window from the menu.
enum class ProgramRoutine {
  None,
  CoupleReport,
  EsotericReport,
  PortraitReport,
  WorkReport,
  AestheticReport,
  MedicalReport,
  ChildReport,
  OneDayReport,
  MonthForecast,
  YearForecast,
  Agenda,
  WholeLife,
  SolarReturnScore,
  GeneralPreferences,
  TransitPreferences,
  ConditionPreferences,
  CouplePreferences,
  PlaceList,
  SubjectList,
};

// When the chart engine appends a chart's block to the chart exchange file "grafo".
enum class ExchangeBlockRule {
  Never,
  Always,
  OddRecords,  // the first chart of each pair
};

// How the chart engine reads the return fields (second place and date) of a record.
enum class ReturnFields {
  Read,                 // a second day makes a lunar return, else a second year a solar return
  Ignored,              // always the natal chart: the second date is a forecast's period
  GroupLunarReturns,    // a group: its first chart natal, the others lunar returns
  GroupSolarReturns,    // a group: its first chart natal, the others solar returns
};

// The group size of a program whose charts per subject the count dialog's years answer
// decides (the answer + 2).
inline constexpr int kChartsPerSubjectAsked = 0;

struct ProgramTraits {
  MenuProgram program{};
  MenuAction menu = MenuAction::CountDialog;
  CountRows countRows = CountRows::None;
  // Natal charts entered in pairs: the count dialog doubles the natal count.
  bool natalChartsInPairs = false;
  // Charts per subject of a group forecast (its natal chart, then its returns); 1 for
  // every other program, kChartsPerSubjectAsked for the one that asks.
  int chartsPerSubject = 1;
  DispatchKind dispatch = DispatchKind::None;
  ProgramRoutine routine = ProgramRoutine::None;
  ExchangeBlockRule exchangeBlock = ExchangeBlockRule::Never;
  ReturnFields returnFields = ReturnFields::Read;
  // The chart is the program's output (a wheel or a plot): its printout is the chart
  // listing alone, titled by the chart's kind, and an "N" in the birth hour alone
  // already marks the birth time unknown.
  bool chartProgram = false;
  // The engine computes Lilith and Chiron with the chart.
  bool lilithAndChiron = false;
  // The title page's title of the program's printed report; empty for none.
  std::string_view title{};
};

namespace program_table_detail {
using P = MenuProgram;
using M = MenuAction;
using C = CountRows;
using D = DispatchKind;
using R = ProgramRoutine;
using E = ExchangeBlockRule;
using F = ReturnFields;
}  // namespace program_table_detail

// Row k - 1 is the program of code k.
inline constexpr std::array<ProgramTraits, kMenuProgramCount> kProgramTable = [] {
  using namespace program_table_detail;
  return std::array<ProgramTraits, kMenuProgramCount>{{
      {.program = P::ProgVideo, .countRows = C::AllThree, .dispatch = D::SingleWheel, .chartProgram = true},
      {.program = P::ProgMolriv, .countRows = C::ReturnsOnly, .dispatch = D::RedrawnWheel, .chartProgram = true},
      {.program = P::ProgPlotter, .countRows = C::AllThree, .dispatch = D::PlotterChart, .chartProgram = true},
      {.program = P::ProgPlanis, .countRows = C::NatalOnly, .dispatch = D::RedrawnWheel, .chartProgram = true},
      {.program = P::ProgGeolinea, .menu = M::OneNatalChart, .dispatch = D::WorldMap},
      {.program = P::ProgTransiti, .countRows = C::NatalOnly, .dispatch = D::TransitWindow},
      {.program = P::ProgCoppia, .countRows = C::Couples, .natalChartsInPairs = true, .dispatch = D::CoupleReport,
       .routine = R::CoupleReport, .exchangeBlock = E::Always, .title = "Oroscopo di Coppia"},
      {.program = P::ProgSinastria, .countRows = C::Couples, .natalChartsInPairs = true,
       .dispatch = D::CoupleReport, .routine = R::CoupleReport, .exchangeBlock = E::Always,
       .title = "Oroscopo di Sinastria"},
      {.program = P::ProgComposito, .countRows = C::Couples, .natalChartsInPairs = true, .dispatch = D::ChartOnly},
      {.program = P::ProgDoubvis, .countRows = C::Comparison, .natalChartsInPairs = true, .dispatch = D::PairWheels,
       .exchangeBlock = E::OddRecords, .chartProgram = true},
      {.program = P::ProgB, .countRows = C::AllThree, .natalChartsInPairs = true},
      {.program = P::ProgEsoterico, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::EsotericReport,
       .lilithAndChiron = true, .title = "Oroscopo esoterico"},
      {.program = P::ProgChisei, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::PortraitReport,
       .title = "Tema Natale"},
      {.program = P::ProgChisei2, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::PortraitReport,
       .title = "Tema Natale"},
      {.program = P::ProgLavoro, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::WorkReport,
       .title = "Oroscopo del lavoro"},
      {.program = P::ProgEstetica, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::AestheticReport,
       .title = "Oroscopo Estetico"},
      {.program = P::ProgMedicina, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::MedicalReport,
       .title = "Oroscopo Medico"},
      {.program = P::ProgBambino, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::ChildReport,
       .title = "Il Bambino"},
      {.program = P::Prog30Giorni, .countRows = C::NatalOnly, .chartsPerSubject = 4, .dispatch = D::Forecast,
       .routine = R::MonthForecast, .exchangeBlock = E::Always, .returnFields = F::GroupLunarReturns,
       .title = "Oroscopo del Mese"},
      // The title of a two-year forecast (four charts a subject) is "Oroscopo di due anni".
      {.program = P::Prog730Giorni, .countRows = C::NatalAndYears, .chartsPerSubject = kChartsPerSubjectAsked,
       .dispatch = D::Forecast, .routine = R::YearForecast, .exchangeBlock = E::Always,
       .returnFields = F::GroupSolarReturns, .title = "Oroscopo di un anno"},
      {.program = P::ProgAgenda, .countRows = C::NatalOnly, .dispatch = D::Forecast, .routine = R::Agenda,
       .exchangeBlock = E::Always, .returnFields = F::Ignored, .title = "Agenda"},
      {.program = P::ProgVita, .countRows = C::NatalOnly, .dispatch = D::Forecast, .routine = R::WholeLife,
       .returnFields = F::Ignored, .title = "Oroscopo della Vita"},
      // The research window's keyboard entry asks the three counts; the charts typed are
      // computed by the research run, not by the dispatcher.
      {.program = P::ProgRicerca, .menu = M::ResearchWindow, .countRows = C::AllThree},
      {.program = P::Prog144, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::OneDayReport,
       .returnFields = F::Ignored},
      {.program = P::ProgPreferenze, .menu = M::OwnWindow, .routine = R::GeneralPreferences},
      {.program = P::ProgPrefetra, .menu = M::OwnWindow, .routine = R::TransitPreferences},
      {.program = P::ProgPrefetra2, .menu = M::OwnWindow, .routine = R::ConditionPreferences},
      {.program = P::ProgPrefecop, .menu = M::OwnWindow, .routine = R::CouplePreferences},
      {.program = P::ProgK, .countRows = C::AllThree},
      {.program = P::ProgL, .countRows = C::AllThree},
      {.program = P::ProgScanner, .countRows = C::NatalOnly, .chartsPerSubject = 3, .dispatch = D::Forecast,
       .routine = R::SolarReturnScore, .exchangeBlock = E::Always, .returnFields = F::GroupSolarReturns,
       .title = "Scanner"},
      {.program = P::ProgConditio, .countRows = C::NatalOnly, .dispatch = D::ConditionWindow,
       .exchangeBlock = E::Always},
      {.program = P::ProgToglcit, .menu = M::OwnWindow, .routine = R::PlaceList},
      {.program = P::ProgToglnasc, .menu = M::OwnWindow, .routine = R::SubjectList},
      {.program = P::ProgIstruzioni, .menu = M::Instructions},
      {.program = P::ProgEsci, .menu = M::EndProgram},
  }};
}();

constexpr bool RowsFollowTheCodes() {
  for (int code = 1; code <= kMenuProgramCount; ++code)
    if (ProgramCode(kProgramTable[static_cast<std::size_t>(code - 1)].program) != code) return false;
  return true;
}
static_assert(RowsFollowTheCodes());

// The traits of a code that names no program (a blank program field reads 0): nothing
// to start, nothing to dispatch.
inline constexpr ProgramTraits kNoProgramTraits{.program = MenuProgram{}, .menu = MenuAction::OwnWindow};

constexpr const ProgramTraits& TraitsOf(int code) {
  if (code < 1 || code > kMenuProgramCount) return kNoProgramTraits;
  return kProgramTable[static_cast<std::size_t>(code - 1)];
}
constexpr const ProgramTraits& TraitsOf(MenuProgram program) { return TraitsOf(ProgramCode(program)); }

// A program whose subjects each take a group of charts (a natal chart and its returns).
constexpr bool TakesChartGroups(const ProgramTraits& traits) { return traits.chartsPerSubject != 1; }

// The calendar years the whole-life forecast (ProgVita) covers from the first year of
// the period chosen: its report walks them, and the period list and the title page name
// them ("2027 - 2032", "al 31 / 12 / 2032").
inline constexpr int kWholeLifeYears = 6;

}  // namespace zephon
