/*
 * Builds the lists of aspect paragraphs for several reports, each slot standing for a pair of
 * points and a nature of aspect. AspectSlots walks the pairs and asks the report's rule which
 * aspects the slot covers, whether it is asked and what to note; SlotOf then turns that answer
 * into key, meaning and limits. The classic and aesthetic rules share TwoNatureSlot, the medical
 * rule adjusts the classic one, and the others fill the content themselves. Points are numbered
 * from 1 to 12 with f below g, so table lookups subtract 1.
 */
#include "aspect_slots.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "key_vocabulary.h"
#include "slot_list.h"

namespace zephon::texts {
namespace {

struct AspectWords {
  std::string_view english;
  int angle_deg;
};
// WordsOf uses the enumerator's value as index, so the rows must stay in the order of Aspect.
constexpr std::array<AspectWords, 9> kAspectWords = {{
    {"conjunction", 0},
    {"semisextile", 30},
    {"semisquare", 45},
    {"sextile", 60},
    {"square", 90},
    {"trine", 120},
    {"sesquiquadrate", 135},
    {"quincunx", 150},
    {"opposition", 180},
}};

constexpr const AspectWords& WordsOf(Aspect aspect) { return kAspectWords[static_cast<int>(aspect)]; }

struct NatureWords {
  std::string_view key;
  std::string_view english;
};
constexpr NatureWords WordsOf(AspectNature nature) {
  switch (nature) {
    case AspectNature::kHarmonious:
      return {"armonico", "harmonious"};
    case AspectNature::kTense:
      return {"teso", "tense"};
    case AspectNature::kConjunction:
      return {"congiunzione", "conjunction"};
  }
  return {};
}

// The conjunction is in neither list, because its nature depends on the report and the pair.
const std::vector<Aspect> kHarmoniousAspects = {Aspect::kSemisextile, Aspect::kSextile, Aspect::kTrine};
const std::vector<Aspect> kTenseAspects = {Aspect::kSemisquare, Aspect::kSquare, Aspect::kSesquiquadrate,
                                           Aspect::kQuincunx, Aspect::kOpposition};

bool HasAngle(int f, int g) { return IsAngle(f) || IsAngle(g); }

std::string PairWords(int f, int g) {
  return std::string(kAspectPoints[f - 1].english) + "-" + std::string(kAspectPoints[g - 1].english);
}

// With an angle the opposition is no aspect: the report prints the angle contact.
void DropOppositionWithAngle(int f, int g, AspectSlotContent& content) {
  if (!HasAngle(f, g)) return;
  std::erase(content.aspects, Aspect::kOpposition);
  // This sets the note and does not append, so it has to run before any AddNote on the same
  // content.
  content.note = f == 6 && g == 7 ? "no opposition: between the two angles it is no aspect"
                                  : "no opposition: with the Ascendant or the Midheaven it is no aspect";
}

void AddNote(AspectSlotContent& content, std::string_view note) {
  content.note = content.note.empty() ? std::string(note) : content.note + "; " + std::string(note);
}

// The aspect positions of Mars, Saturn, Uranus, Neptune and Pluto.
bool IsHardPlanet(int position) { return position == 5 || position >= 9; }

// "Mars", or "Mars and Saturn", of the pair's hard planets.
std::string HardPlanetWords(int f, int g) {
  // Keeps the order of the pair: (5, 9) gives "Mars and Saturn". Empty when neither is a hard
  // planet.
  std::string words;
  for (int position : {f, g}) {
    if (!IsHardPlanet(position)) continue;
    if (!words.empty()) words += " and ";
    words += kAspectPoints[position - 1].english;
  }
  return words;
}

// Both natures of a report whose conjunction goes to the slot of `conjunction_tense`.
AspectSlotContent TwoNatureSlot(int f, int g, AspectNature nature, bool conjunction_tense,
                                std::string_view tense_reason) {
  AspectSlotContent content;
  // The conjunction lands in exactly one of the two slots. When it is harmonious it comes first,
  // before semisextile, sextile and trine; when it is tense it comes last in the tense slot, and
  // both slots carry a note about it.
  if (nature == AspectNature::kHarmonious) {
    if (!conjunction_tense) content.aspects.push_back(Aspect::kConjunction);
    for (Aspect aspect : kHarmoniousAspects) content.aspects.push_back(aspect);
    if (conjunction_tense)
      AddNote(content, "the conjunction goes to the tense slot (" + std::string(tense_reason) + ")");
    return content;
  }
  content.aspects = kTenseAspects;
  DropOppositionWithAngle(f, g, content);
  if (conjunction_tense) {
    content.aspects.push_back(Aspect::kConjunction);
    AddNote(content, "the conjunction is tense " + std::string(tense_reason));
  }
  return content;
}

// How far apart two inner bodies can stand, seen from the Earth: Mercury within 28
// degrees of the Sun, Venus within 48, so Mercury and Venus within 76.
struct Reach {
  int f, g;
  int max_separation_deg;
  std::string_view why;
};
constexpr std::array<Reach, 3> kReaches = {{
    {1, 3, 28, "Mercury stays within 28 degrees of the Sun"},
    {1, 4, 48, "Venus stays within 48 degrees of the Sun"},
    {3, 4, 76, "Mercury and Venus stay within 76 degrees of each other"},
}};
// A margin added to the greatest separation. For Sun and Mercury 28 + 2 = 30 still admits the
// semisextile; for Sun and Venus 50 admits the semisquare but not the sextile; for Mercury and
// Venus 78 admits the sextile but not the square.
constexpr int kSmallestUsualOrbDeg = 2;

// Tells the writer which aspects of a slot the sky can actually give.
void AddReachNote(int f, int g, AspectSlotContent& content) {
  const auto reach =
      std::find_if(kReaches.begin(), kReaches.end(), [&](const Reach& r) { return r.f == f && r.g == g; });
  if (reach == kReaches.end()) return;
  std::vector<Aspect> reachable;
  for (Aspect aspect : content.aspects)
    if (WordsOf(aspect).angle_deg <= reach->max_separation_deg + kSmallestUsualOrbDeg) reachable.push_back(aspect);
  // Nothing to tell if each aspect can occur, or if the slot has no aspects at all.
  if (reachable.size() == content.aspects.size()) return;
  // This happens for Sun and Mercury in a tense slot: the smallest angle there is 45 degrees,
  // beyond the limit of 30.
  if (reachable.empty()) {
    AddNote(content, "only very wide orbs reach it (" + std::string(reach->why) + "): write 2-3 lines");
  } else {
    AddNote(content, "in practice only the " + AspectListWords(reachable) + " (" + std::string(reach->why) + ")");
  }
}

Slot SlotOf(int f, int g, AspectNature nature, AspectSlotContent content) {
  const NatureWords words = WordsOf(nature);
  Slot slot;
  slot.key = std::string(kAspectPoints[f - 1].key) + "-" + std::string(kAspectPoints[g - 1].key) + "." +
             std::string(words.key);
  slot.asked = content.asked;
  std::string meaning = PairWords(f, g) + " " + std::string(words.english);
  // A slot of conjunction nature already says so in its name, so the list would only repeat the
  // word.
  if (nature != AspectNature::kConjunction && content.asked) meaning += ": " + AspectListWords(content.aspects);
  // Must come before WithNote, which puts the finished note into the meaning.
  if (content.asked) AddReachNote(f, g, content);
  meaning = WithNote(std::move(meaning), content.note);
  slot.meaning = content.asked ? meaning : "never asked: " + meaning;
  // Only a paragraph shared by the conjunction and another aspect needs the limit; one for the
  // conjunction alone may speak of it freely.
  const bool conjunction_among_others =
      content.aspects.size() > 1 && std::find(content.aspects.begin(), content.aspects.end(),
                                              Aspect::kConjunction) != content.aspects.end();
  if (content.asked && conjunction_among_others) slot.limits.push_back(ConjunctionAmongOthersLimit());
  return slot;
}

}  // namespace

// Sets wording that fits only other aspects against wording that brings in the conjunction. A
// shared paragraph is printed for either, so one that spoke of a trine alone would be wrong under
// a conjunction. Phrases have a blank in place of the apostrophe, as in "sull ascendente".
ClaimLimit ConjunctionAmongOthersLimit() {
  return {{"an aspect other than the conjunction",
           {"aspetto armonico", "aspetti armonici", "aspetto di tensione", "aspetti di tensione", "aspetto teso",
            "aspetto difficile", "dialogo armonico", "in tensione", "trigon*", "sestil*", "semisestil*", "quadrat*",
            "quadratur*", "semiquadrat*", "sesquiquadrat*", "quinconce", "opposizion*", "oppost*"}},
          {"the conjunction too",
           {"congiun*", "unito", "unita", "uniti", "unite", "si uniscono", "fusi", "fuse", "si fondono", "stesso punto", "stesso grado",
            "sovrappost*", "sovrappong*", "avvint*", "sorge con", "sorga con", "stretto a", "stretta a",
            "sull ascendente", "sul medio cielo"}}};
}

// The same form for a paragraph shared by opposition and sesquiquadrate: images of facing points
// suit the first and not the second.
ClaimLimit OppositionAmongOthersLimit() {
  return {{"the opposition alone",
           {"discendente", "antipod*", "oppost*", "opposizion*", "di fronte", "fronteggi*", "altro capo",
            "capi opposti", "faccia a faccia", "dirimpett*", "altra parte del cielo", "altro lato del cielo",
            "due lati del cielo", "capo all altro", "mezzo cielo"}},
          {"the sesquiquadrate too", {"sesquiquadrat*"}}};
}

// Commas between the words and "and" before the last: "semisextile, sextile and trine". One aspect
// gives its bare name, none an empty string.
std::string AspectListWords(const std::vector<Aspect>& aspects) {
  std::string words;
  for (std::size_t i = 0; i < aspects.size(); ++i) {
    if (i > 0) words += i + 1 == aspects.size() ? " and " : ", ";
    words += WordsOf(aspects[i]).english;
  }
  return words;
}

// The nature changes fastest, then g, then f: with two natures, pair (1, 2) fills places 1 and 2
// and (1, 3) places 3 and 4. The 66 pairs each get a slot for each nature, asked or not, so that
// the numbering stays regular.
std::vector<Slot> AspectSlots(std::span<const AspectNature> layout, AspectSlotRule rule) {
  std::vector<Slot> slots;
  for (int f = 1; f <= 11; ++f)
    for (int g = f + 1; g <= 12; ++g)
      for (AspectNature nature : layout) slots.push_back(SlotOf(f, g, nature, rule(f, g, nature)));
  return slots;
}

AspectSlotContent ClassicAspectSlot(int f, int g, AspectNature nature) {
  const bool tense = IsHardPlanet(f) || IsHardPlanet(g);
  const std::string hard = HardPlanetWords(f, g);
  // Two hard planets are joined by " and ", which decides between "take part" and "takes part".
  // With none the reason is incomplete, but TwoNatureSlot then does not use it.
  const bool both = hard.find(" and ") != std::string::npos;
  return TwoNatureSlot(f, g, nature, tense, "because " + hard + (both ? " take part" : " takes part"));
}

AspectSlotContent MedicalAspectSlot(int f, int g, AspectNature nature) {
  AspectSlotContent content = ClassicAspectSlot(f, g, nature);
  // Points 1 to 4 hold no hard planet, so the classic rule has put the conjunction of these pairs
  // in the harmonious slot, and only there must it be removed.
  if (f == 1 && g <= 4 && nature == AspectNature::kHarmonious) {
    std::erase(content.aspects, Aspect::kConjunction);
    AddNote(content, "the conjunction has its own paragraph in AMECON.MED");
  }
  return content;
}

AspectSlotContent WorkAspectSlot(int f, int g, AspectNature nature) {
  AspectSlotContent content;
  // Leaving here keeps the aspects empty, and SlotOf marks the slot "never asked". It also means
  // that the tense list below needs no dropping of the opposition.
  if (HasAngle(f, g)) {
    content.asked = false;
    content.note = "the report collects no aspect with the Ascendant or the Midheaven";
    return content;
  }
  if (nature == AspectNature::kConjunction) content.aspects = {Aspect::kConjunction};
  if (nature == AspectNature::kHarmonious) content.aspects = kHarmoniousAspects;
  if (nature == AspectNature::kTense) content.aspects = kTenseAspects;
  // An aspect of the Sun is printed in the other planet's section.
  const int section = f == 1 ? g : f;
  // Sun and Venus (1, 4) go to the section of Venus, while (2, 5) goes to that of point 2.
  content.note = "printed in " + std::string(kAspectPoints[section - 1].english) + "'s section: name both planets";
  return content;
}

AspectSlotContent AestheticAspectSlot(int f, int g, AspectNature nature) {
  if (f == 1 && g == 4) {
    // The report keeps only the Sun-Venus conjunction, a harmonious one.
    AspectSlotContent content;
    // The tense slot is still returned, unasked, so that the paragraphs after it keep their
    // places.
    if (nature == AspectNature::kTense) {
      content.asked = false;
      content.note = "the report keeps only the Sun-Venus conjunction, which is harmonious here";
    } else {
      content.aspects = {Aspect::kConjunction};
      content.note = "the report keeps only the conjunction of the Sun and Venus";
    }
    return content;
  }
  // Pairs are held with the lower point first, as the rule receives them. Each contains a hard
  // planet, but not each such pair is here: the conjunction of Sun and Mars (1, 5) is harmonious
  // in this report and tense in the classic one.
  static constexpr std::array<std::pair<int, int>, 18> kTenseConjunctions = {{
      {1, 11},
      {1, 12},
      {2, 9},
      {2, 11},
      {2, 12},
      {4, 9},
      {4, 10},
      {4, 11},
      {4, 12},
      {5, 8},
      {5, 9},
      {5, 10},
      {5, 11},
      {5, 12},
      {6, 9},
      {6, 10},
      {6, 11},
      {6, 12},
  }};
  const bool tense =
      std::find(kTenseConjunctions.begin(), kTenseConjunctions.end(), std::pair{f, g}) != kTenseConjunctions.end();
  // The reason has to read well in both of TwoNatureSlot's notes, after "is tense" and inside the
  // brackets.
  return TwoNatureSlot(f, g, nature, tense, "in this report for " + PairWords(f, g));
}

// The conjunction has a slot to itself, and semisextile, semisquare, sesquiquadrate and quincunx
// are in none. For a pair with an angle the tense slot is left with the square alone.
AspectSlotContent EsotericAspectSlot(int f, int g, AspectNature nature) {
  AspectSlotContent content;
  if (nature == AspectNature::kConjunction) content.aspects = {Aspect::kConjunction};
  if (nature == AspectNature::kHarmonious) content.aspects = {Aspect::kSextile, Aspect::kTrine};
  if (nature == AspectNature::kTense) {
    content.aspects = {Aspect::kSquare, Aspect::kOpposition};
    DropOppositionWithAngle(f, g, content);
  }
  return content;
}

}  // namespace zephon::texts
