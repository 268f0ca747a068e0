/*
 * Prints a long-range transit report that starts on 1 January of the record's year and covers a
 * fixed number of years. After the input checks, one walk through the ephemeris fills a
 * LifeTransitTable. WholeLifeText then searches that table once for each combination of body,
 * natal point or pair, and kind, printing the periods found and their library paragraphs. The
 * table must be complete before any body's text begins, since each search crosses the whole span.
 * The paragraph functions turn a combination into its number in a library.
 */
#include "reports/forecast/whole_life_report.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/file_channels.h"
#include "common/text_library.h"
#include "platform/dialogs.h"
#include "reports/forecast/whole_life_table.h"

namespace zephon {
namespace {

constexpr int kIntroductionParagraphs[] = {1, 2};  // of "vita1.txt"

// The ephemeris walk ends at 28 and the first body's text then jumps to 40.
constexpr int kLastProgressOfTheWalk = 28;

// The progress as a body's text begins: 40 for Pluto .. 80 for Jupiter.
constexpr int TextProgress(int body) { return (11 - body) * 10 + 30; }

// The span's first and last day numbers, both held by "effe.dat".
struct WholeLifeInputs {
  long firstDay = 0, lastDay = 0;
};

std::optional<WholeLifeInputs> GatherInputs(SystemState& state) {
  const std::optional<std::string> record = ReadForecastRecord(state.files, state.job.currentRecord);
  if (!record) return std::nullopt;
  const std::optional<CalendarDate> date = ReadForecastDate(*record, ForecastDateParts::Year);
  if (!date) return std::nullopt;
  WholeLifeInputs inputs;
  inputs.firstDay = DayNumberFromDate(1, 1, date->year);
  // Both end years count, hence the minus one: a span of N years from 1950 ends on 31 December of
  // 1950 + N - 1.
  inputs.lastDay = DayNumberFromDate(31, 12, date->year + kWholeLifeYears - 1);
  if (!EphemerisHoldsSpan(inputs.firstDay, inputs.lastDay)) return std::nullopt;
  return inputs;
}

// Keeps references only, so the table, frame, span and printer passed in must outlive it.
class WholeLifeText {
 public:
  WholeLifeText(SystemState& state, ReportLibraries& libraries, ParagraphPrinter& printer,
                const WholeLifeFrame& frame, const LifeTransitTable& table, const WholeLifeInputs& span)
      : state_(state), libraries_(libraries), printer_(printer), frame_(frame), table_(table), span_(span) {}

  // For each point, the pairs it forms with later points come before its own single blocks. Taking
  // partners only above the point visits each pair once, in the order NatalPairPlace numbers them.
  void PrintBody(int body) {
    for (int point = 1; point <= kLifeNatalPoints - 1; ++point) {
      for (int partner = point + 1; partner <= kLifeNatalPoints; ++partner)
        for (int kind = 1; kind <= 3; ++kind) PrintBlock(body, point, partner, kind);
      for (int kind = 1; kind <= 3; ++kind) PrintBlock(body, point, 0, kind);
    }
  }

 private:
  // Prints the periods of one combination and, when there is any, its paragraphs.
  void PrintBlock(int body, int point, int partner, int kind) {
    // Both end days are included, and day indices run from 1 to this count.
    const int days = static_cast<int>(span_.lastDay - span_.firstDay) + 1;
    std::optional<int> open_since;
    bool found = false;
    for (int day = 1; day <= days; ++day) {
      const int value = table_.Kind(body, point, partner, day);
      if (value == kind && !open_since) open_since = day;
      // Tested after the opening above, so a period that begins on the last day is still closed
      // and printed, with equal dates. Otherwise the end date is the first day the kind no longer
      // holds: a kind present on days 10 to 14 prints days 10 and 15.
      if (open_since && (value != kind || day == days)) {
        PrintLine(LifePeriodLine(DateOf(*open_since), DateOf(day)));
        open_since.reset();
        found = true;
      }
    }
    // A combination that never occurs leaves no trace in the report, not even empty lines.
    if (!found) return;
    if (partner != 0) {
      const int aspect = frame_.aspects[static_cast<std::size_t>(point)][static_cast<std::size_t>(partner)];
      printer_.Print(kLifePairLibrary, PairTransitParagraph(body, point, partner, kind, aspect));
    } else {
      PrintLine();
      printer_.Print(kLifeSingleLibrary, SingleTransitParagraph(body, point, kind));
      // The Ascendant and Midheaven get their own paragraph but no house paragraph.
      if (point != kLifeAscendant && point != kLifeMidheaven) {
        // A body that meets several natal points of one house meets that house's paragraph
        // for each of them: it is printed with the first.
        const int house_paragraph = HouseTransitParagraph(body, kind, frame_.houses[static_cast<std::size_t>(point)]);
        if (libraries_.FirstPrinting(kLifeHouseLibrary, house_paragraph))
          printer_.Print(kLifeHouseLibrary, house_paragraph);
      }
    }
    PrintLine();
    PrintLine();
  }

