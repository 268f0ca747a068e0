// The one-day forecast's rule file that comes with the program: written from its keyed
// source, which passes every check of a shipped rule set, and read by the forecast.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "day_rule_source.h"
#include "reports/forecast/day_rules.h"

namespace zephon {
namespace {

// Binary mode keeps line ends untranslated, which the byte-for-byte comparison below depends on. A
// file that cannot be opened gives an empty string, not an error.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Follows the rules from the source text to entries, to the formatted file, and back through the
// forecast's own parser, so both the stored bytes and their reading are checked.
TEST(ShippedDayRules, TheFileIsWhatItsSourceWritesAndTheForecastReadsIt) {
  const DayRuleSource source = ParseDayRuleSource(FileBytes(ZEPHON_SOURCE_TEXTS_DIR "/forecast/day_rules.txt"));
  ASSERT_TRUE(source.ok()) << source.errors.front();
  // These failures do not stop the test, so one run reports every broken rule and still compares
  // the file.
  for (const std::string& fault : CheckShippedDayRules(source)) ADD_FAILURE() << fault;
  std::vector<DayRule> rules;
  for (const DayRuleEntry& entry : source.entries) rules.push_back(entry.rule);
  const std::string shipped = FileBytes(ZEPHON_SOURCE_DATA_DIR "/dati2.sys");
  EXPECT_EQ(shipped, FormatDayRuleFile(rules)) << "run scripts/make-day-rules after changing the source";
  const DayRuleFile loaded = ParseDayRules(shipped);
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  // Vectors compare in sequence, so the order of the rules must survive the round trip too.
  EXPECT_EQ(loaded.rules, rules);
}

TEST(DayRuleSource, RefusesWhatCannotShip) {
  struct Case {
    const char* name;
    std::string text;
    std::string fault;
  };
  const std::string rule = "luna.congiunzione.sole | luna | sole | congiunzione | 3 | x\n";
  // Keys r1, r2, ... are distinct, but point and kind repeat every 12 rules: r1 and r13 both take
  // point 2 and kind 2. The indexes stay within 1 to 12 and 1 to 3.
  auto rules = [](int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
      text += "r" + std::to_string(i) + " | luna | " + std::string(DayPointName(1 + i % 12)) + " | " +
              std::string(DayRuleKindName(1 + i % 3)) + " | 3 | x\n";
    return text;
  };
  // Expected line numbers count comments and blank lines, hence "riga 3" for the unknown kind.
  // Apart from "86 rules", the cases that parse hold exactly 87 rules (86 + 1, 2 + 85 or 85 + 2),
  // so the count is not what they test.
  const Case cases[] = {
      {"a field missing", "a | luna | sole | congiunzione | 3\n", "riga 1: servono 6 campi separati da \"|\", ce ne sono 5"},
      {"unknown body", "a | ascendente | sole | congiunzione | 3 | x\n", "riga 1: corpo \"ascendente\" sconosciuto"},
      {"unknown kind", "# comment\n\na | luna | sole | quadrato | 3 | x\n", "riga 3: tipo \"quadrato\" sconosciuto"},
      {"count not a number", "a | luna | sole | congiunzione | tre | x\n",
       "riga 1: varianti \"tre\" non \xE8 un numero intero"},
      {"key repeated", rule + rule, "riga 2: chiave \"luna.congiunzione.sole\" ripetuta"},
      {"key with capitals", "Luna | luna | sole | congiunzione | 3 | x\n", "riga 1: chiave \"Luna\" non valida"},
      {"86 rules", rules(86), "86 regole invece di 87"},
      {"no variants", rules(86) + "z | sole | sole | congiunzione | 0 | x\n", "riga 87 (z): nessuna variante"},
      {"heading last", rules(86) + "z | sole | sole | intestazione | 1 | x\n", "riga 87 (z): intestazione in fondo"},
      {"heading after a heading",
       "h1 | sole | sole | intestazione | 1 | x\nh2 | sole | sole | intestazione | 1 | x\n" + rules(85),
       "riga 2 (h2): intestazione subito dopo un'altra"},
      {"overlapping windows",
       rules(85) + "y | sole | sole | congiunzione | 3 | x\nz | sole | sole | congiunzione-o-dissonante | 3 | x\n",
       "riga 87 (z): le sue finestre si sovrappongono a quelle di y"},
  };
  for (const Case& c : cases) {
    const DayRuleSource source = ParseDayRuleSource(c.text);
    std::vector<std::string> faults = source.errors;
    // The checks on the whole set run only when every line parsed; otherwise the parse errors are
    // the faults.
    if (source.ok()) faults = CheckShippedDayRules(source);
    // Looks for the expected message anywhere in the list, since one text may break several rules.
    EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end())
        << c.name << ": " << (faults.empty() ? "no fault" : faults.front());
  }
}

}  // namespace
}  // namespace zephon
