/*
 * Turns point, house and kind values into the keys, headings, worksheet meanings and required
 * words of the forecast slots. Key, heading and meaning all take a point's name from its one row
 * in kForecastPointWords, so they cannot drift apart. Points and bodies must be 1 to 12, because
 * ForecastPointOf indexes that table with the number less one.
 */
#include "forecast_vocabulary.h"

#include "common/italian_names.h"
#include "common/text_case.h"
#include "key_vocabulary.h"

namespace zephon::texts {
namespace {

// A transit's conjunction is also told by its passage over the point.
const NamedTerm kConjunctionTerm = {"the conjunction",
                                    {"congiunzion*", "congiunt*", "passa sul", "passa sulla", "passa sopra",
                                     "transita sul", "transita sulla", "si posa sul", "si posa sulla", "scende sul",
                                     "scende sulla", "attraversa il tuo", "attraversa la tua"}};
const NamedTerm kHarmoniousTerm = {"the harmonious aspect (sestile, trigono, aspetto armonico)",
                                   {"sestil*", "trigon*", "armonic*"}};
const NamedTerm kDissonantTerm = {
    "the dissonant aspect (quadratura, opposizione, semiquadrato, sesquiquadrato, aspetto dissonante)",
    {"quadratur*", "opposizion*", "semiquadrat*", "sesquiquadrat*", "dissonant*"}};

}  // namespace

std::string_view KindKey(AspectKind kind) {
  switch (kind) {
    case AspectKind::kConjunction:
      return "congiunzione";
    case AspectKind::kHarmonious:
      return "armonico";
    case AspectKind::kDissonant:
      return "dissonante";
    case AspectKind::kConjunctionOrHarmonious:
      return "congiunzione-o-armonico";
    case AspectKind::kConjunctionOrDissonant:
      return "congiunzione-o-dissonante";
  }
  // Reached only by a value outside the enumerators; with no default in the switch, a compiler can
  // warn when a new kind lacks its key.
  return {};
}

NamedTerm KindTerm(AspectKind kind) {
  switch (kind) {
    case AspectKind::kConjunction:
      return kConjunctionTerm;
    case AspectKind::kHarmonious:
      return kHarmoniousTerm;
    case AspectKind::kDissonant:
      return kDissonantTerm;
    // The kinds of two get an empty term, since requiring the words of one side would favour it
    // over the other; KindLimits holds them instead.
    default:
      return {};
  }
}

std::vector<ClaimLimit> KindLimits(AspectKind kind) {
  // Both orders are listed so that naming either side calls for the other: under
  // kConjunctionOrDissonant, a text with "quadratura" must also speak of the conjunction, and one
  // with "congiunzione" of a dissonant aspect.
  const auto both_ways = [](const NamedTerm& nature) {
    return std::vector<ClaimLimit>{{nature, kConjunctionTerm}, {kConjunctionTerm, nature}};
  };
  switch (kind) {
    case AspectKind::kConjunctionOrHarmonious:
      return both_ways(kHarmoniousTerm);
    case AspectKind::kConjunctionOrDissonant:
      return both_ways(kDissonantTerm);
    default:
      return {};
  }
}

NamedTerm PointTerm(int point) {
  const ForecastPoint& words = ForecastPointOf(point);
  NamedTerm term{std::string(words.english) + " (" + std::string(words.named) + ")", {std::string(words.named)}};
  // The Midheaven's `named` form is two words, so the one-word spelling has to be accepted
  // separately.
  if (point == kMidheavenPoint) term.alternatives.push_back("mediocielo");
  return term;
}

NamedTerm HouseTerm(int house) {
  const std::string ordinal(ItalianOrdinal(house));
  return {"the house by its ordinal (" + ordinal + ")", {ordinal}};
}

std::string ToPointInCapitals(const ForecastPoint& point) { return UpperCase1252(ToAspectPoint(point.point)); }

std::string AspectHeading(int body, std::string_view kind_heading, int point) {
  std::string heading = std::string(ForecastPointOf(body).printed) + " " + std::string(kind_heading) + " " +
                        ToPointInCapitals(ForecastPointOf(point));
  // Body and point share one name here, so the suffix marks which is the natal place: "SATURNO",
  // the kind's words, then "A SATURNO NATALE".
  if (body == point) heading += " NATALE";
  return heading;
}

std::string HouseWordsInCapitals(int house, bool natal) {
  return std::string(natal ? "NELLA TUA " : "IN ") + UpperCase1252(ItalianOrdinal(house)) + " CASA";
}

// Forecast keys call the Midheaven "mediocielo", not the "mc" of kMidheaven: body 4,
// kConjunctionOrHarmonious and point 7 give "venere.congiunzione-o-armonico.mediocielo".
std::string AspectKey(int body, AspectKind kind, int point) {
  return std::string(ForecastPointOf(body).key) + "." + std::string(KindKey(kind)) + "." +
         std::string(ForecastPointOf(point).key);
}

std::string AspectMeaning(int body, const KindWords& kind, int point) {
  return std::string(ForecastPointOf(body).english) + " (transiting) " + std::string(kind.english) + " the natal " +
         std::string(ForecastPointOf(point).english);
}

std::string OwnPlaceNote(int body, AspectKind kind, int point) {
  if (body != point) return {};
  const std::string name(ForecastPointOf(body).english);
  // Only the plain conjunction is a return; a kind of two may also be another aspect, so it takes
  // the general note below. Bodies without a case do too: 10 on 10 gives "Uranus aspecting its own
  // natal place: its own reading".
  if (kind == AspectKind::kConjunction) {
    switch (body) {
      case kMarsPoint:
        return "the Mars return, about every two years: its own reading";
      case kJupiterPoint:
        return "the Jupiter return, about every twelve years: its own reading";
      case kSaturnPoint:
        return "the Saturn return, near 29 and 58 years of age: its own reading";
      case kPlutoPoint:
        return "Pluto on its own natal place happens only in the first years of life: its own reading";
      default:
        break;
    }
  }
  return name + " aspecting its own natal place: its own reading";
}

TextRules ForecastTextRules(int min_words) {
  return TextRules{.writer_headings = false, .plain_signs = true, .filled_lines = true, .min_words = min_words};
}

}  // namespace zephon::texts
