/*
 * Checks how the transit graph is cut into pages of up to 18 rows out of 324. ComposeTransitPage
 * goes on from the row number kept in the graph state and moves it forward, so successive calls
 * give successive pages and 324 means finished. The tests therefore reset that state before each
 * new run and compare the row numbers drawn, the end flags, the heading and the files left open.
 */
#include "transits/transit_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/file_channels.h"
#include "common/julian_day.h"
#include "transit_fixture.h"

namespace zephon {
namespace {

class TransitPageTest : public testing::TransitTest {
 protected:
  // The graph of 2024 from its start, year view.
  void StartGraph() {
    TransitGraph().transitRow = 0;
    TransitGraph().zoomView = 0;
    TransitGraph().zoomMonth = 1;
    TransitGraph().workYear = 2024;
    // The natal points are copied afresh before the node is dropped, because the drop works on the
    // graph's own copy.
    TakeNatalPoints(TransitGraph(), state.chart);
    DropNatalNode(TransitGraph());
  }
  TransitGraphState& TransitGraph() { return state.transitGraph; }
  std::vector<int> Rows(const TransitPage& page) {
    std::vector<int> rows;
    for (const TransitPageRow& row : page.rows) rows.push_back(row.rowNumber);
    return rows;
  }
  std::vector<int> Span(int first, int last) {
    std::vector<int> rows;
    for (int k = first; k <= last; ++k) rows.push_back(k);
    return rows;
  }
};

TEST_F(TransitPageTest, EveryBodyInUseMakesEighteenFullPages) {
  StartGraph();
  for (int page_number = 1; page_number <= 18; ++page_number) {
    const TransitPage page = ComposeTransitPage(state);
    // Page 2, for example, must hold rows 19 to 36 and report a start row of 18, the last row
    // already passed.
    EXPECT_EQ(Rows(page), Span(18 * page_number - 17, 18 * page_number)) << page_number;
    EXPECT_FALSE(page.rowsRanOut) << page_number;
    EXPECT_EQ(TransitGraph().pageStartRow, 18 * page_number - 18);
  }
  EXPECT_EQ(TransitGraph().transitRow, 324) << "the 18th page ends at the last row";
}

TEST_F(TransitPageTest, BodiesWithoutAnOrbTakeNoPlace) {
  StartGraph();
  // Preferences written after StartGraph still count, as the page reads them when it is composed.
  testing::WriteTransitPreferences(testing::WithoutBodies({1}));
  // Each body owns 36 rows, 12 natal points by 3 aspect families, so without the Sun the first row
  // drawn is 37.
  EXPECT_EQ(Rows(ComposeTransitPage(state)), Span(37, 54)) << "without the Sun";

  StartGraph();
  testing::WriteTransitPreferences(testing::WithoutBodies({5, 6}));
  std::vector<int> drawn;
  while (TransitGraph().transitRow < 324) {
    const std::vector<int> rows = Rows(ComposeTransitPage(state));
    drawn.insert(drawn.end(), rows.begin(), rows.end());
  }
  // Mars has rows 109 to 144 and Jupiter 145 to 180, so the drawn rows jump from 108 to 181.
  std::vector<int> expected = Span(1, 108);
  const std::vector<int> after = Span(181, 324);
  expected.insert(expected.end(), after.begin(), after.end());
  EXPECT_EQ(drawn, expected) << "Mars and Jupiter never appear, the pages run on without gaps";
}

TEST_F(TransitPageTest, RowsRunningOutRightAfterAFullPageLeaveAnEmptyLastPage) {
  // With the Sun alone in use there are 36 rows, exactly two full pages.
  testing::WriteTransitPreferences(testing::WithoutBodies({3, 4, 5, 6, 7, 8, 9, 10}));
  StartGraph();
  EXPECT_EQ(Rows(ComposeTransitPage(state)), Span(1, 18));
  const TransitPage second = ComposeTransitPage(state);
  EXPECT_EQ(Rows(second), Span(19, 36));
  // The second page stops as soon as it is full, at row 36, and does not look whether more rows
  // follow. The third call finds that out and runs through to 324.
  EXPECT_FALSE(second.rowsRanOut);
  EXPECT_EQ(TransitGraph().transitRow, 36);
  const TransitPage third = ComposeTransitPage(state);
  EXPECT_TRUE(third.rows.empty());
  EXPECT_TRUE(third.rowsRanOut);
  EXPECT_EQ(TransitGraph().transitRow, 324);

  testing::WriteTransitPreferences(testing::WithoutBodies({1, 3, 4, 5, 6, 7, 8, 9, 10}));
  StartGraph();
  const TransitPage none = ComposeTransitPage(state);
  EXPECT_TRUE(none.rows.empty());
  EXPECT_EQ(TransitGraph().transitRow, 324) << "every body off: the graph is finished at once";
}

TEST_F(TransitPageTest, SubjectLineAndView) {
  StartGraph();
  EXPECT_EQ(ComposeTransitPage(state).subjectLine, "Per ROSSI MARIA Nato a MILANO il  9 / 5 / 1985 per l'anno 2024");
  EXPECT_EQ(state.job.programCode, 6);
  // Without this reset the call would compose the second page instead of starting the March view
  // at row 1.
  TransitGraph().transitRow = 0;
  TransitGraph().zoomView = 1;
  TransitGraph().zoomMonth = 3;
  const TransitPage march = ComposeTransitPage(state);
  EXPECT_EQ(march.subjectLine, "Per ROSSI MARIA Nato a MILANO il  9 / 5 / 1985 per marzo 2024");
  EXPECT_TRUE(march.monthView);
  EXPECT_EQ(march.period.dayCount, 31);
}

// Guards the fault of the page closing every file of the program, the report file on
// its channel included, which the listing of the next chart then missed.
TEST_F(TransitPageTest, ThePageLeavesTheReportFileOpen) {
  StartGraph();
  ComposeTransitPage(state);
  EXPECT_TRUE(state.files.IsOpen(kReportChannel));
  EXPECT_FALSE(state.files.IsOpen(kEphemerisChannel));
  EXPECT_FALSE(state.files.IsOpen(kJobChannel));
  EXPECT_FALSE(state.files.IsOpen(kTransitPreferenceChannel));
}

TEST_F(TransitPageTest, AYearTheEphemerisDoesNotReachEndsTheGraphWithAMessage) {
  // The file ends on 30 June, so 1 July is the first day the year view lacks.
  testing::WriteSyntheticEphemeris(DayNumberFromDate(30, 6, 2024));
  StartGraph();
  const TransitPage page = ComposeTransitPage(state);
  EXPECT_EQ(page.message, "Effemeridi non disponibili per il giorno 1/7/2024");
  EXPECT_TRUE(page.rows.empty());
  // The row number still goes to the end, so a loop that composes pages until 324, like the one
  // above, stops after a failure too.
  EXPECT_EQ(TransitGraph().transitRow, 324);
}

}  // namespace
}  // namespace zephon
