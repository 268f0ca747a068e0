// A century file ("1500.dat" here): the positions read for days across the file and
// past its end are finite and, for the longitudes, within a turn.
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/century_files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  fuzz::WriteFile("1500.dat", fuzz::Bytes(data, size));
  const std::optional<CenturyRecordChoice> first = ChooseCenturyRecord(2268932);  // 1 January 1500
  fuzz::Require(first && first->fileName == "1500.dat", "il giorno di prova non cade nel file 1500.dat");
  const double records = static_cast<double>(size / kCenturyRecordLength);
  for (const double offset : {0.0, 1.0, records - 1, records, records + 1}) {
    std::array<double, 46> points{};
    ReadCenturyPositions(2268932 - first->record + 1 + offset, 13.5, points);
    for (const double value : points) fuzz::Require(std::isfinite(value), "una posizione non finita");
    for (int slot = 1; slot <= 13; ++slot)
      fuzz::Require(points[slot] >= 0 && points[slot] <= 360, "una longitudine fuori da un giro");
  }
  return 0;
}
