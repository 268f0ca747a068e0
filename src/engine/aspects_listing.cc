/*
 * Compares each chart point with the points after it, names the aspect their separation forms, and
 * prints the entries in pairs. ListAspects measures and folds the separation, ClassifyAspect picks
 * a row of the aspect table, and AppendAspectEntry turns that row into fixed-width text. The line
 * being filled belongs to one first point, while the count of half lines passes from one point to
 * the next.
 */
#include "engine/aspects_listing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/italian_names.h"
#include "common/number_text.h"

namespace zephon {
namespace {

struct AspectKind {
  double angle_deg;
  int orbIndex;  // into aspectOrbs
  const char* name;
};

// The opposition is tried before the quincunx.
constexpr AspectKind kAspects[9] = {
    {0, 1, "Congiunto"}, {30, 2, "Semisest"},   {45, 3, "Semiquad"}, {60, 4, "Sestile"},   {90, 5, "Quadrato"},
    {120, 6, "Trigono"}, {135, 7, "Sesquiquad"}, {180, 9, "Opposto"}, {150, 8, "Quinconce"},
};
constexpr int kOpposition = 7;

bool IsAnglePosition(int position) { return IsAngle(AspectPointAt(position)); }

void AppendPaddedOrCut(std::string& line, std::string_view text, std::size_t width) {
  const std::size_t kept = std::min(text.size(), width);
  line.append(text.substr(0, kept));
  line.append(width - kept, ' ');
}

// "**", the aspect's name, "con ", the partner's name and the first four characters of
// the separation's number text, "Gradi**": 40 characters.
void AppendAspectEntry(std::string& line, int aspect, int partner, double separation) {
  line.append("**");
  AppendPaddedOrCut(line, kAspects[aspect].name, 11);
  line.append("con ");
  AppendPaddedOrCut(line, AspectPointName(AspectPointAt(partner)), 12);
  AppendPaddedOrCut(line, NumberText(separation), 4);
  line.append("Gradi**");
}

}  // namespace

std::optional<int> ClassifyAspect(double d, int i, int j, const Preferences& preferences) {
  for (int a = 0; a < 9; ++a) {
    const double orb = preferences.aspectOrbs[kAspects[a].orbIndex];
    // An orb of zero switches the aspect off, even for an exact separation.
    if (orb <= 0) continue;
    // The first row that fits wins, so the table's order settles overlapping orbs: with orbs of 8
    // for both, 37.5 is a semisextile (22 to 38), not a semisquare (37 to 53).
    const bool within = a == 0 ? d <= orb : (kAspects[a].angle_deg - orb <= d && d <= kAspects[a].angle_deg + orb);
    if (!within) continue;
    // Ends the search instead of trying the next row, so an angle's separation within the
    // opposition's orb is not listed as a quincunx either.
    if (a == kOpposition && (IsAnglePosition(i) || IsAnglePosition(j))) return std::nullopt;
    return a;
  }
  return std::nullopt;
}

void ListAspects(const OutputChannel& listing, const ChartState& chart, const Preferences& preferences) {
  if (!listing.enabled()) return;  // the listing is the only thing this part makes
  const bool no_angles = chart.timeUnknown == 1;
  listing.Lines(2);
  listing.Line("Aspetti");
  listing.Line();
  double half_lines = 0;
  for (int i = 1; i <= 12; ++i) {
    if (no_angles && IsAnglePosition(i)) continue;
    listing.Line(std::string(AspectPointName(AspectPointAt(i))) + ":");
    listing.Line();
    std::string line;
    int on_line = 0;
    for (int j = i + 1; j <= 13; ++j) {
      const bool skipped = (no_angles && IsAnglePosition(j)) ||
                           (AspectPointAt(i) == AspectPoint::Ascendant && AspectPointAt(j) == AspectPoint::Midheaven);
      if (!skipped) {
        double d = std::fabs(chart.Longitude(AspectPointAt(i)) - chart.Longitude(AspectPointAt(j)));
        if (d > 190) d = 360 - d;
        if (const std::optional<int> aspect = ClassifyAspect(d, i, j, preferences)) {
          AppendAspectEntry(line, *aspect, j, d);
          half_lines += 0.5;
          if (++on_line == 2) {
            on_line = 0;
            listing.Line(line);
            line.clear();
          }
        }
      }
      // Stands outside the skip test because point 13 may itself be skipped. An odd entry left
      // from an earlier point would otherwise be lost with the line.
      if (j == 13 && !line.empty()) {
        on_line = 0;
        listing.Line(line);
        line.clear();
      }
    }
    listing.Line();
    // An odd number of entries leaves a half and earns one more blank line. The count is then
    // rounded up to whole lines, so the next point's test depends on its own entries alone: three
    // entries give 1.5, a blank line, then 2.
    if (half_lines != std::floor(half_lines)) listing.Line();
    half_lines = std::trunc(half_lines + 0.5);
  }
}

}  // namespace zephon
