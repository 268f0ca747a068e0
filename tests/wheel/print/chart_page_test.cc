// The printed chart page: the chart printer's choice, the page set-up and palette, the
// frame, the header lines, and the printer left in portrait.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "platform/headless.h"
#include "platform/printer.h"
#include "print_fixture.h"
#include "temp_folder.h"
#include "wheel/print/chart_page.h"
#include "wheel/print/printed_wheels.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

using platform::PrimitiveKind;

class ChartPageTest : public zephon::testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    testing::PrepareFixedChart(state);
    testing::WriteJobFile({testing::FixedChartRecord(1)});
  }

  const platform::Recording& OnlyPage() {
    const auto& documents = session->PrintedDocuments();
    EXPECT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents.back().pages.size(), 1u);
    return documents.back().pages.front();
  }

  std::vector<std::string> Texts(const platform::Recording& page) {
    std::vector<std::string> texts;
    for (const auto& p : page.primitives)
      if (p.kind == PrimitiveKind::Text) texts.push_back(p.text);
    return texts;
  }

  // A length of the printable area in the page units of a one-chart page.
  static double LandscapeUnits(double length_tw) { return length_tw / platform::kTwipsPerMillimetre * 2.4; }

  platform::HeadlessSession session;
  SystemState state;
};

TEST_F(ChartPageTest, ChartPrinterIsChosenByPartOfItsName) {
  struct Case {
    std::string stored;
    std::string chosen;
  };
  const Case cases[] = {
      {"  laser  ", "Ufficio LASER 2"},  // part of the second name only, other case, blanks around
      {"PLOTTER", "Stampa su PDF"},      // no match: the last installed printer
      {"", "Epson colore"},              // blank: the first
  };
  for (const Case& c : cases) {
    session->SetPrinters({"Epson colore", "Ufficio LASER 2", "Stampa su PDF"});
    testing::WriteChartPrinterChoice(c.stored);
    ASSERT_NE(SelectChartPrinter(state.files), nullptr) << c.stored;
    EXPECT_EQ(platform::CurrentPrinter().DeviceName(), c.chosen) << "stored \"" << c.stored << '"';
  }
  EXPECT_TRUE(session->ShownMessages().empty()) << "no match is no message";
}

TEST_F(ChartPageTest, NoPrinterInstalledIsToldAndNothingPrints) {
  // Guards printing with no printer at all: a clear message, no page, no crash.
  session->SetPrinters({});
  session->ExpectMessage(std::string(platform::kNoPrinterMessage));
  session->ExpectMessage(std::string(platform::kNoPrinterMessage));
  EXPECT_FALSE(PrintPlainWheel(state));
  EXPECT_FALSE(PrintDoubleHouseBandWheel(state, 1, {}));
  EXPECT_FALSE(PrintDoubleHouseBandWheel(state, 2, {})) << "no page begun for a right-hand chart";
  session->CheckAllAnswered();
  EXPECT_TRUE(session->PrintedDocuments().empty());
}

TEST_F(ChartPageTest, PageIsOneLandscapeDocumentAndThePrinterEndsInPortrait) {
  ASSERT_TRUE(PrintPlainWheel(state));
  const auto& documents = session->PrintedDocuments();
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents[0].orientation, platform::Orientation::Landscape);
  EXPECT_EQ(platform::CurrentPrinter().GetOrientation(), platform::Orientation::Portrait);
  EXPECT_FALSE(platform::CurrentPrinter().DocumentOpen());
}

TEST_F(ChartPageTest, ThePrinterIsGivenBackAsTheReportPrintoutsExpectIt) {
  // Guards a report printed after a wheel: it came out at the wheel's millimetre scale,
  // in its colour and line width, with its title page off the paper.
  ASSERT_TRUE(PrintPlainWheel(state));
  const platform::Printer& printer = platform::CurrentPrinter();
  EXPECT_EQ(printer.GetScaleMode(), platform::ScaleMode::Twips);
  EXPECT_EQ(printer.DrawWidth(), 1);
  EXPECT_EQ(printer.ForeColor(), platform::kBlack);
  EXPECT_EQ(printer.GetOrientation(), platform::Orientation::Portrait);
}

