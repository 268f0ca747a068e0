// What a family's texts are held to together, beyond each library's own checks: a report
// is read by anyone (the chart holds no sex), so no text presumes the reader's sex or
// names a person; no text says a sentence twice; no formula is stamped into many of the
// family's paragraphs; no reading of the Sun through the Ascendant guesses the Sun's
// house; the forecasts seldom point to the dates they print; no phrase recurs across
// most of a family's libraries.
//
// A fault quotes the words that made it. The words of a fault read and kept on purpose
// (a noun after "lei diventa", say) are listed as the family's exceptions in
// family_rules.cc, and a listed exception that no text holds any more is a fault too, so
// the list never outlives its reason.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library_check.h"
#include "slot_map.h"

namespace zephon::texts {

// Every fault of the family's files under the enforced rules, each naming library,
// paragraph and key; the family's exceptions left out.
std::vector<std::string> FamilyRuleFaults(const Family& family, const std::vector<FamilyFile>& files);

// The rules one by one, on the texts as written (headings aside), without exceptions.
// Words of clothing and make-up that only one sex wears ("rossetto", "gonna", "cravatta"),
// and an adjective or participle after "lei e'", "lei si sente", "sei", "ti senti"... that
// agrees with one sex ("lei e' sedotta", "sei stanco").
std::vector<std::string> ReaderSexFaults(const std::vector<WrittenText>& texts);
// The couple comparison's sign libraries ("soleasci.cop", "lunaasci.cop",
// "veneasci.cop") describe one partner in the third person, often as "chi ha il Sole in
// Leone": "chi" takes "lo", "gli" and the masculine of the grammar, so a feminine pronoun
// makes the paragraph speak of a woman. Before the words "questa persona" (after which
// "la", "le" and the feminine agree with "persona") a text of those libraries may not
// hold: "lei"; a feminine pronoun joined to an infinitive or a gerund ("chiuderla",
// "insegnarle", "facendola"); "la" or "le" before a verb, found where the next word is a
// verb of the third person plural ("la feriscono", "la fanno") or of the "-isce" kind
// ("la ferisce"), where "le" stands before a word in "-a" ("le costa", "le basta": a
// plural noun ends otherwise, "le braccia" aside), where "non" or "chi" stands before
// it ("non la ascolta"), or where the next word is one of the verbs listed in
// family_rules.cc ("la rende", "le serve"); an adjective or participle in "-a" after
// "si sente", "sentirsi" and the like ("si sente protetta"). Articles pass ("la casa",
// "le emozioni", "la mano"). It cannot tell a pronoun for a thing or for many
// ("curarla" for the house, "capirle" for the emotions): before "questa persona" such a
// text names the thing again. Nor does it see a singular verb it does not list ("la
// incoraggia"), "la" before a word that is also a noun ("la porta", "la guida"), or an
// adjective that agrees with "chi" elsewhere ("e' gelosa"): read the texts too.
std::vector<std::string> FeminineForChiFaults(const std::vector<WrittenText>& texts);
// A given name ("Luca", "Sofia").
std::vector<std::string> GivenNameFaults(const std::vector<WrittenText>& texts);
// A run of eight words that stands twice in one text: a sentence said twice.
std::vector<std::string> RepeatedSentenceFaults(const std::vector<WrittenText>& texts);
// A run of six words in more than one text in twenty of the family.
std::vector<std::string> FormulaFaults(const std::vector<FamilyFile>& files);

// A slot of the Sun read through the Ascendant ("sole.leone.ascendente.pesci") fixes the
// two signs, never the Sun's house: its text must not say where the Sun "often" or
// "usually" stands. Found where a word of likelihood ("spesso", "di solito", "per lo
// piu'", "nella maggior parte") and a house by its ordinal ("quinta casa") or an angle
// other than the Ascendant ("medio cielo", "fondo cielo", "discendente") stand in one
// sentence with at most six words between them; the quote runs from one to the other.
// A house named without such a word ("segno della settima casa") passes.
std::vector<std::string> UsualHouseFaults(const std::vector<WrittenText>& texts);

// The forecasts print the dates of each transit above its paragraph; a text that points
// back to them ("nei giorni indicati", "nelle date segnate", "i periodi elencati", "le
// date qui sopra": an article, a word of time and a word that points) says nothing of
// the transit, and a family may do so in one text in five. Beyond that every text that
// points is a fault, telling how many of the family's texts point.
std::vector<std::string> DatePointerFaults(const std::vector<WrittenText>& texts);

// A run of four words that stands in more than ten of the family's libraries: a phrase
// the writers reach for in every file, which meets itself in one report. Counted by
// libraries, not paragraphs, since a report prints from many libraries and few
// paragraphs of each. A run made only of grammar and of the words that name a slot
// (text_words.h) says nothing of its own: "con l'Ascendente in", "al tuo medio
// cielo", "e il Sole in" are how every slot is named, and are not counted. One fault for
// each set of libraries, naming the first run they share and the first place of each.
std::vector<std::string> SharedPhraseFaults(const std::vector<FamilyFile>& files);

}  // namespace zephon::texts
