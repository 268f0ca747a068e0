// The arithmetic of the couple comparison: the separation of a point of one partner's
// chart from a point of the other's, the two aspect tests (the printed table's and the
// one of the score and the paragraphs), and the compatibility score that program 7
// prints at the end of its report.
//
// Orbs and weights come from the couple preferences (common/couple_preference_record.h).
// The score's conjunction, square and opposition orbs come in two widths, each from its
// own orb o: tight = o below 2, else 2; wide = o below 10, else 10. An orb of -1
// ("N") gives -1 for both, which no separation meets.
#pragma once

#include <string_view>

#include "common/chart_state.h"
#include "common/couple_preference_record.h"

namespace zephon {

class NatalReportOutput;

// The separation in whole degrees, 0 to 190: the fraction of |a - b| dropped, then
// folded to 360 minus itself only above 190, so one just short of an opposition seen
// across 0 degrees (185) stays above 180.
int CoupleSeparation(double a_deg, double b_deg);

// The aspect families of the score and of the couple's paragraphs.
enum class AspectFamily {
  None = 0,
  Conjunction = 1,
  Harmonious = 2,  // semisextile, sextile, trine
  Square = 3,      // semisquare, square
  Opposition = 4,  // sesquiquadrate, opposition
};

// Sun, Moon and Ascendant of one partner, degrees.
struct SunMoonAscendant {
  double sun_deg = 0;
  double moon_deg = 0;
  double ascendant_deg = 0;
};

// The score state of one couple report.
struct CoupleScore {
  CouplePreferenceRecord preferences;
  double tightConjunctionOrb = 0, wideConjunctionOrb = 0;
  double tightSquareOrb = 0, wideSquareOrb = 0;
  double tightOppositionOrb = 0, wideOppositionOrb = 0;
  double coupleScore = 0;   // the weights added as stored
  int unaspectedPairs = 0;  // of the nine Sun, Moon and Ascendant pairs
  bool sunTensionFound = false;
};

CoupleScore StartCoupleScore(const CouplePreferenceRecord& preferences);

// The table's test: "Congiunto", "Semisest", "Semiquad", "Sestile", "Quadrato",
// "Trigono", "Sesquiquad", "Quinconce" or "Opposto", tried in this order, each within
// its orb (both ends included); empty when none matches.
std::string_view NameCrossAspect(const CoupleScore& score, int separation_deg);

// The test of the score and the paragraphs: the same aspects in the same order without
// the quincunx, which is thus no aspect here.
AspectFamily FindAspectFamily(const CoupleScore& score, int separation_deg);

// The nine pairs of the first partner's Sun, Moon, Ascendant with the second's: the
// Sun-Moon conjunctions (tight, else wide), the tensions between the Suns (tight, else
// wide; these also block the destiny signs), and every other aspect. Returns the pairs
// without any aspect.
int ScoreSunMoonAscPairs(CoupleScore& score, const SunMoonAscendant& first, const SunMoonAscendant& second);

// For a pair in aspect: the Venus-Mars weight when one point is Venus and the other Mars.
void ScoreVenusMarsAspect(CoupleScore& score, AspectPoint first_partner_point, AspectPoint second_partner_point);

// The destiny-signs weight when both Suns (signs 1-12) are cardinal, or fixed, or
// mutable, unless a tension between the Suns was scored.
void ScoreDestinySigns(CoupleScore& score, int first_sun_sign, int second_sun_sign);

// The closing lines: both names, and the score in points.
void PrintCoupleScore(NatalReportOutput& out, const CoupleScore& score, std::string_view first_name,
                      std::string_view second_name);

}  // namespace zephon
