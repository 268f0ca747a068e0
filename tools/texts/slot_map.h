// The slot maps of the text libraries: for every paragraph number of a library, the
// key its source text goes under (or none: never asked) and its meaning in words.
//
// A library is a sequence of paragraphs numbered by position alone; the reports ask for
// paragraph n by a rule of their own (sign, house, aspect pair, contact, variant). The
// maps are built from those rules, so no number is ever typed by hand: a source names
// each paragraph by its key and the generator puts it in its place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zephon::texts {

// What the checker verifies of one slot's text beyond the line form.
enum class SlotCheck {
  kNone,
  kNamesNoSign,     // printed whatever the sign: names none of the twelve
  kNamesElements,   // names each element in `named_words`
  kMarsLine,        // kept lines built around the fourteenth, which the report replaces
  kOneLineSignOff,  // the report prints its first line alone: one line of text
};

struct Slot {
  // The key of the slot's source text. A never-asked slot may keep the key its text
  // would have (so a text put there is named as such); else it is empty.
  std::string key;
  bool asked = true;
  std::string meaning;  // for the writers' worksheet
  // A first line the generator writes before the text, as the report prints it.
  std::string heading;
  SlotCheck check = SlotCheck::kNone;
  std::vector<std::string> named_words;  // for SlotCheck::kNamesElements
};

// How the generator frames each filled paragraph of a library.
struct Framing {
  bool leading_empty_line = false;
  bool trailing_empty_line = true;
};

struct Library {
  std::string file_name;  // as the reports spell it: "SOLUSEG.CHI", "sole_asc.LA1"
  Framing framing;
  std::vector<Slot> slots;  // slots[n - 1] is paragraph n
};

struct Family {
  std::string folder;  // below the texts folder: "natal/portrait"
  std::vector<Library> libraries;
};

int AskedCount(const Library& library);

// Every family of libraries the generator knows, natal first.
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

}  // namespace zephon::texts
