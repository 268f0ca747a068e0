// The slots of the natal aspect libraries: one slot per pair of the twelve aspect points
// and per nature that the report tells apart, numbered pair by pair in the search order
// (pair rank p = 12(F - 1) - F(F - 1)/2 + (G - F)), each pair's slots in the report's own
// layout. Each report sorts the aspects into its slots in its own way; the rules below
// say which aspects each slot receives, so a writer knows what a nature slot covers.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "slot_map.h"

namespace zephon::texts {

enum class AspectNature { kHarmonious, kTense, kConjunction };

enum class Aspect {
  kConjunction,
  kSemisextile,
  kSemisquare,
  kSextile,
  kSquare,
  kTrine,
  kSesquiquadrate,
  kQuincunx,
  kOpposition
};

// What one slot receives for the pair of aspect positions f < g (1 .. 12).
struct AspectSlotContent {
  bool asked = true;
  std::vector<Aspect> aspects;
  std::string note;  // why: the conjunction's nature, the angles, the report's exceptions
};

using AspectSlotRule = AspectSlotContent (*)(int f, int g, AspectNature nature);

// The layout of the reports with two slots a pair: 2p - 1 harmonious, 2p tense.
inline constexpr AspectNature kHarmoniousThenTense[] = {AspectNature::kHarmonious, AspectNature::kTense};

// 66 x layout.size() slots, keyed "<point>-<point>.<nature>" ("sole-marte.teso").
std::vector<Slot> AspectSlots(std::span<const AspectNature> layout, AspectSlotRule rule);

// Portrait and child reports: 2p - 1 harmonious, 2p tense; a conjunction is tense when
// Mars, Saturn, Uranus, Neptune or Pluto takes part.
AspectSlotContent ClassicAspectSlot(int f, int g, AspectNature nature);
// Medical report: as the classic one, but the Sun's conjunctions with the Moon, Mercury
// and Venus have a library of their own.
AspectSlotContent MedicalAspectSlot(int f, int g, AspectNature nature);
// Work report: 3(p - 1) + 1 harmonious, + 2 tense, + 3 conjunction; pairs with an angle
// never asked.
AspectSlotContent WorkAspectSlot(int f, int g, AspectNature nature);
// Aesthetic report: 2p - 1 harmonious, 2p tense, with its own conjunction natures and
// the Sun-Venus pair kept for the conjunction alone.
AspectSlotContent AestheticAspectSlot(int f, int g, AspectNature nature);
// Esoteric report: 3p - 2 conjunction, 3p - 1 sextile or trine, 3p square or opposition.
AspectSlotContent EsotericAspectSlot(int f, int g, AspectNature nature);

// What a slot serving several aspects may not say of one of them alone: an aspect other
// than the conjunction, named where the conjunction comes too, unless the conjunction
// is named beside it ("uniti o in tensione"); the opposition (the Descendant, the
// antipodes, facing each other) where the sesquiquadrate comes too, unless that is named.
ClaimLimit ConjunctionAmongOthersLimit();
ClaimLimit OppositionAmongOthersLimit();

// The names of aspects joined for a meaning: "semisquare, square and opposition".
std::string AspectListWords(const std::vector<Aspect>& aspects);

}  // namespace zephon::texts
