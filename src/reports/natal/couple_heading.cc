/*
 * Builds the library name and the capital heading of a couple aspect paragraph from the two points
 * and their aspect family.
 */
#include "reports/natal/couple_heading.h"

#include <array>
#include <string_view>

#include "common/italian_names.h"
#include "common/text_case.h"

namespace zephon {
namespace {

// By AspectFamily; the second point follows with its preposition ("ALLA LUNA").
constexpr std::array<std::string_view, 5> kFamilyPhrases = {
    "", " IN CONGIUNZIONE ", " IN SESTILE, SEMISESTILE O TRIGONO ", " IN QUADRATO O SEMIQUADRATO ",
    " IN SESQUIQUADRATO O OPPOSTO "};

}  // namespace

std::string CoupleAspectLibrary(AspectPoint first) {
  return std::string(AspectPointName(first).substr(0, 2)) + "ASASCI";
}

// The family's numeric value indexes kFamilyPhrases, so that table must keep the enum's order.
// Each phrase but the empty first brings its own blanks on both sides.
std::string CoupleAspectHeading(AspectPoint first, AspectPoint second, AspectFamily family) {
  return "   " + UpperCase1252(AspectPointName(first)) + std::string(kFamilyPhrases[static_cast<std::size_t>(family)]) +
         UpperCase1252(ToAspectPoint(second));
}

}  // namespace zephon
