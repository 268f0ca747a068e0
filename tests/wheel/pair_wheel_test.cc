// The two-chart wheels: one fixed pair drawn in both styles and compared with golden
// listings (an SVG, and a PNG where ImageMagick is at hand, of each is left in the
// build folder to look at), their headers, and the dispatcher's pair loop over them.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "temp_folder.h"
#include "wheel/pair_wheel.h"
#include "golden_drawing.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

namespace f = chart_record;
using platform::Primitive;
using platform::PrimitiveKind;
using DrawPairSide = void (*)(SystemState&, PairChartWindow&, int);

// The comparison is strict and uses only the text's start point, so passing 0 counts each text
// that starts inside the area, on either wheel.
int TextsRightOf(const platform::Recording& drawing, double x) {
  int count = 0;
  for (const Primitive& p : drawing.primitives)
    if (p.kind == PrimitiveKind::Text && p.user_x1 > x) ++count;
  return count;
}

class PairWheelTest : public zephon::testing::TempFolderTest {
 protected:
  // The charts themselves are not loaded here, because each side of a pair needs its own one in
  // `state.chart` just before it is drawn. Orb entry 0 is left as it was.
  void SetUp() override {
    TempFolderTest::SetUp();
    state.job.programCode = 10;
    for (int entry = 1; entry <= 9; ++entry) state.preferences.aspectOrbs[static_cast<std::size_t>(entry)] = 6;
  }

  // Draws records 1 and 2 as one pair; `look` sees the window while it is shown.
  void DrawPair(DrawPairSide draw, const std::function<void(Form3&)>& look) {
    // The record number and the loaded chart have to agree before each draw call: record 1 with
    // the first fixed chart for side 1, record 2 with the second for side 2.
    state.job.currentRecord = 1;
    testing::LoadFixedChart(state.chart);
    // Some tests draw several pairs in one session and the log keeps growing, so the check
    // compares with the count at this point instead of with zero.
    const std::size_t shown_before = session->ModalLog().size();
    draw(state, pair, 1);
    EXPECT_EQ(session->ModalLog().size(), shown_before) << "the left wheel does not show the window";
    // The handler is set before side 2 is drawn, since that call shows the window modally and runs
    // it. It holds `look` by reference, so it must run before DrawPair returns.
    session->OnModal<Form3>("Form3", [&](Form3& window) {
      look(window);
      // The click comes after `look`, which needs the window still open. It closes the window, and
      // the null check on `pair.window` below depends on that.
      window.Command3.ClickByUser();
    });
    state.job.currentRecord = 2;
    testing::LoadSecondFixedChart(state.chart);
    draw(state, pair, 2);
    EXPECT_EQ(pair.window, nullptr) << "the closed window is let go";
  }

  // The checks run inside the modal handler because the window no longer exists once DrawPair
  // returns.
  void DrawGolden(const std::string& name, DrawPairSide draw) {
    testing::WriteJobFile({testing::FixedChartRecord(10), testing::SecondFixedChartRecord()});
    DrawPair(draw, [&](Form3& window) {
      const platform::Recording& drawing = window.Drawing();
      testing::WriteDrawingArtefacts(ZEPHON_WHEEL_ARTEFACT_DIR, name, drawing, window.AreaWidthTwips(), window.AreaHeightTwips());
      testing::CompareWithGolden(ZEPHON_WHEEL_GOLDEN_DIR, name, testing::DrawingListing(drawing));
      // Everything drawn lies inside the drawing area.
      for (const Primitive& p : drawing.primitives) {
        if (p.kind == PrimitiveKind::Picture) continue;
        // An ellipse is recorded by its centre, so its radius is added on both sides: a circle of
        // radius 40 needs its centre at least 40 units from each edge.
        const double reach = p.kind == PrimitiveKind::Ellipse ? p.user_radius : 0;
        EXPECT_TRUE(p.user_x1 - reach >= 0 && p.user_x1 + reach <= window.ScaleWidth()) << name << " x " << p.user_x1;
        EXPECT_TRUE(p.user_y1 - reach >= 0 && p.user_y1 + reach <= window.ScaleHeight()) << name << " y " << p.user_y1;
      }
      // The captions keep the name padded to 32 characters: 11 letters and blanks plus 21 here,
      // and 12 plus 20 after the "RS per " of Label3.
      EXPECT_EQ(window.Label1.Caption(), "ROSSI MARIA" + std::string(21, ' '));
      EXPECT_EQ(window.Label2.Caption(), "MILANO,  9 / 5 / 1985 alle ore  14.05 03\"");
      EXPECT_EQ(window.Label3.Caption(), "RS per BIANCHI LUCA" + std::string(20, ' '));
      EXPECT_EQ(window.Label4.Caption(), "TORINO,  9 / 5 / 1985 alle ore  14.05 03\" (estiva)");
      EXPECT_EQ(window.Label5.Caption(), "per il  5 / 3 / 2009  localita' ROMA GMT 14.07");
      for (const platform::CommandButton* button :
           {&window.Command5[0], &window.Command5[1], &window.Command5[2], &window.Command13, &window.Command14,
            &window.Command6, &window.command7, &window.Command8, &window.Command9, &window.Command10,
            &window.Command11, &window.Command12[0], &window.Command12[1], &window.Command15[0], &window.Command15[1]})
        EXPECT_TRUE(button->Visible()) << button->Name();
      EXPECT_EQ(window.Command14.Left(), window.Command13.Left() + window.Command13.Width());
    });
  }