  CalendarDate DateOf(int day_index) const {
    return DateFromDayNumber(static_cast<double>(span_.firstDay + day_index - 1));
  }
  void PrintLine(std::string_view line = {}) { state_.files.PrintLine(kReportChannel, line); }

  SystemState& state_;
  ReportLibraries& libraries_;
  ParagraphPrinter& printer_;
  const WholeLifeFrame& frame_;
  const LifeTransitTable& table_;
  const WholeLifeInputs& span_;
};

}  // namespace

// Each body takes 36 numbers, highest body first, and each point three, one per kind. The 2 steps
// over the introduction's paragraphs: body 10, point 1, kind 1 gives 3, and body 9, point 2, kind
// 3 gives 36 + 3 + 3 + 2 = 44.
int SingleTransitParagraph(int body, int point, int kind) { return 36 * (10 - body) + 3 * (point - 1) + kind + 2; }

// Twelve houses for each of three kinds make 36 numbers per body: body 9, kind 2, house 5 gives 36
// + 12 + 5 = 53. A point in no house gives 0, which no real combination produces.
int HouseTransitParagraph(int body, int kind, int house) {
  if (house < 1) return 0;
  return 36 * (10 - body) + 12 * (kind - 1) + house;
}

// Numbers the pairs of twelve points row by row from 1, and needs point < partner. Point 1 fills
// places 1 to 11, so (2, 3) gives 1 * 22 / 2 + 1 = 12, and the last pair, (11, 12), gives 66.
int NatalPairPlace(int point, int partner) { return (point - 1) * (24 - point) / 2 + (partner - point); }

// Each pair takes nine numbers, three kinds by three aspects, so 66 pairs make 594 per body. The
// aspect must be 1 to 3 or the number slips into a neighbouring slot. Body 9, pair (2, 3), kind 2,
// aspect 1 gives 594 + 99 + 3 + 1 = 697.
int PairTransitParagraph(int body, int point, int partner, int kind, int aspect) {
  return 594 * (10 - body) + 9 * (NatalPairPlace(point, partner) - 1) + 3 * (kind - 1) + aspect;
}

std::string LifePeriodLine(const CalendarDate& from, const CalendarDate& to) {
  auto date = [](const CalendarDate& d) {
    // The spaces on both sides of each number are part of the printed format: 1 March 2009 becomes
    // " 1 / 3 / 2009 ", so two spaces follow "DAL".
    auto number = [](int value) { return " " + std::to_string(value) + " "; };
    return number(d.day) + "/" + number(d.month) + "/" + number(d.year);
  };
  return "DAL " + date(from) + " AL " + date(to);
}

void WriteWholeLifeReport(SystemState& state, const ForecastProgress& progress) {
  const std::optional<WholeLifeInputs> inputs = GatherInputs(state);
  if (!inputs) return;
  // The libraries are read before the report starts; those that cannot be read are told
  // in one message, and their paragraphs are left out.
  std::vector<std::string> missing;
  // The callback writes into missing by reference, so that vector is declared first and outlives
  // the libraries. The names arrive through it, which is why the result of AllReadable is not
  // used.
  ReportLibraries libraries([&missing](std::string_view name) { missing.emplace_back(name); });
  const std::string_view library_names[] = {kLifeSingleLibrary, kLifePairLibrary, kLifeHouseLibrary};
  libraries.AllReadable(library_names);
  if (!missing.empty()) platform::MsgBox(MissingLibraryMessage(missing));
  // Wraps the callback because it may be empty, and calling an empty one would throw.
  auto show = [&progress](int percent) {
    if (progress) progress(percent);
  };

  const WholeLifeFrame frame = BuildWholeLifeFrame(state.chart, state.preferences);
  ParagraphPrinter printer(state.files, kReportChannel, libraries);
  for (int paragraph : kIntroductionParagraphs) printer.Print(kLifeSingleLibrary, paragraph);

  LifeTransitTable table;
  EphemerisReader ephemeris(state.files);
  const long span = inputs->lastDay - inputs->firstDay;
  for (long t = inputs->firstDay; t <= inputs->lastDay; ++t) {
    show(static_cast<int>(kLastProgressOfTheWalk * (t - inputs->firstDay) / span));
    // The whole span was checked: every day is there.
    table.RecordDay(static_cast<int>(t - inputs->firstDay) + 1, ephemeris.Read(t).value_or(EphemerisDay{}), frame);
  }
  ephemeris.Close();

  WholeLifeText text(state, libraries, printer, frame, table, *inputs);
  // Runs downwards, the direction in which the paragraph formulas count upwards and TextProgress
  // rises from 40 to 80.
  for (int body = kLifeLastBody; body >= kLifeFirstBody; --body) {
    show(TextProgress(body));
    text.PrintBody(body);
  }
  printer.Print(kLifeHouseLibrary, kLifeClosingParagraph);
}

}  // namespace zephon
