/*
 * Builds a day-by-day table of six transiting bodies against the natal chart and converts it to
 * and from fixed-length binary records. FillTransitDayTable reads each day's longitudes,
 * classifies their separation from the natal points and finds the natal house.
 * WriteTransitDayTable encodes the finished table and replaces the file on disk. The encoder and
 * decoder share one byte layout, so a change to either must be matched in the other.
 */
#include "reports/forecast/transit_day_table.h"

#include "common/ephemeris_day.h"
#include "common/file_channels.h"
#include "common/numeric.h"
#include "platform/files.h"

namespace zephon {
namespace {

struct SeparationWindow {
  double low_deg, high_deg;
  TransitAspectCode code;
};

// In the order they are tested.
constexpr std::array<SeparationWindow, 7> kTransitWindows = {{
    {0, 3, TransitAspectCode::AspectConjunction},
    {44, 46, TransitAspectCode::AspectHard},    // semisquare
    {87, 93, TransitAspectCode::AspectHard},    // square
    {134, 136, TransitAspectCode::AspectHard},  // sesquiquadrate
    {177, 183, TransitAspectCode::AspectHard},  // opposition
    {58, 62, TransitAspectCode::AspectSoft},    // sextile
    {117, 123, TransitAspectCode::AspectSoft},  // trine
}};

// One byte per natal point plus one for the house, 13 in all; with three date bytes, six entries
// make 3 + 6 * 13 = 81, the record length.
constexpr int kEntryBytes = kTransitNatalPoints + 1;
constexpr int kFirstTransitEphemerisBody = static_cast<int>(EphemerisBody::Mars);

// Goes through an unsigned byte because char may be signed: a stored 200 could otherwise come back
// as -56.
std::uint8_t ByteAt(std::string_view bytes, int index) { return static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(index)]); }

}  // namespace

// Returns the first window that holds, with both bounds included: 46 is hard, while 46.5 falls
// between windows and gives no aspect. Expects a separation already folded to 0-180.
TransitAspectCode TransitAspectOfSeparation(double separation_deg) {
  for (const SeparationWindow& window : kTransitWindows)
    if (separation_deg >= window.low_deg && separation_deg <= window.high_deg) return window.code;
  return TransitAspectCode::AspectNone;
}

std::string EncodeTransitDay(const TransitDayRecord& record) {
  std::string bytes;
  bytes.reserve(kTransitDayRecordLength);
  bytes += static_cast<char>(record.date.day);
  bytes += static_cast<char>(record.date.month);
  // One byte can carry only 1900 to 2155; 2009 is stored as 109.
  bytes += static_cast<char>(record.date.year - kTransitYearOffset);
  for (int b = 1; b <= kTransitBodies; ++b) {
    const TransitPlanetEntry& entry = record.planets[static_cast<std::size_t>(b)];
    for (int k = 1; k <= kTransitNatalPoints; ++k)
      bytes += static_cast<char>(entry.aspectCodes[static_cast<std::size_t>(k)]);
    bytes += static_cast<char>(entry.natalHouse);
  }
  return bytes;
}

// Indexes the bytes without checking the length, so a shorter view would be read past its end.
TransitDayRecord DecodeTransitDay(std::string_view bytes) {
  TransitDayRecord record;
  record.date = {ByteAt(bytes, 0), ByteAt(bytes, 1), ByteAt(bytes, 2) + kTransitYearOffset};
  for (int b = 1; b <= kTransitBodies; ++b) {
    // Counted from 0, so entry 2 starts at index 3 + 13 = 16, the seventeenth byte of the record.
    const int start = 3 + kEntryBytes * (b - 1);
    TransitPlanetEntry& entry = record.planets[static_cast<std::size_t>(b)];
    for (int k = 1; k <= kTransitNatalPoints; ++k)
      entry.aspectCodes[static_cast<std::size_t>(k)] = static_cast<TransitAspectCode>(ByteAt(bytes, start + k - 1));
    entry.natalHouse = ByteAt(bytes, start + kTransitNatalPoints);
  }
  return record;
}

TransitDayTable FillTransitDayTable(const GrafoChartSet& set, long first_day, int days, EphemerisReader& ephemeris,
                                    const ForecastProgress& progress) {
  TransitDayTable table;
  // A negative count would turn into a huge size in this cast, so days must be zero or more.
  table.reserve(static_cast<std::size_t>(days));
  const long last_day = first_day + days - 1;
  for (long t = first_day; t <= last_day; ++t) {
    // A one-day period has no distance to divide by, hence the separate 0. Over 365 days, the day
    // at offset 182 gives 28 * 182 / 364 = 14.
    if (progress) progress(last_day == first_day ? 0 : static_cast<int>(28 * (t - first_day) / (last_day - first_day)));
    const EphemerisDay day = ephemeris.Read(t).value_or(EphemerisDay{});
    TransitDayRecord record;
    record.date = DateFromDayNumber(static_cast<double>(t));
    for (int b = 1; b <= kTransitBodies; ++b) {
      // Table bodies count from 1 at Mars, so body 1 reads the Mars slot itself and body 6 the
      // slot five further on.
      const double longitude = day.longitude_deg[static_cast<std::size_t>(kFirstTransitEphemerisBody + b - 1)];
      TransitPlanetEntry& entry = record.planets[static_cast<std::size_t>(b)];
      for (int k = 1; k <= kTransitNatalPoints; ++k) {
        const double natal = set.grafoPoints[1][static_cast<std::size_t>(k)];
        entry.aspectCodes[static_cast<std::size_t>(k)] = TransitAspectOfSeparation(FoldedSeparation(natal, longitude));
      }
      entry.natalHouse = HouseOfLongitude(longitude, set.grafoCusps[1]);
    }
    table.push_back(record);
  }
  return table;
}

// The channel is closed first because it may still hold the file open, which can make the deletion
// fail.
void DeleteTransitDayTable(platform::FileChannels& files) {
  files.Close(kTransitTableChannel);
  platform::DeleteFile(kTransitTableFileName);
}

void WriteTransitDayTable(platform::FileChannels& files, const TransitDayTable& table) {
  DeleteTransitDayTable(files);
  std::string bytes;
  bytes.reserve(table.size() * kTransitDayRecordLength);
  for (const TransitDayRecord& record : table) bytes += EncodeTransitDay(record);
  files.Open(kTransitTableChannel, kTransitTableFileName, platform::OpenMode::Output);
  // The records go out as one string with no line ends between them; a separator would shift
  // record n away from byte offset 81 * (n - 1).
  files.Print(kTransitTableChannel, bytes);
  files.Close(kTransitTableChannel);
}

}  // namespace zephon
