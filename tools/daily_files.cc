/*
 * Computes apparent geocentric longitudes from the reference ephemeris day by day and writes them
 * as fixed-length binary records with no header. A record's place in the file is its only date, so
 * the loops run from record 1 without gaps, and a failure ends the program rather than skipping a
 * day. Two of the writers pack rounded longitudes into base-255 byte pairs, while Chiron's writer
 * stores packed doubles. BinaryFile carries the stream, the error exit and the size report for all
 * three.
 */
#include "daily_files.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "common/ephemeris_day.h"
#include "common/packed_number.h"
#include "reference_ephemeris.h"

namespace zephon::tools {
namespace {

// Three bytes for the Sun, 18 for the other nine bodies, two for the node and one of retrograde
// bits. This only reserves space; the pushes in CenturyRecord set the real length.
constexpr int kCenturyRecordLength = 24;

class BinaryFile {
 public:
  explicit BinaryFile(const std::filesystem::path& path) : path_(path), out_(path, std::ios::binary) {
    if (!out_) Fail("cannot create");
  }
  void Write(const std::string& bytes) {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out_) Fail("cannot write");
  }
  ~BinaryFile() { std::printf("%s: %lld bytes\n", path_.c_str(), static_cast<long long>(out_.tellp())); }

 private:
  [[noreturn]] void Fail(const char* what) {
    // std::exit does not destroy local objects, so no byte count is printed after a failure.
    std::fprintf(stderr, "%s %s\n", what, path_.c_str());
    std::exit(1);
  }
  std::filesystem::path path_;
  std::ofstream out_;
};

void AppendBase255(std::string& record, int value) {
  const auto bytes = EncodeBase255(value);
  record.push_back(static_cast<char>(bytes[0]));
  record.push_back(static_cast<char>(bytes[1]));
}

// Degrees and minutes as 100 degrees + minutes, rounded to the minute.
int DegreesMinutesValue(double longitude_deg) {
  // Rounding comes before the split, so 60 minutes cannot appear: 123.999 degrees gives 7440
  // minutes and 12400. The remainder folds a rounded-up full circle to 0.
  const long minutes = std::lround(longitude_deg * 60.0) % (360 * 60);
  return static_cast<int>(minutes / 60 * 100 + minutes % 60);
}

std::string CenturyRecord(double jd_ut) {
  std::string record;
  record.reserve(kCenturyRecordLength);
  std::uint8_t retrograde_bits = 0;
  for (std::size_t index = 0; index < kSunToPluto.size(); ++index) {
    const ApparentPosition position = ApparentGeocentric(kSunToPluto[index], jd_ut);
    if (index == 0) {
      const long seconds = std::lround(position.longitude_deg * 3600.0) % (360L * 3600);
      // The Sun's minutes are cut, not rounded, because its seconds follow: 280.5125 degrees is
      // 1009845 seconds, stored as 28030 (bytes 109 and 235) and 45.
      AppendBase255(record, static_cast<int>(seconds / 3600 * 100 + seconds / 60 % 60));
      record.push_back(static_cast<char>(seconds % 60));
      continue;
    }
    AppendBase255(record, DegreesMinutesValue(position.longitude_deg));
    if (index >= 2 && position.speed_deg_per_day < 0) retrograde_bits |= 1u << (index - 2);
  }
  AppendBase255(record, DegreesMinutesValue(ApparentGeocentric(ReferenceBody::MeanNode, jd_ut).longitude_deg));
  record.push_back(static_cast<char>(retrograde_bits));
  return record;
}

}  // namespace

// The high part comes first: 35959 gives 141 and 4.
std::array<std::uint8_t, 2> EncodeBase255(int value) {
  return {static_cast<std::uint8_t>(value / 255), static_cast<std::uint8_t>(value % 255)};
}

// The longitude must not be negative, since % keeps the sign.
int LongitudeHundredths(double longitude_deg) {
  return static_cast<int>(std::lround(longitude_deg * 100.0) % 36000);
}

std::string CenturyFileName(const CenturyFile& file) { return std::to_string(file.first_year) + ".dat"; }

void WriteDailyEphemeris(const std::filesystem::path& folder) {
  BinaryFile out(folder / std::string(kEphemerisFileName));
  for (long record = 1; record <= kDailyEphemerisDays; ++record) {
    // A whole Julian day number falls at noon, so no fraction is added.
    const double noon_jd = static_cast<double>(kEphemerisDayZero + record);
    std::string bytes;
    for (ReferenceBody body : kSunToPluto)
      AppendBase255(bytes, LongitudeHundredths(ApparentGeocentric(body, noon_jd).longitude_deg));
    out.Write(bytes);
  }
}

void WriteCenturyFiles(const std::filesystem::path& folder) {
  for (const CenturyFile& file : kCenturyFiles) {
    BinaryFile out(folder / CenturyFileName(file));
    // Each base day is the previous one plus that file's record count, as 2086300 + 36531 =
    // 2122831, so the days run on from file to file.
    for (long record = 1; record <= file.record_count; ++record)
      out.Write(CenturyRecord(static_cast<double>(file.base_day + record) + 0.5));
  }
}

void WriteChironFile(const std::filesystem::path& folder) {
  BinaryFile out(folder / "KKK.sys");
  for (long record = 1; record <= kChironRecords; ++record) {
    const double longitude_deg = ApparentGeocentric(ReferenceBody::Chiron, kChironDayZero + record).longitude_deg;
    out.Write(ConvertDoubleToBytes(longitude_deg >= 360.0 ? longitude_deg - 360.0 : longitude_deg));
  }
}

}  // namespace zephon::tools
