// The family rules of the text libraries: on a few written texts each, what they find and
// what they let pass; FormulaFaults and SharedPhraseFaults on made libraries.
#include "family_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library_maker.h"
#include "text_fixtures.h"

namespace zephon::texts {
namespace {

std::vector<WrittenText> OneText(const std::string& line, const std::string& key = "sole.ariete") {
  return {{"PROVA.CHI 1 (" + key + ")", key, {line}}};
}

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
      // The reader's own self.
      {"Una scadenza fissata da lei stessa la aiuta; scegli tu stesso.", {"\"lei stessa\"", "\"tu stesso\""}},
      // What agrees with nobody.
      {"Lei e' una persona generosa, e la seduce cio' che e' intenso.", {}},
      {"Per lei e' saggio scegliere poco; con lei si sente ascoltato chiunque.", {}},
      {"Lei e' capace di ascoltare; sei in grado di farlo; ti senti a casa.", {}},
      {"Chi sei cambia con gli anni; come ti senti conta.", {}},
      {"A sei anni impara a leggere; per sei mesi il cielo tace.", {}},
      {"Lei e' attenta alle persone.", {"\"lei e' attenta\""}},
      {"Chiusa in se stessa, una convinzione diventa una fortezza.", {}},
  };
  for (const RuleCase& rule_case : cases) {
    EXPECT_EQ(QuotedWords(ReaderSexFaults(OneText(rule_case.text))), rule_case.faults) << rule_case.text;
  }
}

TEST(FeminineForChiFaults, FindAFeminineWordForChiBeforeQuestaPersonaInTheCoupleSignLibraries) {
  const RuleCase cases[] = {
      // A pronoun before a verb: the verb in "-ano", "-ono", "-isce", a word in "-a" after
      // "le", a listed verb, or "non" and "chi" before the pronoun.
      {"Chi ha il Sole in Leone ama in grande, ma chiedere scusa le costa.", {"\"le costa\""}},
      {"Ha bisogno di sincerita': le mezze verita' la feriscono.", {"\"la feriscono\""}},
      {"Le scenate e i ricatti affettivi la fanno scappare.", {"\"la fanno\""}},
      {"Una parola brusca la ferisce, e chi le sta accanto lo sa.", {"\"la ferisce\"", "\"le sta\""}},
      {"Le serve accanto qualcuno capace di insegnarle il riposo.", {"\"le serve\"", "\"insegnarle\""}},
      {"Se l'altro non la ascolta, si chiude; la novita' la rianima.", {"\"la ascolta\"", "\"la rianima\""}},
      // A pronoun joined to an infinitive or a gerund.
      {"Cerca chi non voglia chiuderla in spazi stretti.", {"\"chiuderla\""}},
      {"Cede a chi sa strapparle una risata o coglierla di sorpresa.", {"\"strapparle\"", "\"coglierla\""}},
      {"L'altro la calma facendola sentire al sicuro.", {"\"facendola\""}},
      // "lei", and the feminine after "si sente" and "sentirsi".
      {"Per lei l'amore e' un rifugio.", {"\"lei\""}},
      {"Chi ha la Luna in Cancro si sente protetta in casa e ama sentirsi davvero amata.",
       {"\"si sente protetta\"", "\"sentirsi davvero amata\""}},
      // Articles, the masculine of "chi", and words that only end like a pronoun.
      {"Chi ha il Sole in Toro ama la musica, la casa e le emozioni, le cose belle e la mano tesa.", {}},
      {"Chi ha Venere in Ariete parla con le braccia aperte e porta le perle della nonna.", {}},
      {"Una novita' lo rianima, e chi gli sta accanto lo sa; impara a cavarsela senza aiuti.", {}},
      {"Chi ha la Luna in Toro si sente a casa, si sente al sicuro.", {}},
      // After "questa persona" the feminine agrees with "persona".
      {"Chi ha la Luna in Scorpione osserva a lungo: questa persona soffre, e le mezze verita' la feriscono.", {}},
  };
  for (const RuleCase& rule_case : cases) {
    const std::vector<WrittenText> texts{{"lunaasci.cop 8 (luna.scorpione)", "luna.scorpione", {rule_case.text}}};
    EXPECT_EQ(QuotedWords(FeminineForChiFaults(texts)), rule_case.faults) << rule_case.text;
  }
  // The other libraries speak of the reader as "lei", or of planets and things.
  for (const char* place : {"SoASASCI.cop 8 (sole-luna.opposizione)", "SOLUSEG.CHI 5 (sole.leone)"})
    EXPECT_EQ(
        FeminineForChiFaults({{place, "sole.leone", {"Chiedere scusa le costa; la Luna dice che cosa la ferisce."}}}),
        std::vector<std::string>{})
        << place;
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
  EXPECT_EQ(RepeatedSentenceFaults({{"A 1 (a)", "a", {sentence}}, {"A 2 (b)", "b", {sentence}}}),
            std::vector<std::string>{});
}

