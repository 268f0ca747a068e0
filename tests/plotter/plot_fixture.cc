/*
 * Builds the inputs of the plotter tests and takes their output apart. Glyph texts go into the
 * current folder as "dati4.sys" and "dati3.sys", the chart is filled in place, and blank-padded
 * job records are joined into one job file. A finished plot is one string, split into lines or
 * compared whole with its golden file. The test class opens the report channel after the base
 * class is set up and closes all channels before the base class tears down.
 */
#include "plot_fixture.h"

#include <sstream>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "golden_file.h"

namespace zephon::testing {

std::string SyntheticSignGlyphs() {
  // The 9 says that the glyph goes on in the next record, the 0 ends it. The first stroke stops at
  // 0.25,-0.25, and the second runs on from there, so its first point is 0.35,-0.25.
  std::string text = "\"PESCI\",3,9\r\n-0.25,0.25\r\n0.50,0\r\n0,-0.50\r\n\"PESCI\",2,0\r\n0.10,0\r\n0,0.50\r\n";
  for (int sign = 2; sign <= 12; ++sign)
    text += "\"S" + std::to_string(sign) + "\",3,0\r\n-0.30,-0.20\r\n0.60,0\r\n-0.30,0.40\r\n";
  return text;
}

std::string SyntheticBodyGlyphs() {
  static const char* const kCodes[] = {"SO", "LU", "ME", "VN", "MA", "GI", "ST", "UR", "NE", "PL", "NO"};
  std::string text;
  for (int body = 1; body <= 11; ++body) {
    const std::string code = kCodes[body - 1];
    // The "SO" record in the middle must be skipped: a reader that ignored the code would put its
    // 7,7 offsets into "LU".
    if (code == "LU") text += "\"LU\",2,9\r\n1,1\r\n0,-2\r\n\"SO\",2,0\r\n7,7\r\n7,7\r\n";
    text += "\"" + code + "\"," + std::to_string(body + 1) + ",0\r\n";
    // A zigzag from one unit left of the anchor.
    text += "-1,0\r\n";
    // Body 3 runs through -1,0 then -0.5,0.5 then 0,0 then 0.5,0.5, which makes its four points.
    for (int point = 1; point <= body; ++point) text += point % 2 == 1 ? "0.5,0.5\r\n" : "0.5,-0.5\r\n";
  }
  return text;
}

void WriteSyntheticGlyphFiles() {
  WriteBytes("dati4.sys", SyntheticSignGlyphs());
  WriteBytes("dati3.sys", SyntheticBodyGlyphs());
}

void LoadPlotChart(ChartState& chart) {
  // Sun, Moon, Mercury, Venus, Mars, Ascendant, Midheaven, Jupiter, Saturn, Uranus,
  // node, Neptune, Pluto.
  const double points[] = {10.25, 130.6, 25.4, 28.1, 100.7, 200.5, 112.3, 280.2, 190.4, 250.9, 27.0, 222.6, 170.3};
  // Positions count from 1 and the table from 0, so the table needs kAspectPointCount entries in
  // aspect order.
  for (int position = 1; position <= kAspectPointCount; ++position)
    chart.chartPoints[chart_points::LongitudeSlot(AspectPointAt(position))] = points[position - 1];
  const double cusps[] = {112.3, 140, 170, 200.5, 231, 262, 293, 320, 350, 21, 51, 82};
  for (int i = 0; i < 12; ++i) chart.houseCusps[i + 1] = cusps[i];
  chart.timeUnknown = 0;
  chart.returnMoment = {3, 7, 5, 3, 2024};
}

std::string MakePlotRecord(const PlotRecord& fields) {
  namespace f = chart_record;
  std::string record(kChartRecordLength, ' ');
  SetField(record, f::kProgramCode, "3");
  SetField(record, f::kName, fields.name);
  SetField(record, f::kBirthplace, "Milano");
  SetField(record, f::kTimeFlag, std::string(1, fields.timeFlag));
  SetField(record, f::kDay, "05");
  SetField(record, f::kMonth, "3");
  SetField(record, f::kYear, "1960");
  SetField(record, f::kHour, "14");
  SetField(record, f::kMinutes, "30");
  SetField(record, f::kZone, "-1.00");
  SetField(record, f::kLongitude, "-0.37");
  SetField(record, f::kLatitude, "45.28");
  SetField(record, f::kSecondPlace, fields.secondPlace);
  SetField(record, f::kSecondDay, fields.secondDay);
  SetField(record, f::kSecondYear, fields.secondYear);
  return record;
}

std::vector<double> ShippedMapElementLines() {
  std::vector<double> lines;
  std::istringstream in(ReadBytes(std::string(ZEPHON_SOURCE_DATA_DIR) + "/dati1.sys"));
  // stod stops at the CR that getline leaves on the line, and throws on a line without a number.
  for (std::string line; std::getline(in, line);) lines.push_back(std::stod(line));
  return lines;
}

std::vector<std::string> PlotLines(const std::string& plot) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < plot.size();) {
    const std::size_t end = plot.find("\r\n", at);
    // Without a closing CR LF the length is huge and substr cuts it to the rest of the text. Empty
    // lines are kept.
    lines.push_back(plot.substr(at, end - at));
    at = end == std::string::npos ? plot.size() : end + 2;
  }
  return lines;
}

void WritePlotJob(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& record : records) bytes += record;
  WriteBytes(std::string(kJobFileName), bytes);
}

std::string GoldenPlotPath(const std::string& name) {
  return std::string(ZEPHON_PLOTTER_GOLDEN_DIR) + "/" + name + ".plt";
}

void ComparePlotWithGolden(const std::string& name, const std::string& plot) {
  CompareWithGoldenFile(GoldenPlotPath(name), name, plot);
}

void PlotterTest::SetUp() {
  TempFolderTest::SetUp();
  state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
}

void PlotterTest::TearDown() {
  state.files.CloseAll();
  TempFolderTest::TearDown();
}

}  // namespace zephon::testing
