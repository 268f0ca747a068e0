// The daily ephemeris "effe.dat": one 20-byte record a day from 1 January 1900,
// record number = day number - 2415020. Each of the ten bodies (Sun, Moon, Mercury ...
// Pluto) takes two unsigned bytes a, b; its longitude is (255 a + b) / 100 degrees
// (base 255, not 256). The file comes with the program; nothing writes it.
#pragma once

#include "common/file_channels.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zephon {
namespace platform {
class FileChannels;
}

inline constexpr int kEphemerisRecordLength = 20;
inline constexpr long kEphemerisDayZero = 2415020;  // day number of 31 December 1899
inline constexpr int kEphemerisBodies = 10;

enum class EphemerisBody { Sun = 1, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };

// The longitudes of one day in degrees, indexed 1 (Sun) to 10 (Pluto); [0] is unused.
struct EphemerisDay {
  std::array<double, kEphemerisBodies + 1> longitude_deg{};
  double operator[](EphemerisBody body) const { return longitude_deg[static_cast<int>(body)]; }
};

// Decodes one body's two bytes.
double DecodeEphemerisLongitude(std::uint8_t first, std::uint8_t second);
EphemerisDay DecodeEphemerisRecord(std::string_view record);

// Opens "effe.dat" on its channel (closing what the channel held) and reads the
// record of one day. Nothing when the file is missing or the day is not in it.
class EphemerisReader {
 public:
  explicit EphemerisReader(platform::FileChannels& files);
  std::optional<EphemerisDay> Read(long day_number);
  void Close();

 private:
  platform::FileChannels& files_;
  bool open_ = false;
};

// The first day from first_day to last_day (day numbers, both included) that
// "effe.dat" does not hold: a day before 1 January 1900, a day past the file's last
// whole record, or first_day when the file is missing. Nothing when every day is
// there. Every walk over the ephemeris checks its whole span with this before it
// prints anything.
std::optional<long> FirstMissingEphemerisDay(long first_day, long last_day);

// "Effemeridi non disponibili per il giorno 1/1/2101": what the operator is told when a
// day is missing.
std::string MissingEphemerisDayMessage(long day_number);

// The years whose 1 January "effe.dat" holds: from 1900 to the year of its last whole
// record. Nothing when the file is missing or holds no whole record.
struct EphemerisYears {
  int first = 0;
  int last = 0;
};
std::optional<EphemerisYears> EphemerisYearSpan();

}  // namespace zephon
