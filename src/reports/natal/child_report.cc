/*
 * Prints a fixed sequence of library paragraphs chosen by signs, houses, angle contacts and
 * aspects. AnalyseNatalChart supplies the numbers, and the entry function turns them into requests
 * in reading order. Two helpers cover what a plain request cannot: the Moon passage written here,
 * and the Ascendant's paragraph in a library that depends on the Sun's sign.
 */
#include "reports/natal/child_report.h"

#include "reports/natal/natal_analysis.h"
#include "reports/natal/natal_report_output.h"

namespace zephon {
namespace {

namespace point = report_point;

// The library of the Sun's sign read through the Ascendant: "BBSO" and the sign's
// first two letters; Capricorno and Acquario have names of their own, since
// Capricorno's letters would repeat Cancro's.
std::string SunSignLibrary(int sun_sign) {
  if (sun_sign == 10) return "BBSOCP";
  if (sun_sign == 11) return "BBSOAC";
  return "BBSO" + std::string(SignName(sun_sign).substr(0, 2));
}

// The uneven blanks justify the full lines to 65 columns, so a changed word needs its line spaced
// again.
void PrintMoonPassage(NatalReportOutput& out, int moon_sign) {
  out.PrintLine("   La   collocazione  della Luna al momento della nascita del suo");
  out.PrintLine("bambino e' la terza variabile piu' importante, insieme al Sole ed");
  out.PrintLine("all'Ascendente.");
  out.PrintLine("   Essa  offre indicazioni preziose, non tanto sulla personalita'");
  out.PrintLine("manifesta  o  sul  comportamento, quanto sulla  sensibilita' piu'");
  out.PrintLine("profonda e sul rapporto con la figura materna.");
  out.PrintLine("   Nel caso in esame, al momento della nascita del  suo  bambino,");
  out.PrintLine("sappiamo  che l'Astro della notte era situato in " + std::string(SignName(moon_sign)) + ".");
  out.PrintLine();
}

// Each Sun-sign library holds the eleven Ascendant signs other than the Sun's own.
void PrintSunThroughAscendant(NatalReportOutput& out, int sun_sign, int ascendant_sign) {
  if (sun_sign == ascendant_sign) {
    out.Print("BIDEMSOA", 1);
  } else if (sun_sign != 0) {
    // Signs after the Sun's own move down by one to fill its gap: with the Sun in 5, Ascendant 3
    // reads paragraph 3 and Ascendant 8 reads 7.
    out.Print(SunSignLibrary(sun_sign), ascendant_sign - (sun_sign < ascendant_sign ? 1 : 0));
  }
}

}  // namespace

void WriteChildReport(SystemState& state) {
  NatalReportOutput out(state, {.file_suffix = ".12"});
  ReadReportRecord(state);
  const NatalAnalysis a = AnalyseNatalChart(state.chart, state.preferences, {.houseShift = true});
  const auto& sign = a.pointSigns;
  const auto& house = a.pointHouses;
  const int ascendant_sign = a.cuspSigns[1];

  out.Print("bpremes", 1);
  out.Print("BSEGSO1", sign[point::kSun]);
  out.Print("BSEGASC", 1);
  out.Print("BSEGASC", OffsetParagraph(1, ascendant_sign));
  PrintMoonPassage(out, sign[point::kMoon]);
  out.Print("BSEGLUN", sign[point::kMoon]);
  out.Print("BPIANANG", 1);
  // Paragraph 1 is the introduction, so contact numbers are shifted by one.
  for (int contact : a.angleParagraphs) out.Print("BPIANANG", contact + 1);
  for (int h = 1; h <= 12; ++h)
    if (a.planetsPerHouse[h] >= kStelliumSize) out.Print("BCASAFOR", h);
  // Crowded signs use paragraphs 13 to 24 of their library, while crowded houses above use 1 to 12
  // of theirs.
  for (int s = 1; s <= 12; ++s)
    if (a.planetsPerSign[s] >= kStelliumSize) out.Print("bsegnfor", 12 + s);
  // This draw and the one for BFINE share one generator, so their order affects which variants
  // come out.
  out.Print("BINTERM", state.variants.ChooseVariant(4));
  PrintSunThroughAscendant(out, sign[point::kSun], ascendant_sign);
  out.Print("BSOCASA", house[point::kSun]);
  out.Print("BLUCASA", house[point::kMoon]);
  // Mars's sign is offset by 1, past the opening paragraph, and its house by 13, past the twelve
  // signs as well.
  out.Print("BMACASA", 1);
  out.Print("BMACASA", OffsetParagraph(1, sign[point::kMars]));
  out.Print("BMACASA", OffsetParagraph(13, house[point::kMars]));
  out.Print("BINTASP", 1);
  for (int paragraph : a.aspectParagraphs) out.Print("aspetti", paragraph);
  out.Print("BFINE", state.variants.ChooseVariant(3));
  out.TellMissingLibraries();
}

}  // namespace zephon
