// "PREFEREN.cop": the orbs and the score weights of the couple programs, records of 139
// bytes opened for random access, a settings file of common/settings_record.h:
//
//   byte  1                a blank
//   bytes 8i-6 .. 8i+1     value i (i = 1..16) as a packed double:
//                            1-9   orbs in degrees of conjunction, semisextile,
//                                  semisquare, sextile, square, trine, sesquiquadrate,
//                                  quincunx, opposition
//                            10-16 weights in points of the couple score (CoupleWeight)
//   bytes 130-139          ten blanks
//
// -1 means "not used" and is shown and typed as "N": an orb of -1 switches its aspect
// off, a weight of -1 is added to the score as it stands. Record 1 holds the shipped
// values, record 2 the operator's; the couple report reads record 2. Unlike the other
// settings files it is read without being opened, so that looking for it never
// creates it. A value that is not a number, or lies beyond a turn
// (IsSoundSettingsValue), makes its record read as damaged.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/settings_record.h"

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

inline constexpr int kCouplePreferenceRecordLength = 139;
inline constexpr int kCouplePreferenceValueCount = 16;
inline constexpr int kCoupleOrbCount = 9;
inline constexpr int kShippedCouplePreferenceRecord = kFactorySettingsRecord;
inline constexpr int kOperatorCouplePreferenceRecord = kOperatorSettingsRecord;

// The weights, numbered as values 10 to 16 of the record.
enum class CoupleWeight {
  SunSunTension = 10,         // Sun-Sun square or opposition within the wide orb only
  SunSunTightTension,         // the same within the tight orb
  SunMoonConjunction,         // Sun-Moon conjunction within the wide orb only
  SunMoonTightConjunction,    // the same within the tight orb
  SunMoonAscAspect,           // any other aspect among the Suns, Moons and Ascendants
  DestinySigns,               // both Suns in signs of one quality
  VenusMarsAspect,            // each aspect of one partner's Venus to the other's Mars
};

struct CouplePreferenceRecord {
  // values[i - 1] is value i. The built-in values, those "PREFEREN.cop" ships with:
  // the usual orbs, and weights that reward the Sun-Moon contacts and take points off
  // for tension between the Suns.
  std::array<double, kCouplePreferenceValueCount> values{8, 2, 2, 5, 7, 7, 2, 3, 8, -3, -5, 8, 10, 3, 5, 4};

  // Orb 1 (conjunction) to 9 (opposition) in degrees.
  double Orb(int aspect) const { return values[static_cast<std::size_t>(aspect - 1)]; }
  double Weight(CoupleWeight weight) const { return values[static_cast<std::size_t>(weight) - 1]; }
};

std::string EncodeCouplePreferenceRecord(const CouplePreferenceRecord& record);  // 139 bytes
// Nothing unless `bytes` is exactly one record whose values are sound.
std::optional<CouplePreferenceRecord> DecodeCouplePreferenceRecord(std::string_view bytes);

// Record `number` of "PREFEREN.cop", read without creating the file; nothing when the
// file is missing or the record is absent, cut short or damaged.
std::optional<CouplePreferenceRecord> ReadCouplePreferenceRecord(int number);
void WriteCouplePreferenceRecord(platform::FileChannels& files, int number, const CouplePreferenceRecord& record);
// Writes record 2; a file without record 1 gets the built-in values there first.
void WriteOperatorCouplePreferences(platform::FileChannels& files, const CouplePreferenceRecord& record);

// What the couple report works with: record 2, or record 1 when record 2 is missing,
// cut short or damaged; nothing when neither can be read.
std::optional<CouplePreferenceRecord> LoadCouplePreferences();
// What the operator is told then.
std::string MissingCouplePreferencesMessage();

}  // namespace zephon