TEST(UsualHouseFaults, FindTheSunsHouseToldByLikelihoodInASunThroughAscendantText) {
  const RuleCase cases[] = {
      {"Il Sole, spesso in sesta casa, la porta al servizio.", {"\"spesso in sesta casa\""}},
      {"Nella seconda casa, dove il Sole si trova spesso, il denaro conta.",
       {"\"seconda casa dove il sole si trova spesso\""}},
      {"Con il Sole di solito in quinta casa, ama il gioco.", {"\"di solito in quinta casa\""}},
      {"Il Sole, nella maggior parte dei casi in undicesima casa, cerca gli amici.",
       {"\"maggior parte dei casi in undicesima casa\""}},
      {"Spesso il Sole sta vicino al Medio Cielo: la carriera conta.", {"\"spesso il sole sta vicino al medio cielo\""}},
      // One fault a sentence, the nearest words quoted.
      {"Spesso esita, ma il Sole per lo piu' in nona casa la spinge lontano.",
       {"\"per lo piu' in nona casa\""}},
      // A house named for the sign, not for where the Sun stands.
      {"Il Sole in Vergine, segno della sesta casa, ama l'ordine.", {}},
      // The likelihood in another sentence, or too far from the house.
      {"Spesso esita. La settima casa naturale della Bilancia le parla.", {}},
      {"Spesso lei rimanda le decisioni importanti per timore di sbagliare nella settima casa.", {}},
      // A home, not a house of the chart.
      {"Spesso torna a casa presto.", {}},
  };
  for (const RuleCase& rule_case : cases) {
    EXPECT_EQ(QuotedWords(UsualHouseFaults(OneText(rule_case.text, "sole.leone.ascendente.pesci"))),
              rule_case.faults)
        << rule_case.text;
  }
  // Slots that do not read the Sun through the Ascendant.
  for (const char* key : {"sole.leone", "sole.casa5", "sole.congiunzione.ascendente.variante1"})
    EXPECT_EQ(UsualHouseFaults(OneText("Il Sole, spesso in sesta casa, serve.", key)), std::vector<std::string>{})
        << key;
}

TEST(DatePointerFaults, FindTheWordsThatPointToThePrintedDates) {
  const RuleCase cases[] = {
      {"Nei giorni indicati agisci senza esitare.", {"\"nei giorni indicati\""}},
      {"Nelle date segnate rallenta il passo.", {"\"nelle date segnate\""}},
      {"Durante i periodi elencati possono arrivare pressioni.", {"\"i periodi elencati\""}},
      {"Se le date qui sopra sono piu' d'una, il transito procede a ondate.", {"\"le date qui sopra\""}},
      {"Governa il mese fino alla data indicata qui sopra.", {"\"alla data indicata\""}},
      {"Nelle date sopra indicate ascolta il corpo.", {"\"nelle date sopra indicate\""}},
      // Only the first pointer of a text.
      {"Nel periodo indicato osa; nei giorni indicati riposa.", {"\"nel periodo indicato\""}},
      // Days of a kind, days marked by something, words that point elsewhere.
      {"In questi giorni agisci senza esitare.", {}},
      {"I giorni segnati dalla stanchezza chiedono riposo.", {}},
      {"Il medico ha indicato la strada nei giorni in cui l'aspetto e' esatto.", {}},
  };
  for (const RuleCase& rule_case : cases) {
    EXPECT_EQ(QuotedWords(DatePointerFaults(OneText(rule_case.text, "giove.casa1"))), rule_case.faults)
        << rule_case.text;
  }
}

TEST(DatePointerFaults, OneTextInFiveMayPoint) {
  const auto texts = [](int pointing, int others) {
    std::vector<WrittenText> texts;
    for (int n = 1; n <= pointing + others; ++n) {
      const std::string key = "giove.casa" + std::to_string(n);
      texts.push_back({"GioCASE.730 " + std::to_string(n) + " (" + key + ")", key,
                       {n <= pointing ? "Nei periodi indicati cresci." : "Cresci."}});
    }
    return texts;
  };
  EXPECT_EQ(DatePointerFaults(texts(2, 8)), std::vector<std::string>{});
  EXPECT_EQ(DatePointerFaults(texts(3, 8)),
            (std::vector<std::string>{
                "GioCASE.730 1 (giove.casa1): points to the printed dates (3 of the family's 11 texts do, one in "
                "five may): \"nei periodi indicati\"",
                "GioCASE.730 2 (giove.casa2): points to the printed dates (3 of the family's 11 texts do, one in "
                "five may): \"nei periodi indicati\"",
                "GioCASE.730 3 (giove.casa3): points to the printed dates (3 of the family's 11 texts do, one in "
                "five may): \"nei periodi indicati\""}));
}

