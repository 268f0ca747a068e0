/*
 * Measures separations between two charts in whole degrees, matches them against the preference
 * orbs and adds up the compatibility points. StartCoupleScore must come first, since it stores the
 * preferences and derives the capped orbs that later steps read from the CoupleScore. Naming an
 * aspect and finding its family share one search of the aspect table and differ in whether the
 * quincunx takes part. The scoring functions add weights to the same total; ScoreSunMoonAscPairs
 * also leaves the flag that ScoreDestinySigns tests.
 */
#include "reports/natal/couple_score.h"

#include <cmath>
#include <string>
#include <tuple>

#include "common/number_text.h"
#include "reports/natal/natal_report_output.h"

namespace zephon {
namespace {

constexpr int kCoupleFoldAbove_deg = 190;
constexpr double kTightOrbLimit_deg = 2;
constexpr double kWideOrbLimit_deg = 10;

struct CrossAspect {
  std::string_view name;
  int orb;  // its orb's number in the preferences, 1-9
  double angle_deg;
  AspectFamily family;  // None for the quincunx
};

// Growing angle is also the order of search, so overlapping orbs favour the smaller angle: 52
// degrees with orbs of 8 is Semiquad, not Sestile.
constexpr CrossAspect kCrossAspects[] = {
    {"Congiunto", 1, 0, AspectFamily::Conjunction},   {"Semisest", 2, 30, AspectFamily::Harmonious},
    {"Semiquad", 3, 45, AspectFamily::Square},        {"Sestile", 4, 60, AspectFamily::Harmonious},
    {"Quadrato", 5, 90, AspectFamily::Square},        {"Trigono", 6, 120, AspectFamily::Harmonious},
    {"Sesquiquad", 7, 135, AspectFamily::Opposition}, {"Quinconce", 8, 150, AspectFamily::None},
    {"Opposto", 9, 180, AspectFamily::Opposition},
};

bool Within(int separation_deg, double angle_deg, double orb_deg) {
  return angle_deg - orb_deg <= separation_deg && separation_deg <= angle_deg + orb_deg;
}

// The first aspect whose orb holds the separation; the quincunx only for the table.
const CrossAspect* FirstCrossAspect(const CoupleScore& score, int separation_deg, bool with_quincunx) {
  for (const CrossAspect& aspect : kCrossAspects) {
    if (aspect.family == AspectFamily::None && !with_quincunx) continue;
    const double orb = score.preferences.Orb(aspect.orb);
    // An orb of 0 admits the exact angle; a negative one switches the aspect off.
    if (orb >= 0 && Within(separation_deg, aspect.angle_deg, orb)) return &aspect;
  }
  return nullptr;
}

// A preference orb of 8 gives 2 here and 8 in Wide; one of 12 gives 2 and 10. Tight therefore
// never exceeds Wide.
double Tight(double orb) { return orb < kTightOrbLimit_deg ? orb : kTightOrbLimit_deg; }
double Wide(double orb) { return orb < kWideOrbLimit_deg ? orb : kWideOrbLimit_deg; }

void Add(CoupleScore& score, CoupleWeight weight) { score.coupleScore += score.preferences.Weight(weight); }

enum class Body { Sun, Moon, Ascendant };

double LongitudeOf(const SunMoonAscendant& points, Body body) {
  switch (body) {
    case Body::Sun: return points.sun_deg;
    case Body::Moon: return points.moon_deg;
    case Body::Ascendant: return points.ascendant_deg;
  }
  return 0;
}

// One of the nine pairs: what it earns, and whether it holds any aspect.
void ScorePair(CoupleScore& score, Body first, Body second, int w) {
  const bool sun_moon = (first == Body::Sun && second == Body::Moon) || (first == Body::Moon && second == Body::Sun);
  const bool sun_sun = first == Body::Sun && second == Body::Sun;
  bool conjunction_scored = false;
  // The tight band lies inside the wide one and must be tested first. w is never negative, so the
  // upper bound is enough.
  if (sun_moon && w <= score.tightConjunctionOrb) {
    Add(score, CoupleWeight::SunMoonTightConjunction);
    conjunction_scored = true;
  } else if (sun_moon && w <= score.wideConjunctionOrb) {
    Add(score, CoupleWeight::SunMoonConjunction);
    conjunction_scored = true;
  }
  bool tension_scored = false;
  if (sun_sun) {
    // With the wide orb capped at 10, the bands reach at most 80 to 100 and 170 to 190. They
    // cannot overlap, so a pair of Suns earns at most one tension weight.
    for (const auto& [angle, tight, wide] : {std::tuple{90.0, score.tightSquareOrb, score.wideSquareOrb},
                                             std::tuple{180.0, score.tightOppositionOrb, score.wideOppositionOrb}}) {
      if (Within(w, angle, tight)) {
        Add(score, CoupleWeight::SunSunTightTension);
        tension_scored = true;
      } else if (!tension_scored && Within(w, angle, wide)) {
        Add(score, CoupleWeight::SunSunTension);
        tension_scored = true;
      }
    }
    score.sunTensionFound = score.sunTensionFound || tension_scored;
  }
  // The general weight is for aspects not already paid above: with a conjunction orb of 12, Sun
  // and Moon at 11 degrees miss the capped band but still earn it.
  if (FindAspectFamily(score, w) == AspectFamily::None) {
    ++score.unaspectedPairs;
  } else if (!conjunction_scored && !tension_scored) {
    Add(score, CoupleWeight::SunMoonAscAspect);
  }
}

}  // namespace

int CoupleSeparation(double a_deg, double b_deg) {
  // The fraction is dropped before orbs are applied: 92.9 counts as 92 and passes a square orb of
  // 2, while 87.9 counts as 87 and fails. A difference of 185 stays, 191 becomes 169.
  int w = static_cast<int>(std::trunc(std::fabs(a_deg - b_deg)));
  if (w > kCoupleFoldAbove_deg) w = 360 - w;
  return w;
}

CoupleScore StartCoupleScore(const CouplePreferenceRecord& preferences) {
  CoupleScore score;
  score.preferences = preferences;
  score.tightConjunctionOrb = Tight(preferences.Orb(1));
  score.wideConjunctionOrb = Wide(preferences.Orb(1));
  score.tightSquareOrb = Tight(preferences.Orb(5));
  score.wideSquareOrb = Wide(preferences.Orb(5));
  score.tightOppositionOrb = Tight(preferences.Orb(9));
  score.wideOppositionOrb = Wide(preferences.Orb(9));
  return score;
}

std::string_view NameCrossAspect(const CoupleScore& score, int separation_deg) {
  const CrossAspect* aspect = FirstCrossAspect(score, separation_deg, true);
  return aspect ? aspect->name : std::string_view();
}

// Can differ from NameCrossAspect where bands overlap: at 165 degrees, with orbs of 15 for both,
// the table says Quinconce while this skips the quincunx and returns Opposition.
AspectFamily FindAspectFamily(const CoupleScore& score, int separation_deg) {
  const CrossAspect* aspect = FirstCrossAspect(score, separation_deg, false);
  return aspect ? aspect->family : AspectFamily::None;
}

int ScoreSunMoonAscPairs(CoupleScore& score, const SunMoonAscendant& first, const SunMoonAscendant& second) {
  constexpr Body kBodies[] = {Body::Sun, Body::Moon, Body::Ascendant};
  for (Body l : kBodies)
    for (Body e : kBodies) ScorePair(score, l, e, CoupleSeparation(LongitudeOf(first, l), LongitudeOf(second, e)));
  return score.unaspectedPairs;
}

// Whether the two points hold an aspect is not checked; the caller asks only after finding one.
// Venus-Mars and Mars-Venus can each add the weight, so a couple may earn it twice.
void ScoreVenusMarsAspect(CoupleScore& score, AspectPoint first_partner_point, AspectPoint second_partner_point) {
  const bool venus_mars = first_partner_point == AspectPoint::Venus && second_partner_point == AspectPoint::Mars;
  const bool mars_venus = first_partner_point == AspectPoint::Mars && second_partner_point == AspectPoint::Venus;
  if (venus_mars || mars_venus) Add(score, CoupleWeight::VenusMarsAspect);
}

void ScoreDestinySigns(CoupleScore& score, int first_sun_sign, int second_sun_sign) {
  if (score.sunTensionFound) return;
  // Signs 1, 4, 7, 10 cardinal; 2, 5, 8, 11 fixed; 3, 6, 9, 12 mutable.
  const auto quality = [](int sign) { return (sign - 1) % 3; };
  const bool signs = first_sun_sign >= 1 && first_sun_sign <= 12 && second_sun_sign >= 1 && second_sun_sign <= 12;
  // Signs 2 and 8 both leave 1, so they share a quality and earn the weight.
  if (signs && quality(first_sun_sign) == quality(second_sun_sign)) Add(score, CoupleWeight::DestinySigns);
}

void PrintCoupleScore(NatalReportOutput& out, const CoupleScore& score, std::string_view first_name,
                      std::string_view second_name) {
  out.PrintLine(std::string(first_name) + " e " + std::string(second_name));
  out.PrintLine("Nel nostro  caso  abbiamo  trovato  che  la  sinastria  tra i due");
  out.PrintLine("soggetti ha dato il seguente punteggio: " + NumberText(score.coupleScore) + " punti.");
}

}  // namespace zephon
