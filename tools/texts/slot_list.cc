/*
 * Builds the slot tables that tell what each library paragraph is about. SlotList appends slots in
 * call order, and that order is the paragraph numbering, so inserting or moving a call shifts the
 * paragraphs after it. The group calls all come down to Add with a composed key and meaning, and
 * the setters then refine the slot added last. FamilyBuilder takes finished lists, makes a library
 * of each and hands over the whole family through Take.
 */
#include "slot_list.h"

#include "key_vocabulary.h"

namespace zephon::texts {
namespace {

// An empty prefix adds no dot, so variants without one are keyed plainly "variante1".
std::string Joined(std::string_view prefix, std::string_view rest) {
  if (prefix.empty()) return std::string(rest);
  return std::string(prefix) + "." + std::string(rest);
}

}  // namespace

std::string WithNote(std::string meaning, std::string_view note) {
  if (note.empty()) return meaning;
  return meaning + "; " + std::string(note);
}

FamilyBuilder::FamilyBuilder(std::string folder, std::string extension, Framing framing, TextRules rules)
    : extension_(std::move(extension)), framing_(framing), rules_(rules) {
  family_.folder = std::move(folder);
}

// Falls back on the framing and rules given to the constructor; the other Add replaces both for
// its library alone.
FamilyBuilder& FamilyBuilder::Add(std::string_view name, SlotList slots) {
  return Add(name, std::move(slots), framing_, rules_);
}

FamilyBuilder& FamilyBuilder::Add(std::string_view name, SlotList slots, Framing framing, TextRules rules) {
  Library& library = family_.libraries.emplace_back();
  library.file_name = std::string(name) + extension_;
  library.framing = framing;
  library.rules = rules;
  // Take moves the slots out, so the list passed in is spent afterwards.
  library.slots = slots.Take();
  return *this;
}

FamilyBuilder& FamilyBuilder::SharedRuns(SharedRunLimit limit) {
  family_.shared_runs = limit;
  return *this;
}

SlotList& SlotList::Add(std::string key, std::string meaning) {
  Slot& slot = slots_.emplace_back();
  slot.key = std::move(key);
  slot.meaning = std::move(meaning);
  return *this;
}

SlotList& SlotList::NeverAsked(std::string key, std::string meaning) {
  Add(std::move(key), "never asked: " + meaning);
  // Add has just appended this slot, so back() is the right one.
  slots_.back().asked = false;
  return *this;
}

SlotList& SlotList::Append(std::vector<Slot> slots) {
  for (Slot& slot : slots) slots_.push_back(std::move(slot));
  return *this;
}

SlotList& SlotList::Signs(std::string_view prefix, std::string_view subject, std::string_view note) {
  for (const SignWords& sign : kSigns)
    Add(Joined(prefix, sign.key), WithNote(std::string(subject) + " in " + std::string(sign.english), note));
  return *this;
}

SlotList& SlotList::Houses(std::string_view prefix, std::string_view subject, std::string_view note) {
  for (int house = 1; house <= 12; ++house)
    Add(Joined(prefix, HouseKey(house)), WithNote(std::string(subject) + " in the " + HouseWords(house), note));
  return *this;
}

SlotList& SlotList::Contacts(std::string_view note) {
  for (int contact = 1; contact <= 40; ++contact) Add(ContactKey(contact), WithNote(ContactWords(contact), note));
  return *this;
}

SlotList& SlotList::Planets(std::string_view suffix, std::string_view words, int first_planet) {
  // The bound is the planet's number, not a count: starting from 3 gives eight slots, 3 to 10.
  for (int planet = first_planet; planet <= 10; ++planet) {
    const PointWords& point = kPlanets[planet - 1];
    Add(Joined(point.key, suffix), std::string(point.english) + " " + std::string(words));
  }
  return *this;
}

SlotList& SlotList::Variants(int count, std::string_view what, std::string_view prefix) {
  for (int variant = 1; variant <= count; ++variant) {
    Add(Joined(prefix, "variante" + std::to_string(variant)),
        std::string(what) + ", variant " + std::to_string(variant) + " of " + std::to_string(count) +
            " (drawn at random; each its own text)");
  }
  return *this;
}

SlotList& SlotList::SunAscendant(int sun_sign, int ascendant_sign, std::string_view note) {
  const SignWords& sun = kSigns[sun_sign - 1];
  const SignWords& ascendant = kSigns[ascendant_sign - 1];
  // Equal signs get their own wording, but the key still names the sign twice, so all keys have
  // one form.
  std::string meaning = sun_sign == ascendant_sign
                            ? "Sun and Ascendant both in " + std::string(sun.english)
                            : "Sun in " + std::string(sun.english) + ", Ascendant in " + std::string(ascendant.english);
  return Add("sole." + std::string(sun.key) + ".ascendente." + std::string(ascendant.key), WithNote(meaning, note));
}

SlotList& SlotList::NoteOn(int paragraph, std::string_view note) {
  // Paragraphs count from 1, and at() throws for 0 or a number beyond the slots added so far.
  // Repeated notes chain up, each after another "; ".
  Slot& slot = slots_.at(paragraph - 1);
  slot.meaning = WithNote(std::move(slot.meaning), note);
  return *this;
}

SlotList& SlotList::Heading(std::vector<std::string> lines) {
  // Like the setters below, this needs a slot already in the list. After a group call such as
  // Signs it reaches only the last of the twelve. A second call replaces the heading, whereas
  // Names and Limits add to what is there.
  slots_.back().heading = std::move(lines);
  return *this;
}

SlotList& SlotList::Check(SlotCheck check) {
  slots_.back().check = check;
  return *this;
}

SlotList& SlotList::Names(std::vector<NamedTerm> terms) {
  for (NamedTerm& term : terms) slots_.back().names.push_back(std::move(term));
  return *this;
}

SlotList& SlotList::Limits(std::vector<ClaimLimit> limits) {
  for (ClaimLimit& limit : limits) slots_.back().limits.push_back(std::move(limit));
  return *this;
}

SlotList& SlotList::Framed(Framing framing) {
  // Overrides the framing for this slot only; the library's own, set in FamilyBuilder::Add, is
  // left as it is.
  slots_.back().framing = framing;
  return *this;
}

SlotList& SlotList::MinWords(int words) {
  slots_.back().min_words = words;
  return *this;
}

}  // namespace zephon::texts
