// The Italian names the listings, titles and reports print: months, signs of the
// zodiac and the chart points of the aspect order, indexed from 1 (index 0 is empty).
#pragma once

#include <array>
#include <string_view>

#include "common/chart_state.h"

namespace zephon {

inline constexpr std::array<std::string_view, 13> kMonthNames = {
    "",       "gennaio", "febbraio",  "marzo",   "aprile",   "maggio",  "giugno",
    "luglio", "agosto",  "settembre", "ottobre", "novembre", "dicembre"};

inline constexpr std::array<std::string_view, 13> kSignNames = {
    "",      "Ariete",   "Toro",     "Gemelli",    "Cancro",     "Leone",  "Vergine",
    "Bilancia", "Scorpione", "Sagittario", "Capricorno", "Aquario", "Pesci"};

// The sign names of the interpretation reports, which print them and build library
// names from them ("Acquario.CHI"): they spell Acquario where the listing writes Aquario.
inline constexpr std::array<std::string_view, 13> kReportSignNames = {
    "",      "Ariete",   "Toro",     "Gemelli",    "Cancro",     "Leone",    "Vergine",
    "Bilancia", "Scorpione", "Sagittario", "Capricorno", "Acquario", "Pesci"};

// The points by their position in the aspect order (AspectPoint), as the aspects
// listing names them.
inline constexpr std::array<std::string_view, kAspectPointCount + 1> kAspectPointNames = {
    "",      "Sole",    "Luna",  "Mercurio", "Venere",      "Marte",   "Ascendente",
    "Medio Cielo", "Giove", "Saturno", "Urano", "Nodo Lunare", "Nettuno", "Plutone"};

constexpr std::string_view AspectPointName(AspectPoint point) {
  return kAspectPointNames[static_cast<std::size_t>(PositionOf(point))];
}

// The points after the preposition "a", as a line composed from them reads ("in aspetto
// all'Ascendente"): the Sun, the Moon, the angles and the node take the article, the
// planets none. A heading prints them in capitals.
inline constexpr std::array<std::string_view, kAspectPointCount + 1> kAspectPointsAfterTo = {
    "",        "al Sole",  "alla Luna", "a Mercurio",     "a Venere",  "a Marte",  "all'Ascendente",
    "al Medio Cielo", "a Giove", "a Saturno", "a Urano", "al Nodo Lunare", "a Nettuno", "a Plutone"};

// "al Sole", "all'Ascendente", "a Marte".
constexpr std::string_view ToAspectPoint(AspectPoint point) {
  return kAspectPointsAfterTo[static_cast<std::size_t>(PositionOf(point))];
}

// "gennaio" .. "dicembre"; empty for any other month.
constexpr std::string_view MonthName(int month) {
  return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month)] : std::string_view();
}

}  // namespace zephon
