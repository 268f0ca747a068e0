// The slot maps of the text libraries: for every paragraph number of a library, the
// key its source text goes under (or none: never asked) and its meaning in words.
//
// A library is a sequence of paragraphs numbered by position alone; the reports ask for
// paragraph n by a rule of their own (sign, house, aspect pair, contact, variant). The
// maps are built from those rules, so no number is ever typed by hand: a source names
// each paragraph by its key and the generator puts it in its place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephon::texts {

// What the checker verifies of one slot's text beyond the line form.
enum class SlotCheck {
  kNone,
  kNamesNoSign,     // printed whatever the sign: names none of the twelve
  kMarsLine,        // kept lines built around the fourteenth, which the report replaces
  kOneLineSignOff,  // the report prints its first line alone: one line of text
  // The whole text is a heading the writer words: one or two lines in capitals.
  kWrittenHeading,
  // The report prints a line of its own right after the text, which runs on into it:
  // the text ends no sentence.
  kRunsIntoNextLine,
};

// A word or phrase a slot's text must hold: any one of its alternatives, each in small
// letters and matched as whole words ("medio cielo"); a final '*' matches any ending
// ("trigon*": "trigono", "trigoni").
struct NamedTerm {
  std::string what;  // for the fault: "the element 'aria'", "Plutone"
  std::vector<std::string> alternatives;
};

// How the generator frames each filled paragraph of a library.
struct Framing {
  bool leading_empty_line = false;
  bool trailing_empty_line = true;
};

// What a slot's text may say only beside something else: a slot that serves several
// aspects must not speak as if it served one of them ("in aspetto armonico" where the
// conjunction comes too, "dal Discendente" where the sesquiquadrate comes too).
struct ClaimLimit {
  NamedTerm claim;   // words true of some of the slot's aspects only
  NamedTerm unless;  // words that, beside them, speak of the others too
};

struct Slot {
  // The key of the slot's source text. A never-asked slot may keep the key its text
  // would have (so a text put there is named as such); else it is empty.
  std::string key;
  bool asked = true;
  std::string meaning;  // for the writers' worksheet
  // Lines the generator writes before the text, as the report prints them: a heading
  // naming the slot, and lines the report replaces.
  std::vector<std::string> heading;
  SlotCheck check = SlotCheck::kNone;
  std::vector<NamedTerm> names;    // what the text must name
  std::vector<ClaimLimit> limits;  // what it may say only beside something else
  std::optional<Framing> framing;  // when it is not its library's
  std::optional<int> min_words;    // when it is not its library's
};

// What a library's text is held to beyond the line rules every library keeps
// (line_rules.h).
struct TextRules {
  // The text's first line may print in bold: a heading the writer types. Otherwise only
  // the slot's heading lines may.
  bool writer_headings = true;
  // None of the signs a report file keeps for other uses: braces, brackets, '#', '_',
  // '%', '$', '|'.
  bool plain_signs = false;
  // A line shorter than kShortestFullLine only where a block of text ends.
  bool filled_lines = false;
  int min_words = 0;  // words of each asked text, its heading aside
};

struct Library {
  std::string file_name;  // as the reports spell it: "SOLUSEG.CHI", "sole_asc.LA1"
  Framing framing;
  TextRules rules;
  std::vector<Slot> slots;  // slots[n - 1] is paragraph n
};

// Text stamped from fragments: a run of `words` words that stands in `paragraphs` or
// more paragraphs of one family. Not looked for when `words` is 0.
struct SharedRunLimit {
  int words = 0;
  int paragraphs = 0;
};

struct Family {
  std::string folder;  // below the texts folder: "natal/portrait"
  std::vector<Library> libraries;
  SharedRunLimit shared_runs;
};

int AskedCount(const Library& library);

// The heading lines as the worksheet and the faults show them: "LINE 1 / LINE 2".
std::string HeadingWords(const Slot& slot);

const Framing& FramingOf(const Library& library, const Slot& slot);
int MinWordsOf(const Library& library, const Slot& slot);

// Every family of libraries the generator knows, natal first, then forecast.
const std::vector<Family>& TextFamilies();

struct FoundLibrary {
  const Family* family = nullptr;
  const Library* library = nullptr;
};
// The library of that file name, found without regard to letter case as the program
// finds it; both pointers null when there is none.
FoundLibrary FindLibrary(std::string_view file_name);

// The families of the natal reports, one builder each.
Family PortraitFamily();
Family ChildFamily();
Family MedicalFamily();
Family WorkFamily();
Family AestheticFamily();
Family EsotericFamily();
Family CoupleFamily();

// The families of the forecasts.
Family WholeLifeFamily();  // "vita1.txt" .. "vita3.txt"
Family OneDayFamily();     // "testi.ok", laid out on the rules of "dati2.sys"
Family YearFamily();       // the ".730" libraries
Family MonthFamily();      // the ".30" libraries

}  // namespace zephon::texts
