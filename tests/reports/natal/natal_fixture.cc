/*
 * Builds the input of the natal report tests and reads the reports back as lines. Each library
 * paragraph names its own file and number, so a printed line shows which paragraph the report
 * chose. SetUp opens LIST and puts a default chart and orbs in state; Compose replaces both, runs
 * one report and returns its lines through ReportLines. CheckCases repeats this for each case from
 * the same starting chart, while CompareWithGolden holds a whole report against a stored file. The
 * libraries and the job record have to be in place before Compose runs, and ReportTest's set-up
 * sees to that.
 */
#include "natal_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/preferences.h"

namespace zephon::testing {

// Index 0 stays 0 and unused, so that houses[h] is the cusp of house h. The fmod brings cusps past
// the circle back below 360: from 125, house 10 is 125 + 270 = 395, stored as 35.
std::array<double, 13> EqualHouses(double first_cusp_deg) {
  std::array<double, 13> houses{};
  for (int h = 1; h <= 12; ++h) houses[h] = std::fmod(first_cusp_deg + 30 * (h - 1), 360);
  return houses;
}

// Point k lands in sign k and in house k, 15 degrees after that house's cusp: the Moon at 50 is in
// Taurus and in house 2, which runs from 35 to 65. A case that moves one point therefore leaves
// the others with known paragraphs.
TestChart SpreadChart() {
  TestChart chart;
  for (int point = 1; point <= 11; ++point) chart.points[point] = 20 + 30 * (point - 1);
  chart.houses = EqualHouses(5);
  return chart;
}

TestChart GoldenChart() {
  TestChart chart;
  chart.points = {0, 144.37, 287.9, 128.2, 171.6, 86.1, 101.3, 292.4, 277.8, 283.1, 226.2, 302.4};
  chart.houses = {0, 217.45, 247, 279, 312, 340, 10, 38, 67, 99, 131.7, 160, 190};
  return chart;
}

Orbs OrdinaryOrbs() { return {0, 8, 2, 2, 5, 7, 7, 2, 3, 8, 0, kNotUsed}; }

ChartState MakeChartState(const TestChart& chart) {
  using chart_points::LongitudeSlot;
  ChartState state;
  // kPlanetOrder counts from 0 and TestChart::points from 1, hence k - 1; points has 12 entries,
  // so the order can hold at most 11.
  for (std::size_t k = 1; k <= kPlanetOrder.size(); ++k) state.chartPoints[LongitudeSlot(kPlanetOrder[k - 1])] = chart.points[k];
  state.chartPoints[LongitudeSlot(AspectPoint::Ascendant)] = chart.houses[1];
  state.chartPoints[LongitudeSlot(AspectPoint::Midheaven)] = chart.houses[10];
  for (int h = 1; h <= 12; ++h) state.houseCusps[chart_points::HouseCuspSlot(h)] = chart.houses[static_cast<std::size_t>(h)];
  return state;
}

// SpreadChart is full of exact aspects, such as the Sun at 20 opposite Saturn at 200, and only
// these switched-off orbs keep them out of a report. Index 10 is left at 0 because it is the house
// shift, where a negative value moves points: -1 takes 0.5 back to 359.5.
Orbs OrbsOff() {
  Orbs orbs{};
  for (int k = 1; k <= 9; ++k) orbs[k] = kNotUsed;
  orbs[11] = kNotUsed;
  return orbs;
}

// The numbers are how many paragraphs WriteLibraries puts in each file. The spelling, capitals
// included, goes into the markers, so an expected line has to name the file exactly as it stands
// here.
const std::vector<LibraryLayout> kPortraitLibraries = {
    {"PRESENT1.CHI", 10}, {"SOLUSEG.CHI", 24},  {"ASCENDEN.CHI", 14}, {"intermez.CHI", 4},
    {"cuspid.CHI", 40},   {"casegnfo.CHI", 24}, {"random2.CHI", 6},   {"Ariete.CHI", 12},
    {"Toro.CHI", 12},     {"Gemelli.CHI", 12},  {"Cancro.CHI", 12},   {"Leone.CHI", 12},
    {"Vergine.CHI", 12},  {"Bilancia.CHI", 12}, {"Scorpion.CHI", 12}, {"Sagittar.CHI", 12},
    {"Capricor.CHI", 12}, {"Acquario.CHI", 12}, {"Pesci.CHI", 12},    {"solcase.CHI", 49},
    {"mercurio.CHI", 25}, {"venere.CHI", 25},   {"giove.CHI", 60},    {"random4.CHI", 6},
    {"aspetti.CHI", 132}, {"finale.CHI", 6}};

const std::vector<LibraryLayout> kChildLibraries = {
    {"bpremes.12", 1},   {"BSEGSO1.12", 12},  {"BSEGASC.12", 13}, {"BSEGLUN.12", 12}, {"BPIANANG.12", 41},
    {"BCASAFOR.12", 12}, {"bsegnfor.12", 24}, {"BINTERM.12", 4},  {"BIDEMSOA.12", 1}, {"BBSOAr.12", 11},
    {"BBSOTo.12", 11},   {"BBSOGe.12", 11},   {"BBSOCa.12", 11},  {"BBSOLe.12", 11},  {"BBSOVe.12", 11},
    {"BBSOBi.12", 11},   {"BBSOSc.12", 11},   {"BBSOSa.12", 11},  {"BBSOCP.12", 11},  {"BBSOAC.12", 11},
    {"BBSOPe.12", 11},   {"BSOCASA.12", 12},  {"BLUCASA.12", 12}, {"BMACASA.12", 25}, {"BINTASP.12", 1},
    {"aspetti.12", 132}, {"BFINE.12", 3}};

const std::vector<LibraryLayout> kMedicalLibraries = {
    {"PREMEDIC.MED", 1},  {"AME1SOAS.MED", 12}, {"AME2SOAS.MED", 12}, {"AME3SOAS.MED", 12},
    {"AME4SOAS.MED", 12}, {"AME5SOAS.MED", 12}, {"AME6SOAS.MED", 12}, {"AME7SOAS.MED", 12},
    {"AME8SOAS.MED", 12}, {"AME9SOAS.MED", 12}, {"AME10SOA.MED", 12}, {"AME11SOA.MED", 12},
    {"AME12SOA.MED", 12}, {"AMESOSE.MED", 25},  {"AMEPIASE.MED", 37}, {"6CASA.MED", 1},
    {"AMEDSEGN.MED", 12}, {"AMESEGN2.MED", 12}, {"AMEDCASE.MED", 19}, {"AMECON.MED", 3},
    {"AMEASP.MED", 132},  {"AMEDDOMI.MED", 10}};

// sole_asc.LA1 has 12 x 12 = 144 paragraphs, one for each pair of Sun sign and Ascendant sign.
const std::vector<LibraryLayout> kWorkLibraries = {
    {"premessa.la1", 4}, {"sole_asc.LA1", 144}, {"dominant.la1", 10}, {"cusp_dec.la1", 12},
    {"cusp_ses.LA1", 12}, {"Sole.la1", 12},     {"Luna.la1", 24},     {"Mercurio.la1", 24},
    {"Venere.la1", 24},  {"Marte.la1", 24},     {"Giove.la1", 12},    {"Saturno.la1", 12},
    {"Urano.la1", 12},   {"Nettuno.la1", 12},   {"Plutone.la1", 12},  {"aspetti.la1", 198}};

const std::vector<LibraryLayout> kAestheticLibraries = {
    {"soleseg.es1", 13}, {"ascend.es1", 24}, {"LUVE.es1", 24},
    {"DOMINANT.es1", 13}, {"CASE.es1", 31},  {"ASPETTI.es1", 133}};

const std::vector<LibraryLayout> kCoupleLibraries = {
    {"introdas.cop", 1}, {"inter1as.cop", 1}, {"soleasci.cop", 12}, {"lunaasci.cop", 12},
    {"veneasci.cop", 12}, {"inter3as.cop", 1}, {"trasasci.cop", 4},  {"inter2as.cop", 1},
    {"duasasci.cop", 10}, {"inter4as.cop", 1}, {"slanosas.cop", 1},  {"SoASASCI.cop", 36},
    {"LuASASCI.cop", 36}, {"MeASASCI.cop", 36}, {"VeASASCI.cop", 36}, {"MaASASCI.cop", 36},
    {"AsASASCI.cop", 36}, {"GiASASCI.cop", 36}, {"SaASASCI.cop", 36}, {"FINALE.cop", 2},
    {"quantita.cop", 1}};

const std::vector<LibraryLayout> kEsotericLibraries = {{"ESOTERICO.TXT", 552}};

// The values are captured by copy, since the function runs later, when CheckCases applies it to a
// fresh SpreadChart.
std::function<void(TestChart&, Orbs&)> Moved(int point, double longitude_deg) {
  return [=](TestChart& chart, Orbs&) { chart.points[static_cast<std::size_t>(point)] = longitude_deg; };
}

std::function<void(TestChart&, Orbs&)> MovedWithOrb(int point, double longitude_deg, int orb_index, double orb_deg) {
  return [=](TestChart& chart, Orbs& orbs) {
    chart.points[static_cast<std::size_t>(point)] = longitude_deg;
    orbs[static_cast<std::size_t>(orb_index)] = orb_deg;
  };
}

std::string Marked(std::string_view file_name, int paragraph) {
  return std::string(file_name) + " " + std::to_string(paragraph);
}

void WriteLibraries(std::span<const LibraryLayout> layouts) {
  for (const LibraryLayout& layout : layouts) {
    std::string text;
    // FINE on a line of its own closes each paragraph and does not belong to its text; the reports
    // are expected to show the marker line alone.
    for (int n = 1; n <= layout.paragraphs; ++n) text += Marked(layout.fileName, n) + "\r\nFINE\r\n";
    WriteBytes(std::string(layout.fileName), text);
  }
}

// An empty run is found in any report that has lines, so it would check nothing.
bool ContainsRun(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
  return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

bool ContainsLine(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void NatalReportTest::SetUp() {
  TempFolderTest::SetUp();
  state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
  state.chart = MakeChartState(SpreadChart());
  state.preferences.aspectOrbs = OrbsOff();
}

// Closes the files before the base class tears down the folder that holds them, the reverse of the
// order in SetUp.
void NatalReportTest::TearDown() {
  state.files.CloseAll();
  session->CheckAllAnswered();
  TempFolderTest::TearDown();
}

// Tests call this again after SetUp to switch to another program, before they compose the report.
void NatalReportTest::WriteJob(MenuProgram program) {
  std::string record(kChartRecordLength, ' ');
  SetField(record, chart_record::kProgramCode, " " + std::to_string(ProgramCode(program)));
  // The two leading blanks are deliberate input: the greeting test expects the name without them.
  SetField(record, chart_record::kName, "  Mario Rossi");
  WriteBytes("fileci", record);
  state.job.currentRecord = 1;
}

std::vector<std::string> NatalReportTest::ReportLines() {
  // The channel has to be closed before reading, so that everything written to it is in the file.
  state.files.Close(kReportChannel);
  std::vector<std::string> lines;
  std::istringstream text(ReadBytes(folder() / "LIST"));
  for (std::string line; std::getline(text, line);) {
    // The split is at the line feed, so a carriage return would stay at the end of the line and
    // make comparisons with plain strings fail; an empty line comes out as an empty string.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> NatalReportTest::Compose(const ReportWriter& write, const TestChart& chart,
                                                  const Orbs& orbs) {
  // After an earlier Compose in the same test the channel is already closed by ReportLines, so
  // this Close also runs on a closed channel. Only LIST, the chart and the orbs start afresh; the
  // job and the variant generator carry over from one report to the next.
  state.files.Close(kReportChannel);
  state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
  SetChart(chart);
  state.preferences.aspectOrbs = orbs;
  write(state);
  return ReportLines();
}

void NatalReportTest::CheckCases(const ReportWriter& write, std::span<const ReportCase> cases) {
  for (const ReportCase& c : cases) {
    TestChart chart = SpreadChart();
    Orbs orbs = OrbsOff();
    c.setUp(chart, orbs);
    const std::vector<std::string> lines = Compose(write, chart, orbs);
    std::string report;
    for (const std::string& line : lines) report += "\n  " + line;
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the message
    // carries the whole report. Each run needs at least one line, because the message reads its
    // front.
    for (const auto& run : c.runs) EXPECT_TRUE(ContainsRun(lines, run)) << c.name << ": no run from " << run.front() << report;
    for (const auto& line : c.absent) EXPECT_FALSE(ContainsLine(lines, line)) << c.name << ": " << line << report;
  }
}

void CompareWithGolden(std::string_view name, const std::vector<std::string>& lines) {
  const std::string path = std::string(ZEPHON_NATAL_GOLDEN_DIR) + "/" + std::string(name) + ".txt";
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  // Any value of the variable, even 0, selects writing. GTEST_SKIP returns from this function
  // only, so a test that compares two reports goes on and writes the second file too.
  if (std::getenv("ZEPHON_UPDATE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << text;
    GTEST_SKIP() << "golden report written: " << path;
  }
  // Binary mode keeps the line ends as stored, so a golden file must use bare line feeds, as text
  // does. A missing file reads as empty and is reported with its path.
  std::ifstream in(path, std::ios::binary);
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_FALSE(golden.str().empty()) << "no golden report " << path;
  EXPECT_EQ(text, golden.str()) << name;
}

}  // namespace zephon::testing
