#include "reports/natal/medical_report.h"

#include <string_view>
#include <vector>

#include "reports/natal/natal_analysis.h"
#include "reports/natal/natal_report_output.h"

namespace zephon {
namespace {

namespace point = report_point;

constexpr std::string_view kSameSignLibrary = "AME1SOAS.MED";

// The library of the Ascendant's sign, eight characters before the extension:
// "AME1SOAS.MED" .. "AME9SOAS.MED", "AME10SOA.MED" .. "AME12SOA.MED".
std::string AscendantLibrary(int ascendant_sign) {
  return "AME" + std::to_string(ascendant_sign) + (ascendant_sign <= 9 ? "SOAS.MED" : "SOA.MED");
}

void PrintSunAndAscendant(NatalReportOutput& out, int sun_sign, int ascendant_sign) {
  if (ascendant_sign != 0) out.Print(AscendantLibrary(ascendant_sign), sun_sign);
  // The same-sign reading is paragraph 1 of Ariete's own library: with both in Ariete
  // it has just been printed, and is not printed again.
  if (sun_sign == ascendant_sign) out.Print(kSameSignLibrary, 1);
}

// The libraries' line width: every full line of a paragraph is justified to it.
constexpr std::size_t kLibraryLineWidth = 65;

// The words spread over the line width like the libraries' own lines, the blanks left
// over going one each to the first gaps.
std::string JustifiedLine(const std::vector<std::string_view>& words) {
  std::size_t letters = 0;
  for (std::string_view word : words) letters += word.size();
  const std::size_t gaps = words.size() - 1;
  const std::size_t blanks = kLibraryLineWidth > letters + gaps ? kLibraryLineWidth - letters : gaps;
  std::string line(words.front());
  for (std::size_t gap = 0; gap < gaps; ++gap) {
    line.append(blanks / gaps + (gap < blanks % gaps ? 1 : 0), ' ');
    line += words[gap + 1];
  }
  return line;
}

// Paragraph 13 of "AMEPIASE.MED" introduces Mars; its fourteenth line is composed from
// the sign of Mars, counted within the paragraph, and justified like its neighbours.
void PrintMars(NatalReportOutput& out, int mars_sign) {
  const std::string mars_line =
      JustifiedLine({"situato", "in", SignName(mars_sign), "colora", "la", "sua", "aggressivita'", "in", "modo"});
  out.PrintRewriting("AMEPIASE.MED", 13, [&mars_line](int line_in_paragraph, std::string& line) {
    if (line_in_paragraph == 14) line = mars_line;
  });
}

// The Sun in the sixth house, a stellium there, or both; true when either holds.
bool PrintSixthHouseLines(NatalReportOutput& out, const NatalAnalysis& a) {
  const bool sun = a.pointHouses[point::kSun] == 6;
  const bool stellium = a.planetsPerHouse[6] >= kStelliumSize;
  if (sun) {
    out.PrintLine();
    out.PrintLine("SOLE IN SESTA CASA ");
    if (stellium) out.PrintLine("E STELLIUM IN SESTA CASA");
    if (!stellium) out.PrintLine();
  } else if (stellium) {
    out.PrintLine();
    out.PrintLine("STELLIUM IN SESTA CASA");
  }
  return sun || stellium;
}

void PrintPlanetsInSixthAndTwelfth(NatalReportOutput& out, const NatalAnalysis& a) {
  for (int planet = point::kMoon; planet <= kPlanets; ++planet)
    if (a.pointHouses[planet] == 6) out.Print("AMEDCASE.MED", planet - 1);
  for (int planet = point::kSun; planet <= kPlanets; ++planet)
    if (a.pointHouses[planet] == 12) out.Print("AMEDCASE.MED", planet + 9);
}

// The Sun's conjunctions with the Moon, Mercury and Venus have a library of their own.
void PrintAspects(NatalReportOutput& out, const NatalAnalysis& a) {
  for (std::size_t i = 0; i < a.aspectParagraphs.size(); ++i) {
    const NatalAspectPair& pair = a.aspectPairs[i];
    const bool sun_conjunction = pair.aspect == Aspect::Conjunction && pair.first == 1 && pair.second <= 4;
    if (sun_conjunction) {
      out.Print("AMECON.MED", pair.second - 1);
    } else {
      out.Print("AMEASP.MED", a.aspectParagraphs[i]);
    }
  }
}

}  // namespace

void WriteMedicalReport(SystemState& state) {
  NatalReportOutput out(state, {});
  ReadReportRecord(state);
  const NatalAnalysis a = AnalyseNatalChart(state.chart, state.preferences, {.houseShift = true});
  const auto& sign = a.pointSigns;

  out.Print("PREMEDIC.MED", 1);
  PrintSunAndAscendant(out, sign[point::kSun], a.cuspSigns[1]);
  out.Print("AMESOSE.MED", 1);
  out.Print("AMESOSE.MED", OffsetParagraph(1, sign[point::kSun]));
  out.Print("AMESOSE.MED", OffsetParagraph(13, sign[point::kMoon]));
  out.Print("AMEPIASE.MED", sign[point::kVenus]);
  PrintMars(out, sign[point::kMars]);
  out.Print("AMEPIASE.MED", OffsetParagraph(13, sign[point::kMars]));
  out.Print("AMEPIASE.MED", OffsetParagraph(25, sign[point::kJupiter]));
  if (PrintSixthHouseLines(out, a)) out.Print("6CASA.MED", 1);
  const bool cusps_share_sign = a.cuspSigns[6] == a.cuspSigns[7];
  out.Print(cusps_share_sign ? "AMEDSEGN.MED" : "AMESEGN2.MED", a.cuspSigns[6]);
  PrintPlanetsInSixthAndTwelfth(out, a);
  PrintAspects(out, a);
  for (int contact : a.angleParagraphs) out.Print("AMEDDOMI.MED", PlanetOfAngleContact(contact));
  out.TellMissingLibraries();
}

}  // namespace zephon
