// What the plotter tests share: a fresh folder with a headless back end, glyph files
// of a few points a glyph, and a chart filled by hand with its job record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/system_state.h"
#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon::testing {

// Twelve sign glyphs, the first of two strokes; eleven body glyphs, body k (1 "SO" ..
// 11 "NO") a stroke of k + 1 points, "LU" in two records with an "SO" record between
// them.
std::string SyntheticSignGlyphs();
std::string SyntheticBodyGlyphs();
void WriteSyntheticGlyphFiles();

// A natal chart in aspect order with crowded bodies and aspects of every kind; the
// houses as the engine leaves them; a return moment of 5 March 2024 at 3.07 GMT.
void LoadPlotChart(ChartState& chart);

// A job record of program 3 for `name`: born in "Milano" on 5 March 1960 at 14.30.
// A return when `second_year` is not empty ("RS": second year only; "RL": with a day).
struct PlotRecord {
  PlotRecord(std::string name, char time_flag = ' ', std::string second_place = {}, std::string second_day = {},
             std::string second_year = {})
      : name(std::move(name)),
        timeFlag(time_flag),
        secondPlace(std::move(second_place)),
        secondDay(std::move(second_day)),
        secondYear(std::move(second_year)) {}
  std::string name;
  char timeFlag;
  std::string secondPlace;
  std::string secondDay;
  std::string secondYear;
};
std::string MakePlotRecord(const PlotRecord& fields);

// The 144 numbers of the shipped "dati1.sys".
std::vector<double> ShippedMapElementLines();

// The lines of a plot, without their CR LF.
std::vector<std::string> PlotLines(const std::string& plot);

// Writes `records` as "fileci".
void WritePlotJob(const std::vector<std::string>& records);

// Checks `plot` byte for byte against golden/<name>.plt, naming the first line that
// differs; ZEPHON_UPDATE_GOLDEN=1 rewrites the golden file instead (look at its PNG
// first).
void ComparePlotWithGolden(const std::string& name, const std::string& plot);
std::string GoldenPlotPath(const std::string& name);

class PlotterTest : public TempFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  platform::HeadlessSession session;
  SystemState state;
};

}  // namespace zephon::testing
