/*
 * Spells house and angle-contact numbers as key parts and as worksheet words. Both number from 1
 * while the tables count from 0, so each lookup subtracts one first; houses must be 1 to 12 and
 * contacts 1 to 40.
 */
#include "key_vocabulary.h"

namespace zephon::texts {
namespace {

constexpr std::array<std::string_view, 12> kEnglishOrdinals = {"1st", "2nd", "3rd", "4th",  "5th",  "6th",
                                                               "7th", "8th", "9th", "10th", "11th", "12th"};
constexpr std::array<std::string_view, 12> kItalianOrdinals = {"prima",  "seconda", "terza",      "quarta",
                                                               "quinta", "sesta",   "settima",    "ottava",
                                                               "nona",   "decima",  "undicesima", "dodicesima"};

struct ContactParts {
  int planet;  // 0 .. 9
  int angle;   // index into kAngles
};

// Contacts run in tens, one ten for each row of kAngles, so the order of that table is part of the
// numbering. Contact 14 becomes 13, hence planet 3 and angle 1: "cuspide.venere.mc"; contact 40
// gives 9 and 3, Pluto on the IC.
ContactParts PartsOf(int contact) {
  const int zero_based = contact - 1;
  return {zero_based % 10, zero_based / 10};
}

}  // namespace

std::string HouseKey(int house) { return "casa" + std::to_string(house); }

std::string_view ItalianOrdinal(int house) { return kItalianOrdinals[house - 1]; }

std::string HouseWords(int house) {
  return std::string(kEnglishOrdinals[house - 1]) + " house (" + std::string(kItalianOrdinals[house - 1]) + " casa)";
}

std::string ContactKey(int contact) {
  const ContactParts parts = PartsOf(contact);
  return "cuspide." + std::string(kPlanets[parts.planet].key) + "." + std::string(kAngles[parts.angle].key);
}

std::string ContactWords(int contact) {
  const ContactParts parts = PartsOf(contact);
  return std::string(kPlanets[parts.planet].english) + " " + std::string(kAngles[parts.angle].english);
}

}  // namespace zephon::texts
