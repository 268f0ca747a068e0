// The words of the texts as a dictionary spells them. The sources are plain ASCII and
// write a final accent as an apostrophe ("e'", "piu'", "perche'"); a dictionary knows
// "è", "più", "perché". An apostrophe before a letter elides ("dell'anima") and the
// elided article or preposition is left out, as is "po'", which is spelt so.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace zephon::texts {

// The distinct words of the lines in UTF-8, each final apostrophe made the accent it
// stands for: an acute on the "-che'" words and on "ne'", "se'" and the compounds of
// "tre'", a grave elsewhere; capitals kept.
std::set<std::string> DictionaryWords(const std::vector<std::string>& lines);

}  // namespace zephon::texts
