// The programs of the menu and what each one does: one immutable table read by the
// menu, the count dialog, the acceptance of each chart, the dispatcher, the printed
// report and the chart engine. A program's code is its menu button's index + 1; it is
// kept in JobState::programCode and, as text, in columns 1-3 of every chart record.
//
// Readers look a program up with TraitsOf and branch on its traits (how the menu starts
// it, what the input window asks, how the dispatcher runs it, what its title page and
// its chart window show), never on its code or its routine. A program that runs a
// report, a forecast or a window of another part names it as its `routine`; the shell
// binds each routine to the part that provides it (shell/shell_context.h).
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
// The code of no program: what a blank or unreadable program field reads as.
inline constexpr int kNoProgram = 0;

constexpr int ProgramCode(MenuProgram program) { return static_cast<int>(program); }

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

// The period that the input window asks with a natal chart, and which boxes ask it.
struct PeriodPrompt {
  std::string_view caption{};  // empty: no period is asked
  bool day = false;
  bool month = false;
  bool year = false;
  bool period_list = false;  // the whole-life period list instead of the boxes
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

// What the chart window offers beside the wheel to move the chart and draw it again.
enum class ChartMoves {
  None,
  ReturnPlaces,       // "&MOLRIV" and "&RIV. L.": another place or period for the return
  OwnPlaceAndTime,    // "&PLAN." and the time shifts: the shifted moment is written back
                      // into the chart's record
  PairPlacesAndTime,  // the three place buttons and the time shifts of the two-chart wheels,
                      // over both charts of the pair
};

// The period lines of a forecast's title page, under its subject.
enum class TitlePeriod {
  None,
  WholeMonth,      // "Previsioni da" the month and year, then "per tutto il mese"
  FromMonth,       // "Previsioni da" the month and year
  YearFromDay,     // "Previsioni dal" the day, month and year, then "per un anno"
  WholeLifeYears,  // "Previsioni dal 1 / 1 /" the year, "al 31 / 12 /" the last year covered
  Year,            // "Previsioni per l'anno" and the year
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
  // Each return entered as a pair of records, its natal sky first: the count dialog
  // doubles the return counts, and a return's title in the input window names both.
  bool returnsInPairs = false;
  // Charts per subject of a group forecast (its natal chart, then its returns); 1 for
  // every other program, kChartsPerSubjectAsked for the one that asks.
  int chartsPerSubject = 1;
  // The period asked with a natal chart: with the first chart of the job and, when it
  // is typed in the boxes, again with every subject.
  PeriodPrompt period{};
  DispatchKind dispatch = DispatchKind::None;
  ProgramRoutine routine = ProgramRoutine::None;
  // The short form of the routine's report: the portrait stops after its opening, the
  // couple report prints the cross-aspect table without its interpretation.
  bool shortForm = false;
  ExchangeBlockRule exchangeBlock = ExchangeBlockRule::Never;
  ReturnFields returnFields = ReturnFields::Read;
  // The passes of the forecast over a subject's group whatever its size, so that "grafo"
  // always holds as many blocks: a group one chart short has its last chart computed
  // again, silently. 0: one pass a chart.
  int fixedGroupPasses = 0;
  // The chart is the program's output (a wheel or a plot): its printout is the chart
  // listing alone, titled by the chart's kind, and an "N" in the birth hour alone
  // already marks the birth time unknown.
  bool chartProgram = false;
  ChartMoves chartMoves = ChartMoves::None;
  // The engine computes Lilith and Chiron with the chart.
  bool lilithAndChiron = false;
  // The title page's title of the program's printed report; empty for none.
  std::string_view title{};
  // The title instead when a subject's group holds more than three charts.
  std::string_view longGroupTitle{};
  // The title page finds the forecast's subject by searching back for the record that
  // starts its group, whose size only the job knows: the nearest of the four records
  // before whose second place is empty.
  bool titleSearchesGroupStart = false;
  TitlePeriod titlePeriod = TitlePeriod::None;
};

namespace program_table_detail {
using P = MenuProgram;
using M = MenuAction;
using C = CountRows;
using D = DispatchKind;
using R = ProgramRoutine;
using E = ExchangeBlockRule;
using F = ReturnFields;
using W = ChartMoves;
using T = TitlePeriod;
}  // namespace program_table_detail

// Row k - 1 is the program of code k.
inline constexpr std::array<ProgramTraits, kMenuProgramCount> kProgramTable = [] {
  using namespace program_table_detail;
  return std::array<ProgramTraits, kMenuProgramCount>{{
      {.program = P::ProgVideo, .countRows = C::AllThree, .dispatch = D::SingleWheel, .chartProgram = true},
      {.program = P::ProgMolriv, .countRows = C::ReturnsOnly, .dispatch = D::RedrawnWheel, .chartProgram = true,
       .chartMoves = W::ReturnPlaces},
      {.program = P::ProgPlotter, .countRows = C::AllThree, .dispatch = D::PlotterChart, .chartProgram = true},
      {.program = P::ProgPlanis, .countRows = C::NatalOnly, .dispatch = D::RedrawnWheel, .chartProgram = true,
       .chartMoves = W::OwnPlaceAndTime},
      {.program = P::ProgGeolinea, .menu = M::OneNatalChart, .dispatch = D::WorldMap},
      {.program = P::ProgTransiti, .countRows = C::NatalOnly, .dispatch = D::TransitWindow},
      {.program = P::ProgCoppia, .countRows = C::Couples, .natalChartsInPairs = true, .dispatch = D::CoupleReport,
       .routine = R::CoupleReport, .exchangeBlock = E::Always, .title = "Oroscopo di Coppia"},
      {.program = P::ProgSinastria, .countRows = C::Couples, .natalChartsInPairs = true,
       .dispatch = D::CoupleReport, .routine = R::CoupleReport, .shortForm = true, .exchangeBlock = E::Always,
       .title = "Oroscopo di Sinastria"},
      {.program = P::ProgComposito, .countRows = C::Couples, .natalChartsInPairs = true, .dispatch = D::ChartOnly},
      {.program = P::ProgDoubvis, .countRows = C::Comparison, .natalChartsInPairs = true, .returnsInPairs = true,
       .dispatch = D::PairWheels, .exchangeBlock = E::OddRecords, .chartProgram = true,
       .chartMoves = W::PairPlacesAndTime},
      {.program = P::ProgB, .countRows = C::AllThree, .natalChartsInPairs = true},
      {.program = P::ProgEsoterico, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::EsotericReport,
       .lilithAndChiron = true, .title = "Oroscopo esoterico"},
      {.program = P::ProgChisei, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::PortraitReport,
       .title = "Tema Natale"},
      {.program = P::ProgChisei2, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::PortraitReport,
       .shortForm = true, .title = "Tema Natale"},
      {.program = P::ProgLavoro, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::WorkReport,
       .title = "Oroscopo del lavoro"},
      {.program = P::ProgEstetica, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::AestheticReport,
       .title = "Oroscopo Estetico"},
      {.program = P::ProgMedicina, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::MedicalReport,
       .title = "Oroscopo Medico"},
      {.program = P::ProgBambino, .countRows = C::NatalOnly, .dispatch = D::Report, .routine = R::ChildReport,
       .title = "Il Bambino"},
      {.program = P::Prog30Giorni, .countRows = C::NatalOnly, .chartsPerSubject = 4,
       .period = {.caption = "Per quale mese vuoi l'analisi (MM AAAA)", .month = true, .year = true},
       .dispatch = D::Forecast, .routine = R::MonthForecast, .exchangeBlock = E::Always,
       .returnFields = F::GroupLunarReturns, .title = "Oroscopo del Mese", .titlePeriod = T::WholeMonth},
      {.program = P::Prog730Giorni, .countRows = C::NatalAndYears, .chartsPerSubject = kChartsPerSubjectAsked,
       .period = {.caption = "Da quando devono cominciare le previsioni (MM AAAA)", .month = true, .year = true},
       .dispatch = D::Forecast, .routine = R::YearForecast, .exchangeBlock = E::Always,
       .returnFields = F::GroupSolarReturns, .fixedGroupPasses = 4, .title = "Oroscopo di un anno",
       .longGroupTitle = "Oroscopo di due anni", .titleSearchesGroupStart = true, .titlePeriod = T::FromMonth},
      {.program = P::ProgAgenda, .countRows = C::NatalOnly,
       .period = {.caption = "Da quando devono cominciare le previsioni (GG MM AAAA)",
                  .day = true, .month = true, .year = true},
       .dispatch = D::Forecast, .routine = R::Agenda, .exchangeBlock = E::Always, .returnFields = F::Ignored,
       .title = "Agenda", .titlePeriod = T::YearFromDay},
      {.program = P::ProgVita, .countRows = C::NatalOnly,
       .period = {.caption = "Per quale periodo vuoi le previsioni (AAAA-AAAA)", .period_list = true},
       .dispatch = D::Forecast, .routine = R::WholeLife, .returnFields = F::Ignored, .title = "Oroscopo della Vita",
       .titlePeriod = T::WholeLifeYears},
      // The research window's keyboard entry asks the three counts; the charts typed are
      // computed by the research run, not by the dispatcher.
      {.program = P::ProgRicerca, .menu = M::ResearchWindow, .countRows = C::AllThree},
      {.program = P::Prog144, .countRows = C::NatalOnly,
       .period = {.caption = "Per quale giorno vuoi le previsioni (GG MM AAAA)",
                  .day = true, .month = true, .year = true},
       .dispatch = D::Report, .routine = R::OneDayReport, .returnFields = F::Ignored},
      {.program = P::ProgPreferenze, .menu = M::OwnWindow, .routine = R::GeneralPreferences},
      {.program = P::ProgPrefetra, .menu = M::OwnWindow, .routine = R::TransitPreferences},
      {.program = P::ProgPrefetra2, .menu = M::OwnWindow, .routine = R::ConditionPreferences},
      {.program = P::ProgPrefecop, .menu = M::OwnWindow, .routine = R::CouplePreferences},
      {.program = P::ProgK, .countRows = C::AllThree},
      {.program = P::ProgL, .countRows = C::AllThree},
      {.program = P::ProgScanner, .countRows = C::NatalOnly, .chartsPerSubject = 3,
       .period = {.caption = "PER QUALE ANNO VUOI LE PREVISIONI (AAAA)", .year = true},
       .dispatch = D::Forecast, .routine = R::SolarReturnScore, .exchangeBlock = E::Always,
       .returnFields = F::GroupSolarReturns, .title = "Scanner", .titlePeriod = T::Year},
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

// The traits of kNoProgram and of any other code that names no program: nothing to
// start, nothing to dispatch.
inline constexpr ProgramTraits kNoProgramTraits{.program = MenuProgram{}, .menu = MenuAction::OwnWindow};

constexpr const ProgramTraits& TraitsOf(int code) {
  if (code < 1 || code > kMenuProgramCount) return kNoProgramTraits;
  return kProgramTable[static_cast<std::size_t>(code - 1)];
}
constexpr const ProgramTraits& TraitsOf(MenuProgram program) { return TraitsOf(ProgramCode(program)); }

// A program whose subjects each take a group of charts (a natal chart and its returns).
constexpr bool TakesChartGroups(const ProgramTraits& traits) { return traits.chartsPerSubject != 1; }
// A group program whose group size the count dialog asks; the group's first record
// carries it.
constexpr bool AsksGroupSize(const ProgramTraits& traits) {
  return traits.chartsPerSubject == kChartsPerSubjectAsked;
}
// A program whose groups are a natal chart and the lunar returns that follow it, found
// by the input window's search.
constexpr bool TakesLunarReturnGroups(const ProgramTraits& traits) {
  return traits.returnFields == ReturnFields::GroupLunarReturns;
}
// A program that shows its charts two by two, side by side in the chart window.
constexpr bool ShowsChartPairs(const ProgramTraits& traits) { return traits.dispatch == DispatchKind::PairWheels; }
// A program that asks a period with its natal charts.
constexpr bool AsksPeriod(const ProgramTraits& traits) { return !traits.period.caption.empty(); }

// The calendar years the whole-life forecast (ProgVita) covers from the first year of
// the period chosen: its report walks them, and the period list and the title page name
// them ("2027 - 2032", "al 31 / 12 / 2032").
inline constexpr int kWholeLifeYears = 6;

}  // namespace zephon
