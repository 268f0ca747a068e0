// The words the source keys are made of, and the English words of the worksheet's
// meanings: chart points, signs and their elements, houses, angle contacts, aspects.
// Keys are lower-case ASCII Italian; "." separates levels, "-" joins compounds
// (texts/natal/README.md lists the whole vocabulary).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zephon::texts {

struct PointWords {
  std::string_view key;      // "sole"
  std::string_view english;  // "Sun"
};

// The ten planets in the reports' planet order (planet number 1 Sun .. 10 Pluto).
inline constexpr std::array<PointWords, 10> kPlanets = {{
    {"sole", "Sun"},
    {"luna", "Moon"},
    {"mercurio", "Mercury"},
    {"venere", "Venus"},
    {"marte", "Mars"},
    {"giove", "Jupiter"},
    {"saturno", "Saturn"},
    {"urano", "Uranus"},
    {"nettuno", "Neptune"},
    {"plutone", "Pluto"},
}};

inline constexpr PointWords kAscendant = {"ascendente", "Ascendant"};
inline constexpr PointWords kMidheaven = {"mc", "Midheaven"};

// The twelve points of the natal aspect search, in its order (position 1 .. 12).
inline constexpr std::array<PointWords, 12> kAspectPoints = {{
    kPlanets[0],
    kPlanets[1],
    kPlanets[2],
    kPlanets[3],
    kPlanets[4],
    kAscendant,
    kMidheaven,
    kPlanets[5],
    kPlanets[6],
    kPlanets[7],
    kPlanets[8],
    kPlanets[9],
}};

// Aspect positions 6 and 7 (counted from 1) are the two angles.
constexpr bool IsAngle(int position) { return position == 6 || position == 7; }

// Rank of the pair of positions f < g in the search order: Sun-Moon 1 .. Neptune-Pluto 66.
constexpr int PairRank(int f, int g) { return 12 * (f - 1) - f * (f - 1) / 2 + (g - f); }
inline constexpr int kPairCount = 66;

enum class Element { kFire, kEarth, kAir, kWater };

struct ElementWords {
  std::string_view key;  // "fuoco", as the texts name it
  std::string_view english;
};
inline constexpr std::array<ElementWords, 4> kElements = {{
    {"fuoco", "fire"},
    {"terra", "earth"},
    {"aria", "air"},
    {"acqua", "water"},
}};

struct SignWords {
  std::string_view key;      // "ariete"
  std::string_view english;  // "Aries"
};
inline constexpr std::array<SignWords, 12> kSigns = {{
    {"ariete", "Aries"},
    {"toro", "Taurus"},
    {"gemelli", "Gemini"},
    {"cancro", "Cancer"},
    {"leone", "Leo"},
    {"vergine", "Virgo"},
    {"bilancia", "Libra"},
    {"scorpione", "Scorpio"},
    {"sagittario", "Sagittarius"},
    {"capricorno", "Capricorn"},
    {"acquario", "Aquarius"},
    {"pesci", "Pisces"},
}};

// Sign 1 Aries .. 12 Pisces: fire, earth, air, water in turn.
constexpr Element ElementOfSign(int sign) { return static_cast<Element>((sign - 1) % 4); }
constexpr const ElementWords& WordsOf(Element element) { return kElements[static_cast<int>(element)]; }

// "casa6".
std::string HouseKey(int house);
// "6th house (sesta casa)".
std::string HouseWords(int house);
// "sesta".
std::string_view ItalianOrdinal(int house);

// The angle contacts of the natal reports: contact number q + 10a + k, with q the planet
// number, a 0 for the Ascendant and 1 for the Midheaven, k 0 for a conjunction and 20 for
// an opposition.
struct AngleWords {
  std::string_view key;      // "asc", "mc", "disc", "fc"
  std::string_view english;  // "on the Ascendant (conjunct it)"
};
inline constexpr std::array<AngleWords, 4> kAngles = {{
    {"asc", "on the Ascendant (conjunct the Ascendant)"},
    {"mc", "on the Midheaven (conjunct the Midheaven)"},
    {"disc", "on the Descendant (opposite the Ascendant)"},
    {"fc", "on the IC, Fondo Cielo (opposite the Midheaven)"},
}};

// "cuspide.venere.mc" for contact number 1 .. 40.
std::string ContactKey(int contact);
// "Venus on the Midheaven (conjunct the Midheaven)".
std::string ContactWords(int contact);

}  // namespace zephon::texts