TEST_F(ChartPageTest, FrameComesFirstWithRoundedCorners) {
  ASSERT_TRUE(PrintPlainWheel(state));
  const auto& primitives = OnlyPage().primitives;
  ASSERT_GT(primitives.size(), 8u);
  const double m = LandscapeUnits(platform::CurrentPrinter().AreaWidthTwips()) / 40;  // SH / 40
  EXPECT_NEAR(primitives[0].user_x1, m + 10, 0.01);
  EXPECT_NEAR(primitives[0].user_y1, m, 0.01);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(primitives[i].kind, PrimitiveKind::Line) << i;
  for (int i = 4; i < 8; ++i) {
    EXPECT_EQ(primitives[i].kind, PrimitiveKind::Ellipse) << i;
    EXPECT_FALSE(primitives[i].full_ellipse) << i;
    EXPECT_NEAR(primitives[i].user_radius, 10, 0.01);
    EXPECT_EQ(primitives[i].width_px, 4);
  }
}

TEST_F(ChartPageTest, BlackAndWhiteLeavesEveryPrimitiveBlack) {
  state.preferences.colourCharts = 0;
  ASSERT_TRUE(PrintHouseBandWheel(state));
  for (const auto& p : OnlyPage().primitives) EXPECT_EQ(p.colour, platform::kBlack);
  EXPECT_EQ(state.preferences.colourCharts, 0) << "the pen's colour commands leave the preference alone";
}

TEST_F(ChartPageTest, PaletteInColour) {
  ColourTable palette{};
  palette[16] = 0x123456;
  FillPrinterPalette(palette, 1);
  EXPECT_EQ(palette[1], 0xFF0000u);
  EXPECT_EQ(palette[2], 0x00FF00u);
  EXPECT_EQ(palette[3], 0u);
  EXPECT_EQ(palette[4], 0x0000FFu);
  EXPECT_EQ(palette[5], 0xFF0000u);
  EXPECT_EQ(palette[16], 0x123456u) << "entry 16 is not touched";
}

TEST_F(ChartPageTest, OneChartHeaderLines) {
  ASSERT_TRUE(PrintPlainWheel(state));
  const auto texts = Texts(OnlyPage());
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0], "ROSSI MARIA");
  EXPECT_EQ(texts[1], "MILANO  9, 5, 1985");
  EXPECT_EQ(texts[2], "alle ore  14.05 03\"");
  EXPECT_EQ(state.job.programCode, 1);
}

TEST_F(ChartPageTest, ReturnHeaderAndTimeRemarks) {
  namespace f = chart_record;
  struct Case {
    std::string second_day, time_flag;
    std::string line1_start, line3;
  };
  const Case cases[] = {
      {"", "S", "RS per BIANCHI LUCA calcolata per il  4 / 12 / 1999  localita' TORINO GMT 21.07",
       "alle ore  8.30 45\" (estiva)"},
      {"3", "n", "RL per BIANCHI LUCA", "alle ore  8.30 45\" (non dom.)"},
  };
  for (const Case& c : cases) {
    std::string record = testing::SolarReturnRecord(1);
    SetField(record, f::kSecondDay, c.second_day);
    SetField(record, f::kTimeFlag, c.time_flag);
    testing::WriteJobFile({record});
    testing::LoadSecondChart(state.chart);
    ASSERT_TRUE(PrintPlainWheel(state));
    const auto texts = Texts(session->PrintedDocuments().back().pages.front());
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].substr(0, c.line1_start.size()), c.line1_start);
    EXPECT_EQ(texts[1], "ROMA  5, 12, 1970");
    EXPECT_EQ(texts[2], c.line3);
  }
  EXPECT_EQ(state.chart.timeUnknown, 1) << "flag \"n\" marks the birth time unknown";
}

TEST_F(ChartPageTest, WideOrbsAndCrowdedBodiesStayOnThePage) {
  // Guards the printed aspect list stopping at 70 pairs and the stacking of crowded
  // glyphs climbing without bound: all 77 pairs get a chord, every glyph lies on the page.
  state.preferences.aspectOrbs[2] = 180;
  for (int point : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}) state.chart.chartPoints[point] = 10 + point * 0.2;
  ASSERT_TRUE(PrintPlainWheel(state));
  const auto& page = OnlyPage();
  int soft_chords = 0;
  for (const auto& p : page.primitives) {
    if (p.kind == PrimitiveKind::Line && p.colour == 0x00FF00) ++soft_chords;
    EXPECT_GE(p.y1_tw, 0);
    EXPECT_GE(p.x1_tw, 0);
  }
  EXPECT_EQ(soft_chords, 77);
}

}  // namespace
}  // namespace zephon