  // The session is declared first so that it is built before the state and the window holder and
  // destroyed after them.
  platform::HeadlessSession session;
  SystemState state;
  PairChartWindow pair;
};

TEST_F(PairWheelTest, GoldenPlainPair) { DrawGolden("pair_plain", DrawDoublePlainWheel); }

TEST_F(PairWheelTest, GoldenHouseBandPair) { DrawGolden("pair_house_band", DrawDoubleHouseBandWheel); }

// Side 1 creates the window and leaves it in `pair` without showing it. The listing and style
// buttons are already there, while the buttons checked as hidden appear only once side 2 has been
// drawn, as the golden tests confirm.
TEST_F(PairWheelTest, LeftWheelAloneShowsNoTimeOrPlaceButtons) {
  testing::WriteJobFile({testing::FixedChartRecord(10), testing::SecondFixedChartRecord()});
  state.job.currentRecord = 1;
  testing::LoadFixedChart(state.chart);
  DrawDoublePlainWheel(state, pair, 1);
  ASSERT_NE(pair.window, nullptr);
  const Form3& window = *pair.window;
  EXPECT_TRUE(window.Command15[0].Visible());
  EXPECT_TRUE(window.Command12[1].Visible());
  EXPECT_FALSE(window.Command5[0].Visible());
  EXPECT_FALSE(window.Command9.Visible());
  EXPECT_EQ(window.moment2.day, 9) << "the window read the second record's moment when it loaded";
}

TEST_F(PairWheelTest, UnknownTimeOnTheRightDrawsNoHouseTexts) {
  testing::WriteJobFile({testing::FixedChartRecord(10), testing::SecondFixedChartRecord('N')});
  const struct {
    DrawPairSide draw;
    // The two styles place their wheels differently, so each has its own dividing x: a text
    // starting beyond 400, or beyond 475 for the house bands, belongs to the right wheel.
    double middle;  // between the two wheels, in drawing units
  } styles[] = {{DrawDoublePlainWheel, 400}, {DrawDoubleHouseBandWheel, 475}};
  for (const auto& style : styles) {
    DrawPair(style.draw, [&](Form3& window) {
      EXPECT_EQ(TextsRightOf(window.Drawing(), style.middle), 0);
      // With nothing found right of the middle, any text counted from 0 must belong to the left
      // wheel.
      EXPECT_GT(TextsRightOf(window.Drawing(), 0), 0) << "the left wheel keeps its houses";
      // The remark is 11 characters long with its leading blank. A caption shorter than that would
      // make the subtraction wrap and `substr` throw.
      EXPECT_EQ(window.Label4.Caption().substr(window.Label4.Caption().size() - 11), " (non dom.)");
    });
    // Side 2 is drawn last, so `state.chart` still holds the second record's chart here.
    EXPECT_EQ(state.chart.timeUnknown, 1);
  }
}

