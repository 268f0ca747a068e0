// Charts built straight into ChartState, small libraries whose paragraph n of library L
// reads "L n", and the report file read back, for the natal report tests.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/program_table.h"
#include "common/system_state.h"
#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon::testing {

// A chart in the readers' terms: planets 1 Sun .. 10 Pluto, 11 the lunar node; house
// cusps 1 to 12 (1 the Ascendant, 10 the Midheaven).
struct TestChart {
  std::array<double, 12> points{};
  std::array<double, 13> houses{};
};

// Orbs as Preferences::aspectOrbs holds them: 1-9 the aspects, 10 the house shift.
using Orbs = std::array<double, 12>;

// Cusps 30 degrees apart from the first house's.
std::array<double, 13> EqualHouses(double first_cusp_deg);
// The planets spread one to a sign from Aries (Sun 20, Moon 50 .. Pluto 290, node 320),
// equal houses from 5 degrees: no two planets in a house or a sign.
TestChart SpreadChart();
// A chart of ordinary shape for the golden reports: planets in every quarter, a few
// aspects within ordinary orbs, Placidus-like cusps.
TestChart GoldenChart();
// Ordinary orbs: 8, 2, 2, 5, 7, 7, 2, 3, 8; no house shift.
Orbs OrdinaryOrbs();
// As the engine leaves it: aspect order, cusps counted from the Midheaven.
ChartState MakeChartState(const TestChart& chart);

// Orbs 1 to 9 all off ("N"), no house shift.
Orbs OrbsOff();

struct LibraryLayout {
  std::string_view fileName;
  int paragraphs;
};
extern const std::vector<LibraryLayout> kPortraitLibraries;
extern const std::vector<LibraryLayout> kChildLibraries;
extern const std::vector<LibraryLayout> kMedicalLibraries;
extern const std::vector<LibraryLayout> kWorkLibraries;
extern const std::vector<LibraryLayout> kAestheticLibraries;
extern const std::vector<LibraryLayout> kCoupleLibraries;
extern const std::vector<LibraryLayout> kEsotericLibraries;

// Paragraph n of `file_name` reads "<file_name> <n>": the line that marks its printing.
std::string Marked(std::string_view file_name, int paragraph);
// The same for the libraries whose file names end in `suffix` (".CHI"), named without it.
struct MarkedIn {
  std::string_view suffix;
  std::string operator()(std::string_view library, int paragraph) const {
    return Marked(std::string(library) + std::string(suffix), paragraph);
  }
};
void WriteLibraries(std::span<const LibraryLayout> layouts);

// Whether `run` stands in `lines` as consecutive lines.
bool ContainsRun(const std::vector<std::string>& lines, const std::vector<std::string>& run);
bool ContainsLine(const std::vector<std::string>& lines, std::string_view line);

// A chart against what its report must hold: runs of consecutive lines (paragraphs
// marked "L n" and fixed lines), and lines it must not hold.
struct ReportCase {
  const char* name;
  std::function<void(TestChart& chart, Orbs& orbs)> setUp;
  std::vector<std::vector<std::string>> runs;
  std::vector<std::string> absent = {};
};

using ReportWriter = std::function<void(SystemState&)>;

// Set-ups of the common cases: one point moved to a longitude, and an orb set too.
std::function<void(TestChart&, Orbs&)> Moved(int point, double longitude_deg);
std::function<void(TestChart&, Orbs&)> MovedWithOrb(int point, double longitude_deg, int orb_index, double orb_deg);

// A job file of one record of a program for "  Mario Rossi  ", "LIST" open on
// the report channel, a headless back end that fails the test on any unexpected box.
class NatalReportTest : public TempFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void SetChart(const TestChart& chart) { state.chart = MakeChartState(chart); }
  void WriteJob(MenuProgram program);
  // Closes the report channel and reads "LIST" line by line.
  std::vector<std::string> ReportLines();
  // The report of `chart` with `orbs` in a fresh "LIST", read back.
  std::vector<std::string> Compose(const ReportWriter& write, const TestChart& chart, const Orbs& orbs);
  // Each case from SpreadChart with every orb off.
  void CheckCases(const ReportWriter& write, std::span<const ReportCase> cases);

  platform::HeadlessSession session;
  SystemState state;
};

// A test of one report: its libraries in the folder, a job record of `kProgram`, and a
// clock that seeds the variants always alike.
template <const std::vector<LibraryLayout>& kLibraries, MenuProgram kProgram>
class ReportTest : public NatalReportTest {
 protected:
  void SetUp() override {
    NatalReportTest::SetUp();
    WriteLibraries(kLibraries);
    WriteJob(kProgram);
    state.variants.SetClock([] { return 43210; });
  }
};

// The lines of a whole report against tests/reports/natal/golden/<name>.txt; with
// ZEPHON_UPDATE_GOLDEN=1 the file is written instead (scripts/update-golden).
void CompareWithGolden(std::string_view name, const std::vector<std::string>& lines);

}  // namespace zephon::testing
