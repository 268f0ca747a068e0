// Writes the one-day forecast's rule file from its keyed source:
//   make_day_rules texts/forecast/day_rules.txt data/dati2.sys
// The source must pass every check of a shipped rule set; otherwise nothing is written
// and each fault is printed.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "day_rule_source.h"

int main(int argc, char** argv) {
  using namespace zephon;
  if (argc != 3) {
    std::fprintf(stderr, "uso: make_day_rules SORGENTE FILE_REGOLE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "non posso leggere %s\n", argv[1]);
    return 1;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const DayRuleSource source = ParseDayRuleSource(text);
  std::vector<std::string> faults = source.errors;
  if (source.ok()) faults = CheckShippedDayRules(source);
  for (const std::string& fault : faults) std::fprintf(stderr, "%s: %s\n", argv[1], fault.c_str());
  if (!faults.empty()) return 1;

  std::vector<DayRule> rules;
  for (const DayRuleEntry& entry : source.entries) rules.push_back(entry.rule);
  std::ofstream out(argv[2], std::ios::binary);
  out << FormatDayRuleFile(rules);
  if (!out.flush()) {
    std::fprintf(stderr, "non posso scrivere %s\n", argv[2]);
    return 1;
  }
  return 0;
}
