// The words of the forecast libraries' keys, headings and worksheets: the twelve points
// the forecasts compare (and the bodies that transit them), the kinds of aspect their
// slots receive, the houses, and the text rules every forecast library keeps
// (texts/forecast/README.md).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/chart_state.h"
#include "slot_map.h"

namespace zephon::texts {

// The points in the forecasts' order: 1 Sun, 2 Moon, 3 Mercury, 4 Venus, 5 Mars,
// 6 Ascendant, 7 Midheaven, 8 Jupiter, 9 Saturn, 10 Uranus, 11 Neptune, 12 Pluto. A
// transiting body is named by its point number too.
struct ForecastPoint {
  std::string_view key;      // "mediocielo"
  std::string_view english;  // "Midheaven"
  std::string_view printed;  // "MEDIO CIELO", as a heading prints it
  std::string_view named;    // how the prose names it, small letters: "medio cielo"
  AspectPoint point;         // the same point in the aspect order of the reports
};

inline constexpr int kSunPoint = 1, kMoonPoint = 2, kMercuryPoint = 3, kVenusPoint = 4, kMarsPoint = 5,
                     kAscendantPoint = 6, kMidheavenPoint = 7, kJupiterPoint = 8, kSaturnPoint = 9, kUranusPoint = 10,
                     kNeptunePoint = 11, kPlutoPoint = 12;
inline constexpr int kForecastPoints = 12;

inline constexpr std::array<ForecastPoint, kForecastPoints> kForecastPointWords = {{
    {"sole", "Sun", "SOLE", "sole", AspectPoint::Sun},
    {"luna", "Moon", "LUNA", "luna", AspectPoint::Moon},
    {"mercurio", "Mercury", "MERCURIO", "mercurio", AspectPoint::Mercury},
    {"venere", "Venus", "VENERE", "venere", AspectPoint::Venus},
    {"marte", "Mars", "MARTE", "marte", AspectPoint::Mars},
    {"ascendente", "Ascendant", "ASCENDENTE", "ascendente", AspectPoint::Ascendant},
    {"mediocielo", "Midheaven", "MEDIO CIELO", "medio cielo", AspectPoint::Midheaven},
    {"giove", "Jupiter", "GIOVE", "giove", AspectPoint::Jupiter},
    {"saturno", "Saturn", "SATURNO", "saturno", AspectPoint::Saturn},
    {"urano", "Uranus", "URANO", "urano", AspectPoint::Uranus},
    {"nettuno", "Neptune", "NETTUNO", "nettuno", AspectPoint::Neptune},
    {"plutone", "Pluto", "PLUTONE", "plutone", AspectPoint::Pluto},
}};

constexpr const ForecastPoint& ForecastPointOf(int point) { return kForecastPointWords[point - 1]; }

// "AL MEDIO CIELO", "ALL'ASCENDENTE", "A MARTE": the point an aspect is made to, in a
// heading.
std::string ToPointInCapitals(const ForecastPoint& point);

// The kinds of aspect a forecast slot receives; each report sets the aspects and
// windows of a kind in its own words (the tables of each family's slot builder).
enum class AspectKind { kConjunction, kHarmonious, kDissonant, kConjunctionOrHarmonious, kConjunctionOrDissonant };

// "congiunzione", "armonico", "dissonante", "congiunzione-o-armonico",
// "congiunzione-o-dissonante": the kind's word in the keys.
std::string_view KindKey(AspectKind kind);

// What the prose says of a single kind: one of "congiunzione"; "sestile", "trigono",
// "aspetto armonico"; "quadratura", "opposizione", "semiquadrato", "sesquiquadrato",
// "aspetto dissonante" (or their plurals). A kind of two, the conjunction or an aspect,
// is named by its heading alone (KindLimits).
NamedTerm KindTerm(AspectKind kind);

// What a text may not claim where a slot receives the conjunction or an aspect of one
// nature and its heading names both: the one without the other (empty for the other
// kinds).
std::vector<ClaimLimit> KindLimits(AspectKind kind);

// How a report names one kind: its aspects and windows in the worksheet, its words in a
// heading ("IN QUADRATURA O OPPOSIZIONE").
struct KindWords {
  AspectKind kind;
  std::string_view english;  // "in square or opposition (87-93 or 177-180 degrees) to"
  std::string_view heading;
};

// The prose's name of a point or body: "Plutone"; "Medio Cielo" (or "Mediocielo").
NamedTerm PointTerm(int point);
// The house by its Italian ordinal: "settima".
NamedTerm HouseTerm(int house);

// "PLUTONE IN QUADRATURA O OPPOSIZIONE ALLA LUNA": the body, the kind's words and the
// point it aspects; a body on its own natal place reads "GIOVE IN CONGIUNZIONE A GIOVE
// NATALE".
std::string AspectHeading(int body, std::string_view kind_heading, int point);
// "IN SETTIMA CASA" .. with `natal`: "NELLA TUA SETTIMA CASA".
std::string HouseWordsInCapitals(int house, bool natal);

// "giove.dissonante.saturno".
std::string AspectKey(int body, AspectKind kind, int point);
// "Jupiter (transiting) in square or opposition (87-93 or 177-180 degrees) to the natal Saturn".
std::string AspectMeaning(int body, const KindWords& kind, int point);
// A note for a body on its own natal place, empty for any other pair.
std::string OwnPlaceNote(int body, AspectKind kind, int point);

// The rules every forecast library keeps, with its fewest words per paragraph.
TextRules ForecastTextRules(int min_words);
// No run of eight words in four paragraphs of one family.
inline constexpr SharedRunLimit kForecastSharedRuns = {8, 4};

}  // namespace zephon::texts
