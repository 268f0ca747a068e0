/*
 * Checks the arithmetic behind the transit graph without files or a window. A row number is
 * decoded into transiting body, natal point and aspect family; the two sets of orbs are merged
 * into one for a body; and the view settings become a start day and a length. The last two tests
 * cover the state kept by the graph: where the page on show began, and its own copy of the natal
 * points.
 */
#include "transits/transit_rows.h"

#include <gtest/gtest.h>

#include "common/julian_day.h"

namespace zephon {
namespace {

TEST(DecodeTransitRow, RowsRunByBodyThenNatalPointThenFamily) {
  struct Case {
    int k;
    int body, natal;
    AspectFamily family;
    const char* caption;
  };
  using F = AspectFamily;
  // The row number is 36 * body slot + 3 * (natal - 1) + family, with families counted 1 to 3 and
  // slots from 0 for the Sun, then Mercury 1 to Pluto 8. Row 57 is 36 + 3 * 6 + 3: Mercury, natal
  // point 7, hard aspects. A change in this order would shift every row after it.
  const Case cases[] = {
      {1, 1, 1, F::Conjunction, "SOLE      Congiunto a    SOLE"},
      {2, 1, 1, F::Soft, "SOLE      in Asp.++ a    SOLE"},
      {3, 1, 1, F::Hard, "SOLE      in Asp.-- a    SOLE"},
      {4, 1, 2, F::Conjunction, "SOLE      Congiunto a    LUNA"},
      {36, 1, 12, F::Hard, "SOLE      in Asp.-- a    PLUTONE"},
      {37, 3, 1, F::Conjunction, "MERCURIO  Congiunto a    SOLE"},
      {54, 3, 6, F::Hard, "MERCURIO  in Asp.-- a    ASCENDEN."},
      {57, 3, 7, F::Hard, "MERCURIO  in Asp.-- a    MEDIOC."},
      {145, 6, 1, F::Conjunction, "GIOVE     Congiunto a    SOLE"},
      {181, 7, 1, F::Conjunction, "SATURNO   Congiunto a    SOLE"},
      {324, 10, 12, F::Hard, "PLUTONE   in Asp.-- a    PLUTONE"},
  };
  for (const Case& c : cases) {
    const TransitRow row = DecodeTransitRow(c.k);
    EXPECT_EQ(row.transitPlanet, c.body) << c.k;
    EXPECT_EQ(row.natalIndex, c.natal) << c.k;
    EXPECT_EQ(row.aspectFamily, c.family) << c.k;
    EXPECT_EQ(TransitRowCaption(row), c.caption) << c.k;
  }
  // The body's name is padded to 10 characters and the middle part takes 15, so the natal names
  // line up; the last name, here 4 characters, is not padded.
  EXPECT_EQ(TransitRowCaption(DecodeTransitRow(1)).size(), 29u);
}

TEST(ComputeEffectiveOrbs, TheSmallerOfAspectAndBodyAndAnAspectOffStaysOff) {
  TransitOrbs orbs;
  // Entry 0 is unused in both lists, since aspects and bodies are numbered from 1. Aspect 2 is
  // switched off.
  orbs.transitAspectOrbs = {0, 5, -1, 8, 2, 3, 3, 1, 1, 3};
  orbs.transitPlanetOrbs = {0, 2, -1, 0, 10, 4, 3, 3, 3, 3, 3};
  const EffectiveOrbs mercury = ComputeEffectiveOrbs(orbs, 3);
  EXPECT_EQ(mercury, (EffectiveOrbs{0, 0, -1, 0, 0, 0, 0, 0, 0, 0})) << "a body orb of 0 keeps the rows, without ticks";
  const EffectiveOrbs sun = ComputeEffectiveOrbs(orbs, 1);
  // With a body orb of 2, the aspect orbs 5, 8 and 3 come down to 2, the two of 1 stay, and the -1
  // is kept.
  EXPECT_EQ(sun, (EffectiveOrbs{0, 2, -1, 2, 2, 2, 2, 1, 1, 2}));
  const EffectiveOrbs venus = ComputeEffectiveOrbs(orbs, 4);
  EXPECT_EQ(venus, (EffectiveOrbs{0, 5, -1, 8, 2, 3, 3, 1, 1, 3}));
}

TEST(TransitPeriod, YearsAndMonthsWithTheirLengths) {
  // Entry m counts the days up to the end of month m, so a month's length is a difference of
  // neighbours: February in a leap year has 60 - 31 = 29 days.
  const TransitMonthTable ordinary = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
  const TransitMonthTable leap = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
  EXPECT_EQ(MakeTransitMonthTable(1900), ordinary) << "1900 is not a leap year";
  // A century year is a leap year when 400 divides it: 2000 is, 1900 is not.
  EXPECT_EQ(MakeTransitMonthTable(2000), leap);
  EXPECT_EQ(MakeTransitMonthTable(2024), leap);
  EXPECT_EQ(MakeTransitMonthTable(2023), ordinary);

  struct Case {
    int zoomView, zoomMonth, year;
    CalendarDate start;
    int days;
  };
  const Case cases[] = {
      {0, 0, 1900, {1, 1, 1900}, 365}, {0, 1, 2000, {1, 1, 2000}, 366}, {0, 1, 2024, {1, 1, 2024}, 366},
      {1, 1, 2024, {1, 1, 2024}, 31},  {1, 2, 2024, {1, 2, 2024}, 29},  {1, 2, 2023, {1, 2, 2023}, 28},
      {1, 2, 1900, {1, 2, 1900}, 28},  {1, 3, 2024, {1, 3, 2024}, 31},  {1, 4, 2024, {1, 4, 2024}, 30},
      {1, 5, 2024, {1, 5, 2024}, 31},  {1, 6, 2024, {1, 6, 2024}, 30},  {1, 7, 2024, {1, 7, 2024}, 31},
      {1, 8, 2024, {1, 8, 2024}, 31},  {1, 9, 2024, {1, 9, 2024}, 30},  {1, 10, 2024, {1, 10, 2024}, 31},
      {1, 11, 2024, {1, 11, 2024}, 30}, {1, 12, 2024, {1, 12, 2024}, 31},
  };
  for (const Case& c : cases) {
    TransitGraphState graph;
    graph.zoomView = c.zoomView;
    graph.zoomMonth = c.zoomMonth;
    graph.workYear = c.year;
    // This call also writes to the graph: a month of 0 comes back as 1, as checked below.
    const TransitPeriod period = ComputeTransitPeriod(graph);
    EXPECT_EQ(period.startDay, DayNumberFromDate(c.start.day, c.start.month, c.start.year)) << c.zoomMonth << " " << c.year;
    EXPECT_EQ(period.dayCount, c.days) << c.zoomMonth << " " << c.year;
    EXPECT_EQ(graph.zoomMonth, c.zoomMonth == 0 ? 1 : c.zoomMonth) << "a zoomMonth of 0 is stored back as 1";
  }
}

TEST(BeginTransitPage, RemembersWhereAndHowThePageOnShowBegan) {
  TransitGraphState graph;
  graph.transitRow = 18;
  graph.zoomView = 1;
  graph.zoomMonth = 5;
  graph.workYear = 2009;
  BeginTransitPage(graph);
  // The row number is the last row already passed, so 18 here means a page that begins with row
  // 19.
  EXPECT_EQ(graph.pageStartRow, 18);
  EXPECT_EQ(graph.lastPageZoom, 1);
  EXPECT_EQ(graph.lastPageMonth, 5);
  EXPECT_EQ(graph.lastPageYear, 2009);
}

// Guards the fault of the graph moving Neptune and Pluto over the node in the chart
// itself, which every later reader of the chart then found changed.
TEST(DropNatalNode, ActsOnTheGraphsOwnCopyNotOnTheChart) {
  ChartState chart;
  // Each point gets a longitude of its own, 10 times its index, so a moved value tells where it
  // came from.
  for (int p = 1; p <= 13; ++p) chart.chartPoints[static_cast<std::size_t>(p)] = 10.0 * p;
  TransitGraphState graph;
  TakeNatalPoints(graph, chart);
  DropNatalNode(graph);
  EXPECT_EQ(graph.natalPoints[10], 100);
  // The node was point 11. Neptune moves from 12 to 11 and Pluto from 13 to 12, which gives the 12
  // natal points the rows count on; point 10 stays in place.
  EXPECT_EQ(graph.natalPoints[11], 120) << "Neptune";
  EXPECT_EQ(graph.natalPoints[12], 130) << "Pluto";
  EXPECT_EQ(chart.Longitude(AspectPoint::Node), 110);
  EXPECT_EQ(chart.Longitude(AspectPoint::Neptune), 120);
}

}  // namespace
}  // namespace zephon
