/*
 * Compares the charts of two partners and prints the result. WriteCoupleReport gathers names,
 * charts and preferences first, and gives up before printing when charts or preferences cannot be
 * had. One CoupleScore then travels through the run: the table only reads its orbs, while the
 * interpretation adds points to it between paragraphs and prints the total last. The order of
 * those steps matters, because a later scoring step reads what an earlier one found. Charts are
 * indexed by AspectPoint position, from 1.
 */
#include "reports/natal/couple_report.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/chart_exchange_set.h"
#include "common/chart_record.h"
#include "common/couple_preference_record.h"
#include "common/italian_names.h"
#include "common/number_text.h"
#include "common/program_table.h"
#include "common/text_case.h"
#include "platform/dialogs.h"
#include "reports/natal/couple_heading.h"
#include "reports/natal/couple_score.h"
#include "reports/natal/natal_analysis.h"
#include "reports/natal/natal_report_output.h"

namespace zephon {
namespace {

using P = AspectPoint;

// Up to 3 degrees from an angle either side, up to 9 before it.
constexpr double kAngularEitherSide_deg = 3;
constexpr double kAngularBefore_deg = 9;

// The cross-aspect table writes the node with a small "lunare", unlike the listing.
std::string_view PointName(AspectPoint point) {
  return point == P::Node ? std::string_view("Nodo lunare") : AspectPointName(point);
}

double At(const CoupleChart& chart, AspectPoint point) { return chart[static_cast<std::size_t>(PositionOf(point))]; }

// The three signs are derived from chart by MakePartner and must be set again if chart changes.
struct Partner {
  std::string name;
  CoupleChart chart{};
  int sunSign = 0, moonSign = 0, venusSign = 0;
};

CoupleChart ChartOfBlock(const ExchangeBlock& block) {
  CoupleChart chart{};
  for (int position = 1; position <= kAspectPointCount; ++position) {
    // The block follows the listing's numbering of points, so each AspectPoint is translated
    // first; its array counts from 0, hence the - 1.
    const ListingPoint in_file = ListingPointOf(AspectPointAt(position));
    chart[static_cast<std::size_t>(position)] = block.longitudes[static_cast<std::size_t>(PositionOf(in_file) - 1)];
  }
  return chart;
}

// The pair's two charts as the engine wrote them; the operator told when "grafo"
// lacks them.
std::optional<std::array<CoupleChart, 2>> ReadCoupleCharts(SystemState& state) {
  const ExchangeFile file = ReadExchangeBlocks(state.files);
  if (file.blocks.size() < 2) {
    // Two causes, two messages: a file that was read but holds too few blocks, or the error met in
    // reading it.
    platform::MsgBox(file.ok() ? ExchangeBlockCountMessage(static_cast<int>(file.blocks.size()), 2, 2) : file.error);
    return std::nullopt;
  }
  // The first block belongs to the first partner, and blocks after the second are not used.
  return std::array<CoupleChart, 2>{ChartOfBlock(file.blocks[0]), ChartOfBlock(file.blocks[1])};
}

// Besides returning the name, this stores the record's program code in the job. The second partner
// is read last, so a readable second record settles the code that later decides whether the
// interpretation is printed. A record that cannot be read gives an empty name and leaves the code
// as it was.
std::string PartnerName(SystemState& state, int record_number) {
  const std::optional<std::string> record = ReadChartRecord(state.files, record_number);
  if (!record) return {};
  state.job.programCode = static_cast<int>(FieldNumber(*record, chart_record::kProgramCode));
  return TrimTrailingBlanks(FieldText(*record, chart_record::kName));
}

void PrintCrossAspectTable(NatalReportOutput& out, const CoupleScore& score, const Partner& first,
                           const Partner& second) {
  out.PrintLine("*Aspetti comparati*");
  out.PrintLine();
  out.PrintLine(first.name + "/" + second.name);
  out.PrintLine();
  out.PrintLine();
  for (int i = 1; i <= kAspectPointCount; ++i) {
    out.PrintLine();
    out.PrintLine(std::string(PointName(AspectPointAt(i))) + ":");
    out.PrintLine();
    std::string line;
    int entries = 0;
    for (int j = 1; j <= kAspectPointCount; ++j) {
      const int w = CoupleSeparation(first.chart[static_cast<std::size_t>(i)], second.chart[static_cast<std::size_t>(j)]);
      const std::string_view aspect = NameCrossAspect(score, w);
      if (aspect.empty()) continue;
      // An entry is 40 columns wide (2 + 11 + 4 + 12 + 4 + 7), so the two on a line fill 80.
      line += "**" + PadOrCut(aspect, 11) + "con " + PadOrCut(PointName(AspectPointAt(j)), 12) +
              PadOrCut(NumberText(w), 4) + "gradi**";
      if (++entries % 2 == 0) {
        out.PrintLine(line);
        line.clear();
      }
    }
    // An odd number of entries leaves one waiting here.
    if (!line.empty()) out.PrintLine(line);
  }
}

void PrintPartnerBlock(NatalReportOutput& out, const Partner& partner) {
  out.PrintLine("   " + UpperCase1252(partner.name));
  out.PrintLine("   SOLE in " + std::string(SignName(partner.sunSign)));
  out.PrintLine("   LUNA in " + std::string(SignName(partner.moonSign)));
  out.PrintLine("   VENERE in " + std::string(SignName(partner.venusSign)));
  out.PrintLine();
}

// A sign both partners share is read once: the second request prints nothing.
void PrintSignParagraphs(NatalReportOutput& out, const Partner& first, const Partner& second) {
  for (const Partner* partner : {&first, &second}) {
    out.Print("soleasci", partner->sunSign);
    out.Print("lunaasci", partner->moonSign);
    out.Print("veneasci", partner->venusSign);
  }
}

// Both Suns in one element: water 1, air 2, fire 3, earth 4; 0 when the elements differ.
int ElementParagraph(int first_sun_sign, int second_sun_sign) {
  constexpr int kByElement[] = {3, 4, 2, 1};  // fire, earth, air, water: signs 1, 2, 3, 4 and every fourth after
  // Signs below 1 are refused before the remainders are used: two zeros would agree and index the
  // table at -1. Signs 5 and 9 both leave 0, so the result is 3, fire.
  if (first_sun_sign < 1 || second_sun_sign < 1 || (first_sun_sign - 1) % 4 != (second_sun_sign - 1) % 4) return 0;
  return kByElement[(first_sun_sign - 1) % 4];
}

// A planet is printed when it is angular in both charts. The introduction waits for the first such
// planet; the closing paragraph is printed whether or not one was found.
void PrintAngularPlanets(NatalReportOutput& out, const Partner& first, const Partner& second) {
  const std::array<bool, 11> first_marks = AngularPlanets(first.chart);
  const std::array<bool, 11> second_marks = AngularPlanets(second.chart);
  bool introduced = false;
  for (int planet = 1; planet <= kPlanets; ++planet) {
    if (!first_marks[static_cast<std::size_t>(planet)] || !second_marks[static_cast<std::size_t>(planet)]) continue;
    if (!introduced) out.Print("inter2as", 1);
    introduced = true;
    out.Print("duasasci", planet);
  }
  out.Print("inter4as", 1);
}

SunMoonAscendant SunMoonAscendantOf(const CoupleChart& chart) {
  return {At(chart, P::Sun), At(chart, P::Moon), At(chart, P::Ascendant)};
}

// The heading of an aspect paragraph: its lines in capitals give way to the two points
// and their aspect family.
std::function<void(int, std::string&)> HeadingFor(AspectPoint first, AspectPoint second, AspectFamily family) {
  const std::string heading = CoupleAspectHeading(first, second, family);
  // The heading is captured by value, because the returned function is called after this one has
  // ended.
  return [heading](int, std::string& line) {
    // A blank line equals its own capitals, so without this test the spacing lines would also turn
    // into headings.
    const bool blank = line.find_first_not_of(' ') == std::string::npos;
    if (!blank && UpperCase1252(line) == line) line = heading;
  };
}

// The points with aspect paragraphs: Sun to Ascendant, Jupiter and Saturn.
bool HasAspectParagraphs(AspectPoint point) {
  return point != P::Midheaven && PositionOf(point) <= PositionOf(P::Saturn);
}

void PrintAspectParagraphs(NatalReportOutput& out, CoupleScore& score, const Partner& first, const Partner& second) {
  for (int l = 1; l <= kAspectPointCount; ++l) {
    for (int e = 1; e <= kAspectPointCount; ++e) {
      const AspectFamily family =
          FindAspectFamily(score, CoupleSeparation(first.chart[static_cast<std::size_t>(l)], second.chart[static_cast<std::size_t>(e)]));
      if (family == AspectFamily::None) continue;
      const AspectPoint first_point = AspectPointAt(l), second_point = AspectPointAt(e);
      ScoreVenusMarsAspect(score, first_point, second_point);
      if (!HasAspectParagraphs(first_point) || !HasAspectParagraphs(second_point)) continue;
      // Four paragraphs stand for each second point, in family order: second point 2 with family 3
      // asks for 4 + 3 = 7. Positions are not closed up, so a skipped point still keeps its four
      // numbers.
      out.PrintRewriting(CoupleAspectLibrary(first_point), 4 * (e - 1) + static_cast<int>(family),
                         HeadingFor(first_point, second_point, family));
    }
  }
}

void PrintInterpretation(NatalReportOutput& out, CoupleScore& score, const Partner& first, const Partner& second) {
  out.PrintLine("   INTRODUZIONE");
  out.PrintLine("Gentili amici, " + first.name + " e " + second.name);
  out.Print("introdas", 1);
  out.Print("inter1as", 1);
  PrintPartnerBlock(out, first);
  PrintPartnerBlock(out, second);
  PrintSignParagraphs(out, first, second);
  out.Print("inter3as", 1);
  if (const int element = ElementParagraph(first.sunSign, second.sunSign)) out.Print("trasasci", element);
  PrintAngularPlanets(out, first, second);
  // The call is needed for its scoring even when no paragraph follows. A result of 9 means that
  // none of the three by three pairs holds an aspect.
  if (ScoreSunMoonAscPairs(score, SunMoonAscendantOf(first.chart), SunMoonAscendantOf(second.chart)) == 9)
    out.Print("slanosas", 1);
  PrintAspectParagraphs(out, score, first, second);
  out.Print("FINALE", 1);
  if (const std::optional<std::string> stop = out.StopLine()) out.PrintLine(*stop);
  out.Print("quantita", 1);
  // Must follow ScoreSunMoonAscPairs, which records the tension between the Suns that is tested
  // here; PrintCoupleScore comes after all scoring.
  ScoreDestinySigns(score, first.sunSign, second.sunSign);
  PrintCoupleScore(out, score, first.name, second.name);
}

Partner MakePartner(std::string name, const CoupleChart& chart) {
  Partner partner{std::move(name), chart};
  partner.sunSign = SignOfLongitude(At(chart, P::Sun));
  partner.moonSign = SignOfLongitude(At(chart, P::Moon));
  partner.venusSign = SignOfLongitude(At(chart, P::Venus));
  return partner;
}

}  // namespace

std::array<bool, 11> AngularPlanets(const CoupleChart& chart) {
  std::array<bool, 11> marked{};
  double ascendant = At(chart, P::Ascendant), midheaven = At(chart, P::Midheaven);
  const auto distance = [](double angle, double planet) {
    const double d = std::fabs(angle - planet);
    return d > 180 ? 360 - d : d;
  };
  // The planet stands before the angle in the order of the signs.
  const auto before = [](double angle, double planet) {
    // A planet at 355 and an angle at 2 give -353, then 7: before. A planet at 10 gives -8, then
    // 352: after.
    double d = angle - planet;
    if (d < 0) d += 360;
    return d < 180;
  };
  const auto near = [&](double angle, double planet) {
    // So a planet 6 degrees before the angle counts, and one 6 degrees after it does not.
    const double d = distance(angle, planet);
    return d <= kAngularEitherSide_deg || (d <= kAngularBefore_deg && before(angle, planet));
  };
  // The second pass runs only when the first marks nothing, and works on the opposite points.
  for (int pass = 1; pass <= 2; ++pass) {
    bool any = false;
    for (int planet = 1; planet <= kPlanets; ++planet) {
      const double longitude = At(chart, kPlanetOrder[static_cast<std::size_t>(planet - 1)]);
      if (near(ascendant, longitude) || near(midheaven, longitude)) marked[static_cast<std::size_t>(planet)] = any = true;
    }
    if (any) break;
    // No planet on the Ascendant or the Midheaven: the Descendant and the Lower Heaven.
    for (double* angle : {&ascendant, &midheaven}) {
      *angle += 180;
      if (*angle >= 360) *angle -= 360;
    }
  }
  return marked;
}

void WriteCoupleReport(SystemState& state) {
  // The partners stand in neighbouring records, with the second one current.
  const int second_record = state.job.currentRecord;
  std::string first_name = PartnerName(state, second_record - 1);
  std::string second_name = PartnerName(state, second_record);
  const std::optional<std::array<CoupleChart, 2>> charts = ReadCoupleCharts(state);
  if (!charts) return;
  const std::optional<CouplePreferenceRecord> preferences = LoadCouplePreferences();
  if (!preferences) {
    platform::MsgBox(MissingCouplePreferencesMessage());
    return;
  }
  const Partner first = MakePartner(std::move(first_name), (*charts)[0]);
  const Partner second = MakePartner(std::move(second_name), (*charts)[1]);
  CoupleScore score = StartCoupleScore(*preferences);

  NatalReportOutput out(state, {.file_suffix = ".cop",
                                .empty_line_after_request = true,
                                .paragraph_zero_finds_library = true});
  PrintCrossAspectTable(out, score, first, second);
  for (int k = 0; k < 3; ++k) out.PrintLine();
  // The short form ends with the table; no points are scored then.
  if (!TraitsOf(state.job.programCode).shortForm) PrintInterpretation(out, score, first, second);
  out.TellMissingLibraries();
}

}  // namespace zephon