// The title follows the second record's fields: a filled second day gives "RL per", while blank
// second place and year give the bare name and an empty Label5.
TEST_F(PairWheelTest, ReturnTitlesAndANatalPair) {
  std::string lunar = testing::SecondFixedChartRecord(' ');
  SetField(lunar, f::kSecondDay, "12");
  std::string natal = testing::SecondFixedChartRecord(' ');
  SetField(natal, f::kSecondPlace, "");
  SetField(natal, f::kSecondYear, "");
  const struct {
    std::string second;
    std::string title_start;
    bool return_line;
  } rows[] = {{lunar, "RL per BIANCHI", true}, {natal, "BIANCHI LUCA ", false}};
  for (const auto& row : rows) {
    testing::WriteJobFile({testing::FixedChartRecord(10), row.second});
    DrawPair(DrawDoublePlainWheel, [&](Form3& window) {
      EXPECT_EQ(window.Label3.Caption().substr(0, row.title_start.size()), row.title_start);
      EXPECT_EQ(window.Label5.Caption().empty(), !row.return_line);
    });
  }
}

TEST_F(PairWheelTest, SmallScreenLabelsAreBoldElevenPoint) {
  testing::WriteJobFile({testing::FixedChartRecord(10), testing::SecondFixedChartRecord()});
  const struct {
    // At the usual 15 twips to the pixel these screens are 800 by 600 and 1024 by 768.
    double width_tw, height_tw, size_pt;
  } screens[] = {{12000, 9000, 11}, {15360, 11520, 12}};
  for (const auto& screen : screens) {
    // The size is set before the pair is drawn. The previous window was let go, so each row gets a
    // new one built under its own screen size.
    session->SetScreenSize(screen.width_tw, screen.height_tw);
    DrawPair(DrawDoubleHouseBandWheel, [&](Form3& window) {
      for (const platform::Label* label : {&window.Label1, &window.Label3, &window.Label5}) {
        EXPECT_EQ(label->GetFont().size_pt, screen.size_pt) << screen.width_tw;
        EXPECT_TRUE(label->GetFont().bold);
      }
    });
  }
}

// The dispatcher's pair loop over the wheels, with a stand-in for the engine that
// "computes" each record by loading a chart and printing one listing line.
class PairLoopTest : public PairWheelTest {
 protected:
  // Odd records get the first fixed chart and even ones the second, so record 3 looks like record
  // 1. The line goes to whatever file the report channel has open, so OpenReport must come first.
  void ComputeChart() {
    computed.push_back(state.job.currentRecord);
    if (state.job.currentRecord % 2 == 1)
      testing::LoadFixedChart(state.chart);
    else
      testing::LoadSecondFixedChart(state.chart);
    state.files.PrintLine(kReportChannel, "listing of record " + std::to_string(state.job.currentRecord));
  }

  // Closing first matters because the channel is shared: it may still be writing the other
  // listing, or be open for input after a listing was shown.
  void OpenReport(std::string_view name) {
    state.files.Close(kReportChannel);
    state.files.Open(kReportChannel, name, platform::OpenMode::Output);
  }

  // One step of the job at dispatchIndex, as the dispatcher runs program 10.
  void PairStep(const PairWheelDrawers& drawers) {
    // One step uses up two records. Starting from index 1 it draws records 1 and 2 and leaves the
    // index at 2, so the caller's increment moves on to 3.
    state.job.currentRecord = state.job.dispatchIndex;
    do {
      // The request is cleared before drawing, because the window's buttons can set it while side
      // 2 is on show. Clearing it later would lose the click.
      state.chartWindow.redrawRequest = 0;
      // The style is read again on each pass, since a button may have changed it during the last
      // one. Both sides of a pass share the one choice.
      const auto& draw = state.chartWindow.pairWheelStyle == 1 ? drawers.drawDoublePlainWheel
                                                               : drawers.drawDoubleHouseBandWheel;
      OpenReport("LIST1");
      ComputeChart();
      draw(1);
      ++state.job.currentRecord;
      OpenReport("LIST");
      ComputeChart();
      draw(2);
      state.job.dispatchIndex = state.job.currentRecord;
      OpenReport("LIST");
      // A redraw steps back from the right-hand record to the left-hand one, for example from 2 to
      // 1, so that the same pair is computed again.
      if (state.chartWindow.redrawRequest == 1) --state.job.currentRecord;
    } while (state.chartWindow.redrawRequest == 1);
  }

