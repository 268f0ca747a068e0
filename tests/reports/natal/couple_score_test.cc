/*
 * Checks how a couple's score is built up. StartCoupleScore turns the preference values into orbs
 * and weights, and the scoring functions then add points to the same CoupleScore. The order
 * matters for the Suns: ScoreSunMoonAscPairs records whether they are in tension, and
 * ScoreDestinySigns reads that afterwards. Separations are cut to whole degrees before they meet
 * an orb, so many rows sit right at a limit.
 */
#include "reports/natal/couple_score.h"

#include <gtest/gtest.h>

namespace zephon {
namespace {

// Every orb off and every weight 0, then what a case sets.
CouplePreferenceRecord Quiet() {
  CouplePreferenceRecord record;
  for (int i = 0; i < kCoupleOrbCount; ++i) record.values[static_cast<std::size_t>(i)] = -1;
  for (int i = kCoupleOrbCount; i < kCouplePreferenceValueCount; ++i) record.values[static_cast<std::size_t>(i)] = 0;
  return record;
}

// Orbs are numbered from 1 in the order of the aspects' angles, so 1 is the conjunction, 5 the
// square and 9 the opposition.
CouplePreferenceRecord WithOrb(CouplePreferenceRecord record, int orb, double degrees) {
  record.values[static_cast<std::size_t>(orb - 1)] = degrees;
  return record;
}

// The enumerator's value is the weight's place in the same array, counted from 1, which is why the
// cast is followed by -1.
CouplePreferenceRecord WithWeight(CouplePreferenceRecord record, CoupleWeight weight, double points) {
  record.values[static_cast<std::size_t>(weight) - 1] = points;
  return record;
}

// The difference is cut to whole degrees first and folded afterwards: 100.8 - 10.9 = 89.9 gives
// 89, and 359.9 - 0.1 = 359.8 gives 359, then 360 - 359 = 1. Up to 190 the value is left alone, so
// 185 stays 185 but 191 becomes 169.
TEST(CoupleSeparation, WholeDegreesFoldedOnlyAbove190) {
  struct Row {
    double a, b;
    int expected;
  } rows[] = {{0, 185, 185}, {185, 0, 185}, {0, 190, 190}, {0, 191, 169}, {0, 195, 165},
              {10.9, 100.8, 89}, {359.9, 0.1, 1}, {20, 20.99, 0}};
  for (const Row& r : rows) EXPECT_EQ(CoupleSeparation(r.a, r.b), r.expected) << r.a << " " << r.b;
}

TEST(CoupleAspectTests, TheTableNamesTheQuincunxTheScoreDoesNot) {
  // The default orbs, listed from the conjunction to the opposition, explain the rows: 113 is 120
  // - 7, 137 is 135 + 2 and 172 is 180 - 8, all on the limit and counted. 9 and 189 are one degree
  // outside.
  CouplePreferenceRecord record = CouplePreferenceRecord{};  // 8, 2, 2, 5, 7, 7, 2, 3, 8
  const CoupleScore score = StartCoupleScore(record);
  struct Row {
    int w;
    std::string_view name;
    AspectFamily family;
  } rows[] = {
      {0, "Congiunto", AspectFamily::Conjunction}, {8, "Congiunto", AspectFamily::Conjunction},
      {9, "", AspectFamily::None},                 {28, "Semisest", AspectFamily::Harmonious},
      {47, "Semiquad", AspectFamily::Square},      {55, "Sestile", AspectFamily::Harmonious},
      {97, "Quadrato", AspectFamily::Square},      {113, "Trigono", AspectFamily::Harmonious},
      {137, "Sesquiquad", AspectFamily::Opposition}, {150, "Quinconce", AspectFamily::None},
      {153, "Quinconce", AspectFamily::None},      {172, "Opposto", AspectFamily::Opposition},
      {185, "Opposto", AspectFamily::Opposition},  {189, "", AspectFamily::None},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(NameCrossAspect(score, r.w), r.name) << r.w;
    EXPECT_EQ(FindAspectFamily(score, r.w), r.family) << r.w;
  }
  // 89 degrees: a square with an orb of 1, not with 0; orbs of -1 match nothing.
  EXPECT_EQ(NameCrossAspect(StartCoupleScore(WithOrb(Quiet(), 5, 1)), 89), "Quadrato");
  EXPECT_EQ(NameCrossAspect(StartCoupleScore(WithOrb(Quiet(), 5, 0)), 89), "");
  EXPECT_EQ(NameCrossAspect(StartCoupleScore(WithOrb(Quiet(), 5, 0)), 90), "Quadrato");
  // Runs up to 190 because that is the largest separation CoupleSeparation returns.
  for (int w = 0; w <= 190; ++w) {
    EXPECT_EQ(NameCrossAspect(StartCoupleScore(Quiet()), w), "") << w;
    EXPECT_EQ(FindAspectFamily(StartCoupleScore(Quiet()), w), AspectFamily::None) << w;
  }
}

// The tight orb is the stored one but at most 2, the wide orb the same but at most 10. An orb of
// 12 gives 2 and 10, one of 1.5 gives 1.5 twice, and -1 passes through as -1, so an aspect that is
// off stays off.
TEST(CoupleScore, TightAndWideOrbs) {
  const CoupleScore twelve = StartCoupleScore(WithOrb(Quiet(), 1, 12));
  EXPECT_EQ(twelve.tightConjunctionOrb, 2);
  EXPECT_EQ(twelve.wideConjunctionOrb, 10);
  const CoupleScore narrow = StartCoupleScore(WithOrb(WithOrb(Quiet(), 1, 1.5), 9, 5));
  EXPECT_EQ(narrow.tightConjunctionOrb, 1.5);
  EXPECT_EQ(narrow.wideConjunctionOrb, 1.5);
  EXPECT_EQ(narrow.tightOppositionOrb, 2);
  EXPECT_EQ(narrow.wideOppositionOrb, 5);
  EXPECT_EQ(narrow.tightSquareOrb, -1);
  EXPECT_EQ(narrow.wideSquareOrb, -1);
}

// The first partner's Sun against the second's Moon at `separation`, all else far apart.
double SunMoonScore(const CouplePreferenceRecord& record, double separation) {
  CoupleScore score = StartCoupleScore(record);
  // The values are Sun, Moon and Ascendant in that order. The first Sun is at 0, so the second
  // chart's Moon longitude is the separation itself.
  ScoreSunMoonAscPairs(score, {0, 100, 200}, {250, separation, 310});
  return score.coupleScore;
}

TEST(CoupleScore, SunMoonConjunctionsTightThenWide) {
  // The weights 100, 10 and 1 show by their digits which of them was added. A result of 100 and
  // not 111 means that a tight conjunction earns its own weight and neither of the others.
  CouplePreferenceRecord record = Quiet();
  record = WithWeight(record, CoupleWeight::SunMoonTightConjunction, 100);
  record = WithWeight(record, CoupleWeight::SunMoonConjunction, 10);
  record = WithWeight(record, CoupleWeight::SunMoonAscAspect, 1);
  // Whole degrees decide the rows: 2.9 counts as 2 and is tight, 3 is wide, and 10.5 counts as 10
  // and is still wide. With an orb of 1.5, a separation of 1.9 counts as 1 and scores, but 2 does
  // not.
  const CouplePreferenceRecord twelve = WithOrb(record, 1, 12), narrow = WithOrb(record, 1, 1.5);
  struct Row {
    const CouplePreferenceRecord* record;
    double separation, expected;
  } rows[] = {
      {&twelve, 0, 100}, {&twelve, 2.9, 100}, {&twelve, 3, 10}, {&twelve, 10.5, 10},
      {&twelve, 11, 1},  // a conjunction within orb 1 earns the aspects' weight only
      {&twelve, 13, 0},  {&narrow, 1.9, 100}, {&narrow, 2, 0}, {&narrow, 8, 0},
      {&record, 0, 0},   // conjunction orb "N": nothing
  };
  for (const Row& r : rows) EXPECT_EQ(SunMoonScore(*r.record, r.separation), r.expected) << r.separation;
}

TEST(CoupleScore, EachWeightAlone) {
  const CouplePreferenceRecord orbs = CouplePreferenceRecord{};
  // Keeps the default orbs and clears the weights but one. Other pairs may then be in aspect
  // without effect: in the first row the Ascendant at 200 and the Sun at 105 are also 95 apart,
  // but their weight is 0.
  auto alone = [&orbs](CoupleWeight weight) {
    CouplePreferenceRecord record = orbs;
    for (int i = kCoupleOrbCount; i < kCouplePreferenceValueCount; ++i) record.values[static_cast<std::size_t>(i)] = 0;
    return WithWeight(record, weight, 7);
  };
  // Tension is a square or an opposition between the Suns, tight within 2 degrees. 95 is 5 from 90
  // and earns the wider weight, while 91 and 181 are 1 off and earn the tight one.
  struct Row {
    const char* what;
    CoupleWeight weight;
    SunMoonAscendant first, second;
    double expected;
  } rows[] = {
      {"Suns 95 apart", CoupleWeight::SunSunTension, {10, 300, 200}, {105, 50, 140}, 7},
      {"Suns 91 apart", CoupleWeight::SunSunTightTension, {10, 300, 200}, {101, 50, 140}, 7},
      {"Suns 174 apart", CoupleWeight::SunSunTension, {10, 300, 200}, {184, 50, 140}, 7},
      {"Suns 181 apart", CoupleWeight::SunSunTightTension, {10, 300, 200}, {191, 50, 140}, 7},
      {"Sun and Moon 6 apart", CoupleWeight::SunMoonConjunction, {10, 300, 200}, {140, 16, 80}, 7},
      {"Moon and Sun 1 apart", CoupleWeight::SunMoonTightConjunction, {10, 300, 200}, {301, 140, 80}, 7},
      {"Ascendants in trine", CoupleWeight::SunMoonAscAspect, {10, 300, 210}, {140, 170, 90}, 7},
  };
  for (const Row& r : rows) {
    CoupleScore score = StartCoupleScore(alone(r.weight));
    ScoreSunMoonAscPairs(score, r.first, r.second);
    EXPECT_EQ(score.coupleScore, r.expected) << r.what;
  }
}

// The Suns' signs share a quality in both halves, so the tension flag alone decides whether the 50
// points are added.
TEST(CoupleScore, TensionBetweenTheSunsBlocksTheDestinySigns) {
  CouplePreferenceRecord record = WithWeight(CouplePreferenceRecord{}, CoupleWeight::DestinySigns, 50);
  // Suns in Aries (5) and Cancer (95): both cardinal, 90 apart.
  CoupleScore tense = StartCoupleScore(record);
  ScoreSunMoonAscPairs(tense, {5, 200, 250}, {95, 330, 40});
  EXPECT_TRUE(tense.sunTensionFound);
  // The default weights may already have added points, so the change is measured and not the
  // total.
  const double before = tense.coupleScore;
  ScoreDestinySigns(tense, 1, 4);
  EXPECT_EQ(tense.coupleScore, before);
  // Aries and Capricorn out of the square's orb: the destiny signs count.
  CoupleScore free = StartCoupleScore(record);
  // 299 - 5 = 294 folds to 66, too far from 90 for a square and one degree outside the sextile's
  // orb of 5.
  ScoreSunMoonAscPairs(free, {5, 200, 250}, {299, 330, 40});
  EXPECT_FALSE(free.sunTensionFound);
  const double free_before = free.coupleScore;
  ScoreDestinySigns(free, 1, 10);
  EXPECT_EQ(free.coupleScore, free_before + 50);
  ScoreDestinySigns(free, 1, 2);  // cardinal and fixed
  EXPECT_EQ(free.coupleScore, free_before + 50);
}

// The function is given two points and no separation, so the caller must already have found an
// aspect between them. Venus with Mars counts in either order; Venus with Venus and Mars with the
// Sun add nothing.
TEST(CoupleScore, VenusMarsEachWayAndWeightsAddedAsStored) {
  CoupleScore score = StartCoupleScore(WithWeight(Quiet(), CoupleWeight::VenusMarsAspect, -1));
  ScoreVenusMarsAspect(score, AspectPoint::Venus, AspectPoint::Mars);
  ScoreVenusMarsAspect(score, AspectPoint::Mars, AspectPoint::Venus);
  ScoreVenusMarsAspect(score, AspectPoint::Venus, AspectPoint::Venus);
  ScoreVenusMarsAspect(score, AspectPoint::Mars, AspectPoint::Sun);
  EXPECT_EQ(score.coupleScore, -2) << "a weight of -1 (\"N\") takes one point off each time";
}

TEST(CoupleScore, NineUnaspectedPairsAndTheQuincunx) {
  CoupleScore score = StartCoupleScore(WithWeight(CouplePreferenceRecord{}, CoupleWeight::SunMoonAscAspect, 9));
  // No pair within an orb; the Suns 150 apart, a quincunx.
  EXPECT_EQ(ScoreSunMoonAscPairs(score, {0, 20, 40}, {150, 250, 210}), 9);
  EXPECT_EQ(score.coupleScore, 0);
}

}  // namespace
}  // namespace zephon