// Words of their own for text number `text`: `count` made-up words that no other text
// shares.
std::string OwnWords(int text, int count) {
  std::string words;
  for (int n = 0; n < count; ++n) {
    words += (n == 0 ? "" : " ") + std::string(1, static_cast<char>('a' + text % 26)) +
             static_cast<char>('a' + text / 26 % 26) + static_cast<char>('a' + n % 26) +
             static_cast<char>('a' + n / 26 % 26);
  }
  return words + ".";
}

// The library made from a source that gives every asked slot words of its own, the
// first `stamped` texts opening with `stamp`; `next_text` numbers the texts across files.
FamilyFile StampedFile(const Library& library, const std::string& stamp, int stamped, int& next_text) {
  std::string source;
  int text = 0;
  for (const Slot& slot : library.slots) {
    if (!slot.asked) continue;
    source += "@ " + slot.key + "\n" + (text < stamped ? stamp + " " : "") + OwnWords(next_text++, 40) + "\n\n";
    ++text;
  }
  const MadeLibrary made = MakeLibrary(library, source);
  EXPECT_EQ(made.faults, std::vector<std::string>{});
  return FamilyFile{&library, made.bytes};
}

TEST(FormulaFaults, FindASixWordFormulaInMoreThanOneTextInTwenty) {
  const Library& library = testing::LibraryNamed("ASPETTI.es1");
  int next_text = 0;
  // Of the 132 texts of the library six may hold it; seven are more than 5%.
  EXPECT_EQ(FormulaFaults({StampedFile(library, "Un colore che parla di lei.", 6, next_text)}),
            std::vector<std::string>{});
  const std::vector<std::string> faults =
      FormulaFaults({StampedFile(library, "Un colore che parla di lei.", 7, next_text)});
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_TRUE(faults[0].starts_with("the words \"un colore che parla di lei\" stand in 7 paragraphs")) << faults[0];
}

// The twelve Sun-sign libraries of the portrait, the first `stamped` of them holding
// `stamp` in their first `texts_each` texts.
std::vector<FamilyFile> SunSignFiles(const std::string& stamp, int stamped, int texts_each = 1) {
  std::vector<FamilyFile> files;
  int next_text = 0;
  for (const char* name : {"Ariete.CHI", "Toro.CHI", "Gemelli.CHI", "Cancro.CHI", "Leone.CHI", "Vergine.CHI",
                           "Bilancia.CHI", "Scorpion.CHI", "Sagittar.CHI", "Capricor.CHI", "Acquario.CHI",
                           "Pesci.CHI"}) {
    const int own_stamped = static_cast<int>(files.size()) < stamped ? texts_each : 0;
    files.push_back(StampedFile(testing::LibraryNamed(name), stamp, own_stamped, next_text));
  }
  return files;
}

TEST(SharedPhraseFaults, FindAFourWordPhraseInMoreThanTenLibraries) {
  EXPECT_EQ(SharedPhraseFaults(SunSignFiles("Le chiede il permesso di osare.", 10)), std::vector<std::string>{});
  // Twice in each of ten libraries is still ten.
  EXPECT_EQ(SharedPhraseFaults(SunSignFiles("Le chiede il permesso di osare.", 10, 2)), std::vector<std::string>{});
  const std::vector<std::string> faults = SharedPhraseFaults(SunSignFiles("Le chiede il permesso di osare.", 11));
  ASSERT_EQ(faults.size(), 1u) << "the phrase's runs share their libraries: one fault";
  EXPECT_TRUE(faults[0].starts_with("the words \"le chiede il permesso\" stand in 11 of the family's libraries: "
                                    "Ariete.CHI 1 (sole.ariete.ascendente.ariete), Toro.CHI 1 "
                                    "(sole.toro.ascendente.ariete), "))
      << faults[0];
  // Runs that only name the slot in grammar's words.
  EXPECT_EQ(SharedPhraseFaults(SunSignFiles("Con l'Ascendente in Pesci e il Sole in Leone, al tuo Medio Cielo.", 12)),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace zephon::texts