  std::vector<int> computed;
};

// An ellipse with a radius of exactly 40 units serves as the mark of the house-band style; the
// plain wheel draws none.
bool DrawsHouseBand(const Form3& window) {
  for (const Primitive& p : window.Drawing().primitives)
    if (p.kind == PrimitiveKind::Ellipse && p.user_radius == 40) return true;
  return false;
}

TEST_F(PairLoopTest, TwoRecordsPerStepRedrawnInTheOtherStyleAndShifted) {
  std::string third = testing::FixedChartRecord(10);
  // Record 3 loads the same chart as record 1, so a different name is what lets the handler
  // recognise the second pair.
  SetField(third, f::kName, "VERDI ANNA");
  testing::WriteJobFile({testing::FixedChartRecord(10), testing::SecondFixedChartRecord(), third, testing::SecondFixedChartRecord()});
  std::vector<std::string> listings;
  ChartWindowHooks hooks;
  hooks.showListing = [&](std::string_view file_name) {
    // The listing is still open for output while the window is shown, so it is closed before being
    // read through the same channel.
    state.files.Close(kReportChannel);
    state.files.Open(kReportChannel, file_name, platform::OpenMode::Input);
    listings.push_back(state.files.LineInput(kReportChannel).value_or(""));
  };
  const PairWheelDrawers drawers = MakePairWheelDrawers(state, hooks);
  int shown = 0;
  session->OnModal<Form3>("Form3", [&](Form3& window) {
    switch (++shown) {
      case 1:  // the first pair, plain: both listings, then the style button
        EXPECT_FALSE(DrawsHouseBand(window));
        // Command12[1] shows the left chart's listing and Command12[0] the right one's, which
        // gives the order record 1, record 2 expected below.
        window.Command12[1].ClickByUser();
        window.Command12[0].ClickByUser();
        window.Command4.ClickByUser();
        break;
      case 2:  // drawn again in the house-band style: one hour later for both charts
        EXPECT_TRUE(DrawsHouseBand(window));
        window.Command9.ClickByUser();
        break;
      case 3:  // the shifted pair, still in the house-band style
        EXPECT_EQ(window.moment.hour, 15);
        EXPECT_EQ(window.moment2.hour, 15);
        window.Command3.ClickByUser();
        break;
      default:  // the second pair
        EXPECT_EQ(window.Label1.Caption().substr(0, 10), "VERDI ANNA");
        window.Command3.ClickByUser();
    }
  });
  // PairStep advances the index as well, so the body runs twice: with 1, which ends at 2, and with
  // 3, which ends at 4.
  for (state.job.dispatchIndex = 1; state.job.dispatchIndex <= 4; ++state.job.dispatchIndex) PairStep(drawers);

  EXPECT_EQ(shown, 4);
  // Records 1 and 2 are computed three times, for the first drawing, the change of style and the
  // hour's shift; records 3 and 4 once.
  EXPECT_EQ(computed, (std::vector<int>{1, 2, 1, 2, 1, 2, 3, 4}));
  EXPECT_EQ(listings, (std::vector<std::string>{"listing of record 1", "listing of record 2"}));
  // The chosen style outlasts the pair it was chosen for, so the second pair is drawn with house
  // bands too.
  EXPECT_EQ(state.chartWindow.pairWheelStyle, 2);
  EXPECT_EQ(state.chartWindow.redrawRequest, 0);
  // The shift is written back to the job file for both records of the pair, taking 14.05 to hour
  // 15.
  EXPECT_EQ(MomentOfRecord(testing::ReadJobRecord(1)).hour, 15);
  EXPECT_EQ(MomentOfRecord(testing::ReadJobRecord(2)).hour, 15);
  EXPECT_EQ(MomentOfRecord(testing::ReadJobRecord(3)).hour, 14) << "the second pair keeps its moments";
}

}  // namespace
}  // namespace zephon
