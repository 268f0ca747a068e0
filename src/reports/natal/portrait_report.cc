/*
 * Composes a portrait by turning chart positions into paragraph numbers and sending them, in a
 * fixed order, to one NatalReportOutput. The job record supplies the name and program code, the
 * analysis supplies signs, houses and contacts, and the variant generator picks among
 * interchangeable paragraphs. The generator is seeded before the first draw, and missing libraries
 * are reported after the last paragraph.
 */
#include "reports/natal/portrait_report.h"

#include "common/chart_record.h"
#include "common/program_table.h"
#include "common/text_case.h"
#include "reports/natal/natal_analysis.h"
#include "reports/natal/natal_report_output.h"

namespace zephon {
namespace {

namespace point = report_point;

// The library named after the Sun's sign: the first eight letters of the sign's name.
std::string SunSignLibrary(int sun_sign) { return std::string(SignName(sun_sign).substr(0, 8)); }

// SOLUSEG holds two runs of twelve: the Sun's sign picks 1 to 12, the Moon's 13 to 24. A Moon in
// sign 3 gives 12 + 3 = 15. ASCENDEN has two fixed paragraphs first, so the signs start at 3.
void PrintOpening(NatalReportOutput& out, const NatalAnalysis& a, VariantGenerator& variants,
                  std::string_view name) {
  const int sun_sign = a.pointSigns[point::kSun];
  const int moon_sign = a.pointSigns[point::kMoon];
  const int ascendant_sign = a.cuspSigns[1];
  out.PrintLine("Ecco, " + TrimBlanks(name) + ",l'oroscopo che lei ha chiesto.");
  out.Print("PRESENT1", variants.ChooseVariant(10));
  out.Print("SOLUSEG", sun_sign);
  out.Print("ASCENDEN", 1);
  out.PrintLine();
  out.PrintLine("    LEI HA ASCENDENTE " + UpperCase1252(SignName(ascendant_sign)));
  out.Print("ASCENDEN", 2);
  out.Print("ASCENDEN", OffsetParagraph(2, ascendant_sign));
  out.PrintLine();
  out.PrintLine("    La  posizione della Luna al momento della sua nascita  e'  il");
  out.PrintLine("terzo elemento chiave del suo oroscopo. Nel caso suo questa  Luna");
  out.PrintLine("-  che governa la sua sensibilita' piu' profonda, il  suo  stesso");
  out.PrintLine("inconscio - quando lei nacque si trovava in " + std::string(SignName(moon_sign)) + ".");
  out.Print("SOLUSEG", OffsetParagraph(12, moon_sign));
}

// Houses use paragraphs 1 to 12 and signs 13 to 24, so a crowded fifth sign prints 17.
void PrintStelliums(NatalReportOutput& out, const NatalAnalysis& a) {
  for (int house = 1; house <= 12; ++house)
    if (a.planetsPerHouse[house] >= kStelliumSize) out.Print("casegnfo", house);
  for (int sign = 1; sign <= 12; ++sign)
    if (a.planetsPerSign[sign] >= kStelliumSize) out.Print("casegnfo", 12 + sign);
}

// The offsets follow the layout of each library. In solcase the Sun's houses are 1 to 12, the
// Moon's 13 to 24, 25 is fixed, Mars's signs are 26 to 37 and its houses 38 to 49. Mercury and
// Venus have a fixed paragraph, then signs from 2 and houses from 14.
void PrintPlanets(NatalReportOutput& out, const NatalAnalysis& a) {
  const auto& sign = a.pointSigns;
  const auto& house = a.pointHouses;
  out.Print("solcase", house[point::kSun]);
  out.Print("solcase", OffsetParagraph(12, house[point::kMoon]));
  out.Print("solcase", 25);
  out.Print("solcase", OffsetParagraph(25, sign[point::kMars]));
  out.Print("solcase", OffsetParagraph(37, house[point::kMars]));
  for (const auto& [library, planet] : {std::pair{"mercurio", point::kMercury}, {"venere", point::kVenus}}) {
    out.Print(library, 1);
    out.Print(library, OffsetParagraph(1, sign[planet]));
    out.Print(library, OffsetParagraph(13, house[planet]));
  }
  // Twelve house paragraphs per planet, which relies on consecutive point numbers from Jupiter to
  // Pluto: two places after Jupiter, house 3 gives 24 + 3 = 27.
  for (int planet = point::kJupiter; planet <= point::kPluto; ++planet)
    out.Print("giove", OffsetParagraph(12 * (planet - point::kJupiter), house[planet]));
}

void ComposePortrait(SystemState& state, NatalReportOutput& out) {
  VariantGenerator& variants = state.variants;
  // Has to precede the short form test below, because reading the record also sets programCode.
  const std::string record = ReadReportRecord(state);
  const NatalAnalysis a = AnalyseNatalChart(state.chart, state.preferences);

  PrintOpening(out, a, variants, FieldText(record, chart_record::kName));
  if (TraitsOf(state.job.programCode).shortForm) return;

  out.PrintLine();
  out.Print("intermez", variants.ChooseVariant(4));
  for (int contact : a.angleParagraphs) out.Print("cuspid", contact);
  PrintStelliums(out, a);
  out.Print("random2", variants.ChooseVariant(6));
  // Here the sign names the library and the Ascendant's sign is the paragraph, so a Sun sign of 0
  // skips the section.
  const int sun_sign = a.pointSigns[point::kSun];
  if (sun_sign != 0) out.Print(SunSignLibrary(sun_sign), a.cuspSigns[1]);
  PrintPlanets(out, a);
  out.Print("random4", variants.ChooseVariant(6));
  for (int paragraph : a.aspectParagraphs) out.Print("aspetti", paragraph);
  out.Print("finale", variants.ChooseVariant(6));
}

}  // namespace

void WritePortraitReport(SystemState& state) {
  state.variants.SeedFromClock();
  NatalReportOutput out(state, {.file_suffix = ".CHI"});
  ComposePortrait(state, out);
  out.TellMissingLibraries();
}

}  // namespace zephon
