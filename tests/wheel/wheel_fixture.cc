#include "wheel_fixture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "platform/files.h"
#include "platform/svg.h"
#include "wheel/wheel_frame.h"

namespace zephon::testing {

namespace {

using platform::Primitive;
using platform::PrimitiveKind;

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::fabs(value) < 0.005 ? 0.0 : value);
  return text;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// One line per primitive in the wheel's own units; the background tiles are left out.
std::string DrawingListing(const platform::Recording& recording) {
  static const char* const kKinds[] = {"line", "box", "ellipse", "point", "text", "picture"};
  std::ostringstream out;
  for (const Primitive& p : recording.primitives) {
    if (p.kind == PrimitiveKind::Picture) continue;
    out << kKinds[static_cast<int>(p.kind)] << ' ' << Fixed(p.user_x1) << ' ' << Fixed(p.user_y1);
    if (p.kind == PrimitiveKind::Line) out << ' ' << Fixed(p.user_x2) << ' ' << Fixed(p.user_y2);
    if (p.kind == PrimitiveKind::Ellipse) {
      out << " r " << Fixed(p.user_radius);
      if (!p.full_ellipse) out << " arc " << Fixed(p.start_rad) << ' ' << Fixed(p.end_rad);
    }
    char colour[16];
    std::snprintf(colour, sizeof colour, " #%06X", p.colour);
    out << colour;
    if (p.kind == PrimitiveKind::Text) out << " " << p.font.size_pt << " \"" << p.text << '"';
    out << '\n';
  }
  return out.str();
}

void CompareWithGolden(const std::string& name, const std::string& listing) {
  const std::string golden_path = std::string(ZEPHON_WHEEL_GOLDEN_DIR) + "/" + name + ".txt";
  if (std::getenv("ZEPHON_UPDATE_GOLDEN")) WriteText(golden_path, listing);
  const std::string golden = ReadText(golden_path);
  EXPECT_FALSE(golden.empty()) << "no golden listing " << golden_path;
  if (listing == golden) return;
  std::istringstream got(listing), want(golden);
  std::string got_line, want_line;
  for (int line = 1; std::getline(want, want_line); ++line) {
    std::getline(got, got_line);
    if (got_line != want_line) {
      ADD_FAILURE() << name << " line " << line << ": expected " << want_line << ", got " << got_line;
      break;
    }
  }
  EXPECT_EQ(listing.size(), golden.size()) << name;
}

// <name>.svg, and <name>.png when ImageMagick is at hand, in the build folder: the
// drawing on the tile's colour (the SVG renderer would show each tile as a frame).
void WriteDrawingArtefacts(const std::string& name, const platform::Recording& drawing, double width_tw, double height_tw) {
  platform::Recording plain;
  plain.background = BackgroundTile().pixels.front();
  for (const Primitive& p : drawing.primitives)
    if (p.kind != PrimitiveKind::Picture) plain.primitives.push_back(p);
  const std::string stem = std::string(ZEPHON_WHEEL_ARTEFACT_DIR) + "/" + name;
  WriteText(stem + ".svg", platform::RenderSvg(plain, width_tw, height_tw));
  const std::string command = "command -v convert >/dev/null 2>&1 && convert '" + stem + ".svg' '" + stem + ".png'";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "no PNG made of %s.svg\n", stem.c_str());
}


WheelCanvas::WheelCanvas() : platform::Form("WheelCanvas") {
  Move(0, 0, 9720, 7650);  // a drawing area of 9600 x 7200 twips
  Scale(0, 0, 640, 480);
}

void LoadFixedChart(ChartState& chart) {
  // Aspect order: Sun, Moon, Mercury, Venus, Mars, Ascendant, Midheaven, Jupiter,
  // Saturn, Uranus, node, Neptune, Pluto; then the daily motions by glyph slot.
  const double points[] = {48.6,  213.4, 62.1,  20.3,  58.9, 145.47, 58.7, 315.2, 232.8, 254.9, 35.6, 272.3,
                           212.1, 0.98,  13.1,  1.2,   1.1,  0.6,    0.1,  -0.05, -0.03, -0.01, -0.02, 0};
  for (int i = 0; i < 24; ++i) chart.chartPoints[i + 1] = points[i];
  const double cusps[] = {58.7, 86, 116, 145.47, 170, 201, 239, 266, 296, 326, 350, 21};
  for (int i = 0; i < 12; ++i) chart.houseCusps[i + 1] = cusps[i];
  chart.ascInSign = 25.28;
  chart.mcInSign = 28.42;
  chart.timeUnknown = 0;
}

void PrepareFixedChart(SystemState& state) {
  LoadFixedChart(state.chart);
  state.job.currentRecord = 1;
  state.job.dispatchIndex = 1;
}

std::string FixedChartRecord(int program_code, char time_flag) {
  namespace f = chart_record;
  std::string record(kChartRecordLength, ' ');
  SetField(record, f::kProgramCode, std::to_string(program_code));
  SetField(record, f::kName, "ROSSI MARIA");
  SetField(record, f::kBirthplace, "MILANO");
  SetField(record, f::kTimeFlag, std::string(1, time_flag));
  SetField(record, f::kDay, "9");
  SetField(record, f::kMonth, "5");
  SetField(record, f::kYear, "1985");
  SetField(record, f::kHour, "14");
  SetField(record, f::kMinutes, "5");
  SetField(record, f::kSeconds, "3");
  SetField(record, f::kZone, "-1");
  SetField(record, f::kLongitude, "-0.36");
  SetField(record, f::kLatitude, "45.28");
  return record;
}

void WriteJobFile(const std::vector<std::string>& records) {
  platform::FileChannels files;
  files.Open(kJobChannel, kJobFileName, platform::OpenMode::Random, kChartRecordLength);
  for (std::size_t i = 0; i < records.size(); ++i) files.Put(kJobChannel, static_cast<std::int64_t>(i + 1), records[i]);
  files.Close(kJobChannel);
}

std::string ReadJobRecord(int number) {
  platform::FileChannels files;
  return ReadChartRecord(files, number).value_or("");
}

}  // namespace zephon::testing
