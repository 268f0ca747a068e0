// What a family's texts are held to together, beyond each library's own checks: a report
// is read by anyone (the chart holds no sex), so no text presumes the reader's sex or
// names a person; no text says a sentence twice; no formula is stamped into many of the
// family's paragraphs.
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

// Every fault of the family's files under the rules below, each naming library,
// paragraph and key; the family's exceptions left out.
std::vector<std::string> FamilyRuleFaults(const Family& family, const std::vector<FamilyFile>& files);

// The rules one by one, on the texts as written (headings aside), without exceptions.
// Words of clothing and make-up that only one sex wears ("rossetto", "gonna", "cravatta"),
// and an adjective or participle after "lei e'", "lei si sente", "sei", "ti senti"... that
// agrees with one sex ("lei e' sedotta", "sei stanco").
std::vector<std::string> ReaderSexFaults(const std::vector<WrittenText>& texts);
// A given name ("Luca", "Sofia").
std::vector<std::string> GivenNameFaults(const std::vector<WrittenText>& texts);
// A run of eight words that stands twice in one text: a sentence said twice.
std::vector<std::string> RepeatedSentenceFaults(const std::vector<WrittenText>& texts);
// A run of six words in more than one text in twenty of the family.
std::vector<std::string> FormulaFaults(const std::vector<FamilyFile>& files);

}  // namespace zephon::texts
