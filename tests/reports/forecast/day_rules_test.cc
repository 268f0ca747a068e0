/*
 * Checks the rules behind a day's forecast at two points: whether a separation in degrees
 * satisfies a kind of rule, and whether the text of a rule file is accepted. A rule is four lines,
 * in order the planet, the point, the kind and the number of variants. Parsing gives 87 complete
 * rules or an error that names the rule at fault.
 */
#include "reports/forecast/day_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zephon {
namespace {

TEST(DayRuleWindows, BoundsIncludedAndTheQuincunxLeftOut) {
  using K = DayRuleKind;
  struct Case {
    DayRuleKind kind;
    double separation;
    bool holds;
  };
  // The windows reach 3 degrees either side of the aspect, bounds included: 45 gives 42 to 48, 30
  // starts at 27, 120 ends at 123 and 180 starts at 177.
  const Case cases[] = {
      {K::HardAspect, 42, true},         {K::HardAspect, 48, true},         {K::HardAspect, 177, true},
      {K::HardAspect, 180, true},        {K::HardAspect, 41.99, false},     {K::HardAspect, 150, false},
      {K::HardAspect, 0, false},         {K::SoftAspect, 27, true},         {K::SoftAspect, 123, true},
      {K::SoftAspect, 150, false},       {K::SoftAspect, 45, false},        {K::Conjunction, 3, true},
      {K::Conjunction, 3.01, false},     {K::Conjunction, 0.02, true},      {K::ConjunctionOrHard, 1, true},
      {K::ConjunctionOrHard, 90, true},  {K::ConjunctionOrHard, 60, false}, {K::ConjunctionOrSoft, 2, true},
      {K::ConjunctionOrSoft, 120, true}, {K::ConjunctionOrSoft, 90, false}, {K::Heading, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DayRuleHolds(static_cast<int>(c.kind), c.separation), c.holds)
        << "kind " << static_cast<int>(c.kind) << " at " << c.separation;
  // A separation of 0 would satisfy a conjunction, so the refusal can only come from the kind.
  EXPECT_FALSE(DayRuleHolds(7, 0)) << "a kind outside 1-6 never holds";
  EXPECT_FALSE(DayRuleHolds(0, 0));
}

// The default rule is valid, so a test can place one bad rule among good ones and know which
// number the error must name.
std::string RuleLines(int count, std::string_view rule = "1\r\n2\r\n3\r\n1\r\n") {
  std::string text;
  for (int i = 0; i < count; ++i) text += rule;
  return text;
}

TEST(ParseDayRules, ReadsEightySevenRulesAndNothingAfterThem) {
  // Planet 10 and point 12 are the highest numbers accepted.
  const std::vector<DayRule> rules(kDayRuleCount, DayRule{10, 12, 7, 0});
  const DayRuleFile file = ParseDayRules(FormatDayRuleFile(rules) + "garbage\r\n");
  ASSERT_TRUE(file.ok()) << file.error;
  EXPECT_EQ(file.rules, rules) << "a kind outside 1-6 and 0 variants are read as they stand";
  EXPECT_TRUE(ParseDayRules(RuleLines(kDayRuleCount, " 1 \n2\n3.0\n4abc\n")).ok())
      << "blanks, LF ends, a whole number with its point, trailing text after the number";
}

// Fault mended: rule numbers out of range indexed past the separation table and a
// short file read rules of zeros.
TEST(ParseDayRules, RefusesAnythingButCompleteRulesInRange) {
  struct Case {
    std::string text;
    std::string message;
  };
  // A hex escape takes in any hex digits that follow it, so the blank after \xE8 is needed to end
  // it.
  const std::string rule_text = "Il file \"dati2.sys\" non \xE8 valido alla regola ";
  const Case cases[] = {
      {RuleLines(86), rule_text + "87: il file finisce prima delle 87 regole."},
      {RuleLines(86) + "1\r\n2\r\n3\r\n", rule_text + "87: il file finisce prima delle 87 regole."},
      {RuleLines(3) + "11\r\n1\r\n1\r\n1\r\n" + RuleLines(83), rule_text + "4: il pianeta 11 non \xE8 tra 1 e 10."},
      {RuleLines(1) + "1\r\n0\r\n1\r\n1\r\n" + RuleLines(85), rule_text + "2: il punto 0 non \xE8 tra 1 e 12."},
      {"1\r\n13\r\n1\r\n1\r\n" + RuleLines(86), rule_text + "1: il punto 13 non \xE8 tra 1 e 12."},
      {"1\r\n1\r\n1\r\n-2\r\n" + RuleLines(86), rule_text + "1: il numero di varianti -2 \xE8 negativo."},
      {"1\r\n1\r\n1.5\r\n1\r\n" + RuleLines(86), rule_text + "1: la riga 3 \"1.5\" non \xE8 un numero intero."},
      {RuleLines(1) + "x\r\n1\r\n1\r\n1\r\n" + RuleLines(85),
       rule_text + "2: la riga 5 \"x\" non \xE8 un numero intero."},
      {"\r\n1\r\n1\r\n1\r\n" + RuleLines(86), rule_text + "1: la riga 1 \"\" non \xE8 un numero intero."},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDayRules(c.text).error, c.message);
}

}  // namespace
}  // namespace zephon
