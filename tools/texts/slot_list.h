// Builds the slots of a library in paragraph order, with the key and the meaning of
// each: signs, houses, angle contacts, stelliums and variants each in one call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "slot_map.h"

namespace zephon::texts {

class SlotList {
 public:
  SlotList& Add(std::string key, std::string meaning);
  // A slot no report asks for: kept as an empty paragraph so later numbers hold.
  SlotList& NeverAsked(std::string key, std::string meaning);
  SlotList& Append(std::vector<Slot> slots);

  // Twelve slots "<prefix>.ariete" .. "<prefix>.pesci", meaning "<subject> in Aries".
  SlotList& Signs(std::string_view prefix, std::string_view subject, std::string_view note = {});
  // Twelve slots "<prefix>.casa1" .. "<prefix>.casa12", meaning "<subject> in the 1st house".
  SlotList& Houses(std::string_view prefix, std::string_view subject, std::string_view note = {});
  // Forty slots "cuspide.sole.asc" .. "cuspide.plutone.fc" in contact order.
  SlotList& Contacts(std::string_view note = {});
  // One slot per planet from `first_planet` (1 Sun) to Pluto, in planet order:
  // "sole.<suffix>", meaning "Sun <words>".
  SlotList& Planets(std::string_view suffix, std::string_view words, int first_planet = 1);
  // "variante1" .., or "<prefix>.variante1" ..: each a text of its own, one drawn at random.
  SlotList& Variants(int count, std::string_view what, std::string_view prefix = {});

  // "sole.leone.ascendente.ariete": the Sun in one sign, the Ascendant in another or the same.
  SlotList& SunAscendant(int sun_sign, int ascendant_sign, std::string_view note = {});
  // Adds a note to the meaning of paragraph n of the list so far.
  SlotList& NoteOn(int paragraph, std::string_view note);

  // Sets the heading lines of the last slot added.
  SlotList& Heading(std::vector<std::string> lines);
  // Sets the checker's special check on the last slot added.
  SlotList& Check(SlotCheck check);
  // Adds what the text of the last slot added must name.
  SlotList& Names(std::vector<NamedTerm> terms);
  // Adds what the text of the last slot added may say only beside something else.
  SlotList& Limits(std::vector<ClaimLimit> limits);
  // Frames the last slot added otherwise than its library.
  SlotList& Framed(Framing framing);
  // Sets the fewest words of the last slot added, its library's otherwise.
  SlotList& MinWords(int words);

  std::vector<Slot> Take() { return std::move(slots_); }

 private:
  std::vector<Slot> slots_;
};

// Builds a family of libraries in its folder below the texts folder ("natal/portrait");
// each library's name is followed by the family's extension (".CHI"), if it has one, and
// every library is framed alike and held to the same text rules unless added with its own.
class FamilyBuilder {
 public:
  explicit FamilyBuilder(std::string folder, std::string extension = {}, Framing framing = {}, TextRules rules = {});
  FamilyBuilder& Add(std::string_view name, SlotList slots);
  FamilyBuilder& Add(std::string_view name, SlotList slots, Framing framing, TextRules rules);
  FamilyBuilder& SharedRuns(SharedRunLimit limit);
  Family Take() { return std::move(family_); }

 private:
  Family family_;
  std::string extension_;
  Framing framing_;
  TextRules rules_;
};

// "key" joined to "note" with "; " when there is a note.
std::string WithNote(std::string meaning, std::string_view note);

}  // namespace zephon::texts
