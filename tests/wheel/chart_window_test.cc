/*
 * Drives the chart window, Form3, as an operator would and checks what it leaves behind: the job
 * file's records, state.chartWindow and the calls it makes to other windows. Run writes a
 * one-record job file, draws the wheel, then shows the window to the test's handler. A time shift
 * or a confirmed new place changes the record, sets redrawRequest to 1 and closes the window;
 * continuing closes it with both untouched. Tests that need a special date or two records build
 * the job file themselves, and some load the window and call a button's handler without showing
 * it.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archives/new_place_window.h"
#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/program_table.h"
#include "platform/headless.h"
#include "temp_folder.h"
#include "wheel/chart_window.h"
#include "wheel/single_wheel.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

namespace f = chart_record;
using platform::CommandButton;

// Holds the session, the state and the hooks that the windows work on, and collects the place
// modes and listing names that the window asks for. State lasts for a whole test, so a test that
// calls Run more than once sees what earlier runs left in it.
class Form3Test : public zephon::testing::TempFolderTest {
 protected:
  // The base SetUp comes first, before anything else is prepared. The Form10 handler notes
  // placeMode on opening and then cancels, so by default a place button leaves the record as it
  // was and the chart window open.
  void SetUp() override {
    TempFolderTest::SetUp();
    testing::PrepareFixedChart(state);
    // The new-place window, left with "&ANNULLA".
    session->OnModal<Form10>("Form10", [this](Form10& window) {
      places_asked.push_back(state.chartWindow.placeMode);
      window.Command1.ClickByUser();
    });
    hooks.showListing = [this](std::string_view file_name) { listings.emplace_back(file_name); };
  }

  // Draws program `program_code`'s wheel for record 1 and shows the window, where
  // `operate` acts as the operator.
  void Run(MenuProgram program, std::function<void(Form3&)> operate) {
    // The record has to be in the job file before the wheel is drawn, and the drawing comes before
    // the modal display, so that the handler finds a finished chart.
    testing::WriteJobFile({testing::FixedChartRecord(ProgramCode(program))});
    Form3 window(state, hooks);
    DrawPlainWheel(state, window);
    session->OnModal<Form3>("Form3", std::move(operate));
    window.ShowModal();
  }

  platform::HeadlessSession session;
  SystemState state;
  ChartWindowHooks hooks;
  std::vector<int> places_asked;
  std::vector<std::string> listings;
};

// Gives names in sorted order, with the index in brackets for a member of a control array, as in
// "Command5(1)". The order in which the window holds its controls therefore doesn't matter.
std::vector<std::string> VisibleButtons(const Form3& window) {
  std::vector<std::string> names;
  for (const platform::Control* control : window.Controls())
    if (control->Kind() == platform::ControlKind::CommandButton && control->Visible())
      names.push_back(control->Name() + (control->Index() >= 0 ? "(" + std::to_string(control->Index()) + ")" : ""));
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(Form3Test, EachProgramShowsItsButtons) {
  const std::vector<std::string> common = {"Command1", "Command12(0)", "Command2", "Command3", "Command4"};
  struct Row {
    MenuProgram program;
    std::vector<std::string> extra;
  };
  const Row rows[] = {
      {MenuProgram::ProgVideo, {}},
      {MenuProgram::ProgMolriv, {"Command5(1)", "Command5(2)"}},
      {MenuProgram::ProgPlanis,
       {"Command10", "Command11", "Command13", "Command14", "Command5(0)", "Command6", "Command8", "Command9",
        "command7"}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> expected = common;
    expected.insert(expected.end(), row.extra.begin(), row.extra.end());
    // Sorted like the actual list. The comparison goes by character code, which puts "command7",
    // with its small c, after the names with a capital.
    std::sort(expected.begin(), expected.end());
    Run(row.program, [&](Form3& window) {
      EXPECT_EQ(VisibleButtons(window), expected) << "program " << ProgramCode(row.program);
      EXPECT_EQ(window.Caption(), "GRAFICO");
      EXPECT_EQ(window.Command5[2].Caption(), "&RIV. L.");
      window.Command3.ClickByUser();
    });
    // Program and record agree afterwards: the code in the job state is the one that Run put into
    // the record.
    EXPECT_EQ(state.job.programCode, ProgramCode(row.program));
  }
}

TEST_F(Form3Test, TimeButtonWritesTheShiftedMomentAndCloses) {
  // The last minute of 1985: one minute more has to carry through hour, day, month and year,
  // giving 1/1/1986 at 0:00.
  std::string record = testing::FixedChartRecord(4, 'S');
  SetField(record, f::kMinutes, "59");
  SetField(record, f::kHour, "23");
  SetField(record, f::kDay, "31");
  SetField(record, f::kMonth, "12");
  testing::WriteJobFile({record});
  Form3 window(state, hooks);
  DrawPlainWheel(state, window);
  session->OnModal<Form3>("Form3", [](Form3& w) { w.command7.ClickByUser(); });
  window.ShowModal();
  EXPECT_FALSE(window.IsLoaded());
  EXPECT_EQ(state.chartWindow.redrawRequest, 1);
  const std::string written = testing::ReadJobRecord(1);
  EXPECT_EQ(MomentOfRecord(written), (CivilMoment{1, 1, 1986, 0, 0}));
  // Only the 17 characters from offset 66 to 82 may differ; the rest of the record must come back
  // exactly as it was.
  EXPECT_EQ(written.substr(0, 66), record.substr(0, 66));
  EXPECT_EQ(written.substr(83), record.substr(83));
}

TEST_F(Form3Test, ContinueWithoutShiftWritesNothing) {
  for (MenuProgram program : {MenuProgram::ProgVideo, MenuProgram::ProgMolriv, MenuProgram::ProgPlanis}) {
    // Cleared for each program, so that a request left by one pass cannot show up in the next.
    state.chartWindow.redrawRequest = 0;
    Run(program, [](Form3& window) { window.PressKeyByUser('c'); });
    EXPECT_EQ(testing::ReadJobRecord(1), testing::FixedChartRecord(ProgramCode(program)))
        << "program " << ProgramCode(program);
    EXPECT_EQ(state.chartWindow.redrawRequest, 0);
  }
}

// Guards the fault of a fresh window giving the focus to "&ESCI": one Enter more than
// the birth data needed ended the program without a question. It goes on instead.
TEST_F(Form3Test, AnEnterOnAFreshWindowGoesOn) {
  for (MenuProgram program : {MenuProgram::ProgVideo, MenuProgram::ProgMolriv, MenuProgram::ProgPlanis}) {
    Run(program, [program](Form3& window) {
      EXPECT_EQ(window.ActiveControl(), &window.Command3) << ProgramCode(program);
      window.PressKeyByUser(platform::kKeyEnter);
      EXPECT_FALSE(window.IsLoaded()) << ProgramCode(program);
    });
  }
}

TEST_F(Form3Test, KeysReachOnlyVisibleButtons) {
  Run(MenuProgram::ProgVideo, [](Form3& window) {
    // Keys of buttons that other programs show, in both cases. Here they must neither close the
    // window nor open the place window.
    for (int key : {'m', 'P', 't', 'N', 's'}) window.PressKeyByUser(key);
    EXPECT_TRUE(window.IsLoaded());
    window.CloseByUser();
  });
  EXPECT_TRUE(places_asked.empty());
  // "M" is the solar return's button in program 2, nothing in program 4.
  Run(MenuProgram::ProgPlanis, [](Form3& window) {
    window.PressKeyByUser('M');
    window.PressKeyByUser('p');
    window.CloseByUser();
  });
  // Had "M" opened the place window as well, its mode would stand before the 1 from "p".
  EXPECT_EQ(places_asked, std::vector<int>{1});
  Run(MenuProgram::ProgMolriv, [](Form3& window) {
    window.PressKeyByUser('m');
    window.Command5[2].ClickByUser();
    window.CloseByUser();
  });
  // The list grows over the three runs: 1 from "p", 2 from "m" and 3 from Command5(2).
  EXPECT_EQ(places_asked, (std::vector<int>{1, 2, 3}));
}

TEST_F(Form3Test, ConfirmedNewPlaceClosesACancelledOneLeavesItOpen) {
  Run(MenuProgram::ProgPlanis, [](Form3& window) {
    window.Command5[0].ClickByUser();
    EXPECT_TRUE(window.IsLoaded()) << "cancelled: the window stays";
    window.CloseByUser();
  });
  // Takes over from the cancelling handler of SetUp for the second run: it fills in the place and
  // confirms.
  session->OnModal<Form10>("Form10", [](Form10& window) {
    window.Text5.SetText("TORINO");
    window.Text15.SetText("-1");
    window.Text16.SetText("-0.31");
    window.Text17.SetText("45.04");
    window.command7.ClickByUser();
  });
  Run(MenuProgram::ProgPlanis, [](Form3& window) {
    window.Command5[0].ClickByUser();
    EXPECT_FALSE(window.IsLoaded()) << "confirmed: the chart window closes for a redraw";
  });
  EXPECT_EQ(state.chartWindow.redrawRequest, 1);
  EXPECT_EQ(state.chartWindow.placeMode, 1);
  // Compares just the first six characters, so whatever fills the rest of the field plays no part.
  EXPECT_EQ(FieldText(testing::ReadJobRecord(1), f::kBirthplace).substr(0, 6), "TORINO");
}

TEST_F(Form3Test, StyleButtonSwitchesWithoutRecomputing) {
  Run(MenuProgram::ProgVideo, [this](Form3& window) {
    window.PressKeyByUser('A');
    EXPECT_EQ(state.chartWindow.singleWheelStyle, 1);
    const auto& drawn = window.Drawing().primitives;
    // The text is compared whole, leading blank included.
    const bool house_numbers = std::any_of(drawn.begin(), drawn.end(), [](const auto& p) { return p.text == " 12"; });
    EXPECT_TRUE(house_numbers) << "the house-band style numbers the houses";
    window.Command4.ClickByUser();
    EXPECT_EQ(state.chartWindow.singleWheelStyle, 0);
    EXPECT_TRUE(window.IsLoaded());
    window.CloseByUser();
  });
  // Two changes of style have left the chart's longitude alone; the button redraws from the chart
  // already in memory.
  EXPECT_DOUBLE_EQ(state.chart.chartPoints[1], 48.6);
}

TEST_F(Form3Test, ListingGoesToTheViewer) {
  Run(MenuProgram::ProgVideo, [](Form3& window) {
    window.PressKeyByUser('l');
    // Command12(1) is not among the buttons this program shows, so its click is fired directly
    // instead of through the user. It asks for LIST1, the visible one for LIST.
    window.Command12[1].FireClick();
    window.CloseByUser();
  });
  EXPECT_EQ(listings, (std::vector<std::string>{"LIST", "LIST1"}));
}

TEST_F(Form3Test, EscapeAsksBeforeEnding) {
  // Cancel keeps the window open, which lets the handler go on to close it in the ordinary way.
  session->ExpectMessage("Sei sicuro di volere uscire", platform::MessageAnswer::Cancel);
  Run(MenuProgram::ProgVideo, [](Form3& window) {
    window.PressKeyByUser(platform::kKeyEscape);
    window.CloseByUser();
  });
  session->CheckAllAnswered();
}

// Guards "+G" from 28 February 1900 writing 29/2/1900 into the job record, which the
// engine read as 1 March, so that the next "+G" gave 1 March again.
TEST_F(Form3Test, DayForwardFrom28February1900WritesADateTheInputWindowAccepts) {
  std::string record = testing::FixedChartRecord(ProgramCode(MenuProgram::ProgPlanis));
  SetField(record, f::kDay, "28");
  SetField(record, f::kMonth, "2");
  SetField(record, f::kYear, "1900");
  testing::WriteJobFile({record});
  // No wheel is drawn in this test, so the program code and the current record are set by hand
  // before the window loads.
  state.job.programCode = ProgramCode(MenuProgram::ProgPlanis);
  state.job.currentRecord = 1;
  // The passes depend on each other: the second window reads the date that the first one wrote.
  // 1900 was not a leap year, so 28 February leads to 1 March and then to 2 March, with the time
  // still 14:05.
  for (const CivilMoment expected : {CivilMoment{1, 3, 1900, 14, 5}, CivilMoment{2, 3, 1900, 14, 5}}) {
    Form3 window(state, hooks);
    window.Load();
    window.Command11_Click();  // "+G"
    EXPECT_EQ(MomentOfRecord(testing::ReadJobRecord(1)), expected);
  }
}

TEST_F(Form3Test, PairSecondMomentComesFromTheNextRecordAfterANewReturnPlace) {
  // Guards the pair's second moment staying 0/0/0 once the first record carries a
  // return: a time shift then wrote 0/0/0 into the second record.
  std::string first = testing::FixedChartRecord(10);
  // A return place and year in the first record, which must not be taken for the pair's second
  // moment.
  SetField(first, f::kSecondPlace, "ROMA");
  SetField(first, f::kSecondYear, "2009");
  std::string second = testing::FixedChartRecord(10);
  SetField(second, f::kDay, "28");
  SetField(second, f::kMonth, "2");
  SetField(second, f::kYear, "1900");
  SetField(second, f::kHour, "23");
  testing::WriteJobFile({first, second});
  state.job.programCode = 10;
  Form3 window(state, hooks);
  window.Load();
  // The date and hour are those of the second record, not the year 2009 from the first.
  EXPECT_EQ(window.moment2, (CivilMoment{28, 2, 1900, 23, 5}));
  // While the window is open the pair's second record is current; "+H" moves both.
  state.job.currentRecord = 2;
  window.Command9_Click();
  // One hour is added to both: 14:05 becomes 15:05 on the same day, and 23:05 on 28 February 1900
  // becomes 0:05 on 1 March.
  EXPECT_EQ(MomentOfRecord(testing::ReadJobRecord(1)), (CivilMoment{9, 5, 1985, 15, 5}));
  EXPECT_EQ(MomentOfRecord(testing::ReadJobRecord(2)), (CivilMoment{1, 3, 1900, 0, 5}));
}

}  // namespace
}  // namespace zephon
