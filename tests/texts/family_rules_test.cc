// The family rules of the text libraries: on a few written texts each, what they find and
// what they let pass; FormulaFaults on a made library.
#include "family_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library_maker.h"
#include "text_fixtures.h"

namespace zephon::texts {
namespace {

std::vector<WrittenText> OneText(const std::string& line) { return {{"PROVA.CHI 1 (sole.ariete)", {line}}}; }

struct RuleCase {
  std::string text;
  std::vector<std::string> faults;  // the quoted words of each fault
};

std::vector<std::string> QuotedWords(const std::vector<std::string>& faults) {
  std::vector<std::string> words;
  for (const std::string& fault : faults) words.push_back(fault.substr(fault.find('"')));
  return words;
}

TEST(ReaderSexFaults, FindWhatPresumesTheReadersSexAndLetTheRestPass) {
  const RuleCase cases[] = {
      // The vocabulary of one sex.
      {"Un tocco di rossetto ravviva il viso.", {"\"rossetto\""}},
      {"Le gonne ampie e la cravatta regimental.", {"\"gonne\"", "\"cravatta\""}},
      // Agreement after the formal "lei", with adverbs between.
      {"Scorpione. Lei e' sedotta da cio' che e' intenso.", {"\"lei e' sedotta\""}},
      {"Lei si sente spesso stanco la sera.", {"\"lei si sente spesso stanco\""}},
      {"Lei appare energica e decisa.", {"\"lei appare energica\""}},
      // ... and after the "tu" of the forecasts and of what a parent says to a child.
      {"Se sei arrabbiato, dillo.", {"\"sei arrabbiato\""}},
      {"In questi giorni ti senti pronta a ripartire.", {"\"ti senti pronta\""}},
      {"Nel frattempo sei diventata un'altra persona.", {"\"sei diventata\""}},
      // What agrees with nobody.
      {"Lei e' una persona generosa, e la seduce cio' che e' intenso.", {}},
      {"Per lei e' saggio scegliere poco; con lei si sente ascoltato chiunque.", {}},
      {"Lei e' capace di ascoltare; sei in grado di farlo; ti senti a casa.", {}},
      {"Chi sei cambia con gli anni; come ti senti conta.", {}},
      {"A sei anni impara a leggere; per sei mesi il cielo tace.", {}},
      {"Lei e' attenta alle persone.", {"\"lei e' attenta\""}},
  };
  for (const RuleCase& rule_case : cases) {
    EXPECT_EQ(QuotedWords(ReaderSexFaults(OneText(rule_case.text))), rule_case.faults) << rule_case.text;
  }
}

TEST(GivenNameFaults, FindANameAsAWholeWordOnly) {
  EXPECT_EQ(GivenNameFaults(OneText("Se Luca vuole giocare e Sofia no, nasce una lite.")),
            (std::vector<std::string>{"PROVA.CHI 1 (sole.ariete): names a person: \"Luca\"",
                                      "PROVA.CHI 1 (sole.ariete): names a person: \"Sofia\""}));
  EXPECT_EQ(GivenNameFaults(OneText("La filosofia di vita e le lucide analisi.")), std::vector<std::string>{});
}

TEST(RepeatedSentenceFaults, FindASentenceSaidTwiceInOneText) {
  const std::string sentence = "Il Sole forma un sestile o un trigono con l'Ascendente. ";
  EXPECT_EQ(RepeatedSentenceFaults(OneText(sentence + "Poi il sole forma un sestile o un trigono con l'Ascendente.")),
            std::vector<std::string>{
                "PROVA.CHI 1 (sole.ariete): says twice: \"il sole forma un sestile o un trigono\""});
  // Two texts may each say it once.
  EXPECT_EQ(RepeatedSentenceFaults({{"A 1 (a)", {sentence}}, {"A 2 (b)", {sentence}}}), std::vector<std::string>{});
}

// A text of its own for each slot: forty made-up words that no other text shares.
std::string OwnWords(int text, int count) {
  std::string words;
  for (int n = 0; n < count; ++n) {
    words += (n == 0 ? "" : " ") + std::string(1, static_cast<char>('a' + text % 26)) +
             static_cast<char>('a' + text / 26 % 26) + static_cast<char>('a' + n % 26) +
             static_cast<char>('a' + n / 26 % 26);
  }
  return words + ".";
}

TEST(FormulaFaults, FindASixWordFormulaInMoreThanOneTextInTwenty) {
  const Library& library = testing::LibraryNamed("ASPETTI.es1");
  const auto file = [&](int stamped) {
    std::string source;
    int text = 0;
    for (const Slot& slot : library.slots) {
      if (!slot.asked) continue;
      source += "@ " + slot.key + "\n" + (text < stamped ? "Un colore che parla di lei. " : "") + OwnWords(text, 40) +
                "\n\n";
      ++text;
    }
    const MadeLibrary made = MakeLibrary(library, source);
    EXPECT_EQ(made.faults, std::vector<std::string>{});
    return FamilyFile{&library, made.bytes};
  };
  // Of the 132 texts of the library six may hold it; seven are more than 5%.
  EXPECT_EQ(FormulaFaults({file(6)}), std::vector<std::string>{});
  const std::vector<std::string> faults = FormulaFaults({file(7)});
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_TRUE(faults[0].starts_with("the words \"un colore che parla di lei\" stand in 7 paragraphs")) << faults[0];
}

}  // namespace
}  // namespace zephon::texts
