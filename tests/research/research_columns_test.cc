// The point, separation and house columns of a research row over charts set by hand.
#include <cmath>

#include <gtest/gtest.h>

#include "common/file_channels.h"
#include "engine/house_listing.h"
#include "platform/files.h"
#include "research/aspect_columns.h"
#include "research/house_columns.h"
#include "research/point_columns.h"
#include "temp_folder.h"

namespace zephon {
namespace {

// The name must be a real column, since the lookup is dereferenced unchecked. An unset column
// gives a marker text, so a comparison fails readably; a column that holds a number makes std::get
// throw.
std::string Text(const ResearchRow& row, std::string_view column) {
  const int index = *FindResearchColumn(column);
  if (!row.IsSet(index)) return "(non impostata)";
  return std::get<std::string>(row.Value(index));
}

// There is no marker for an unset column here, so use it only for columns the call under test
// fills with whole numbers.
long long Whole(const ResearchRow& row, std::string_view column) {
  return std::get<long long>(row.Value(*FindResearchColumn(column)));
}

// A listing has two results to look at: the lines it prints, which go through kReportChannel into
// "tmp", and the columns it sets in a row. The charts are filled slot by slot, so every expected
// number can be worked out by hand.
class ResearchColumnsTest : public testing::TempFolderTest {
 protected:
  // The base class goes first here and last in TearDown, so "tmp" is opened and closed while the
  // temporary folder is in place.
  void SetUp() override {
    TempFolderTest::SetUp();
    files.Open(kReportChannel, "tmp", platform::OpenMode::Output);
  }
  void TearDown() override {
    files.CloseAll();
    TempFolderTest::TearDown();
  }
  std::vector<std::string> ListingLines() {
    // Closing puts the buffered text on disk before it is read back; a test that lists again
    // afterwards has to reopen "tmp".
    files.Close(kReportChannel);
    std::vector<std::string> lines;
    const std::string text = testing::ReadBytes("tmp");
    // Each line, the last included, has to end in CRLF, as the step to the next one counts on
    // finding it. Two line ends in a row give an empty string, which the aspect test counts.
    for (std::size_t p = 0; p < text.size(); p = text.find("\r\n", p) + 2)
      lines.push_back(text.substr(p, text.find("\r\n", p) - p));
    return lines;
  }
  OutputChannel Listing(bool on = true) { return OutputChannel(files, kReportChannel, on); }
  // The fixture does not open kGrafoChannel, so that half is switched off.
  ChartOutput Output() { return {Listing(), OutputChannel(files, kGrafoChannel, false)}; }

  platform::FileChannels files;
  ChartState chart;
  ResearchRow row;
};

using namespace chart_points;
using L = ListingPoint;

// Stage 1: the listing order.
TEST_F(ResearchColumnsTest, PointTextsAndPositions) {
  auto& p = chart.chartPoints;
  // Points 1 to 12 sit 1.5 degrees into successive signs (1.5, 31.5, 61.5 and so on), so a value
  // taken from the wrong slot shows the wrong sign. The lines below move single points to their
  // edge cases.
  for (int k = 1; k <= 12; ++k) p[LongitudeSlot(ListingPointAt(k))] = 30.0 * (k - 1) + 1.5;
  p[LongitudeSlot(L::Ascendant)] = 331.5;
  p[LongitudeSlot(L::Sun)] = 15 + 7 / 60.0 + 23 / 3600.0;  // minutes and seconds from their own slots
  p[kSunArcMinutes] = 7;
  p[kSunArcSeconds] = 23;
  // 29.999 degrees into Pesci leaves 59.94 minutes, which round to 60: the text says 30 gradi 0'
  // in Pesci, not 0 gradi in Ariete.
  p[LongitudeSlot(L::Mars)] = 359.999;  // 60 minutes carried into the degrees, the sign kept
  p[MotionSlot(L::Jupiter)] = -0.1;
  p[LongitudeSlot(L::Uranus)] = 0;
  // The Moon's longitude stays 31.5, which alone would print 30'; the expected 5' 17'' shows that
  // these slots are used.
  p[kMoonArcMinutes] = 5;
  p[kMoonArcSeconds] = 17;
  ListPointsToResearchRow(chart, false, Listing(), row);
  EXPECT_EQ(Text(row, "SOLE"), "15 gradi  7' 23''  in Ariete      " + std::string(18, ' '));
  EXPECT_EQ(std::get<double>(row.Value(*FindResearchColumn("SOLE_POS"))), p[LongitudeSlot(L::Sun)])
      << "the longitude unrounded";
  EXPECT_EQ(Text(row, "LUNA"), "01 gradi  5' 17''  in Toro        " + std::string(12, ' ') + "+00  00");
  EXPECT_EQ(Text(row, "MARTE"), "30 gradi  0'   " + std::string(3, ' ') + " in Pesci       " + std::string(12, ' ') +
                                   "+00  00");
  // The motion mark takes the 12 characters from 34, blank for a point that is not retrograde; the
  // latitude starts at 46.
  EXPECT_EQ(Text(row, "GIOVE").substr(34, 12), "(Retrogrado)");
  EXPECT_EQ(Text(row, "URANO").substr(0, 34), "00 gradi 00'   " + std::string(3, ' ') + " in Ariete      ");
  EXPECT_EQ(Text(row, "ASCENDENTE"), "01 gradi 30'   " + std::string(3, ' ') + " in Pesci       " + std::string(18, ' '));
  // The house columns are filled by ListBodiesInHousesToResearchRow, so this stage must leave them
  // unset.
  EXPECT_FALSE(row.IsSet(*FindResearchColumn("SOLE_CASA")));
  const std::vector<std::string> lines = ListingLines();
  ASSERT_EQ(lines.size(), 13u) << "the node has its line too";
  EXPECT_EQ(lines[0], Text(row, "SOLE")) << "the printed line has no label";
  EXPECT_EQ(lines[12], Text(row, "ASCENDENTE"));
  // 331.5 is 1.5 degrees into its sign, kept as degrees.minutes: 1 deg 30' is 1.30.
  EXPECT_EQ(chart.ascInSign, 1.30);
}

TEST_F(ResearchColumnsTest, WithheldLatitudesAfter2000) {
  chart.chartPoints[LongitudeSlot(L::Moon)] = 100.25;
  chart.chartPoints[LongitudeSlot(L::Mercury)] = 200.5;
  // With true as second argument the Moon's minutes come from its longitude, 100.25 - 90 = 10 deg
  // 15', and Mercury's latitude is left blank.
  ListPointsToResearchRow(chart, true, Listing(false), row);
  EXPECT_EQ(Text(row, "LUNA"), "10 gradi 15'    in Cancro      " + std::string(12, ' ') + "+00  00")
      << "no seconds, the minutes rounded, the latitude kept";
  EXPECT_EQ(Text(row, "MERCURIO").substr(46), std::string(6, ' '));
}

// Stage 2: the aspect order.
TEST_F(ResearchColumnsTest, SeparationsCutThenFoldedAndNeverShortened) {
  // Cutting before folding changes results: 350.5 and 0.2 differ by 350.3, cut to 350 and folded
  // to 10, where folding first would give 9.7 and so "09". The fold starts above 190: 191.2 is cut
  // to 191 and becomes 360 - 191 = 169.
  const struct {
    double a, b;
    const char* text;
  } rows[] = {
      {10, 10, "00"}, {10, 15.9, "05"}, {10.0, 133.9, "123"},  // three digits: "23" lost the hundreds
      {0, 190.7, "190"},                                      // cut to 190, not folded
      {0, 191.2, "169"}, {350.5, 0.2, "10"},                  // cut to 350 before the fold
  };
  for (const auto& r : rows) {
    chart.chartPoints[LongitudeSlot(AspectPoint::Sun)] = r.a;
    chart.chartPoints[LongitudeSlot(AspectPoint::Moon)] = r.b;
    ListAspectsToResearchRow(chart, Listing(false), row);
    EXPECT_EQ(Text(row, "SOLE_LUNA"), r.text) << r.a << " and " << r.b;
  }
  EXPECT_EQ(SeparationText(5), "05");
}

TEST_F(ResearchColumnsTest, PairsWalkedWithAndWithoutTheBirthTime) {
  for (int k = 1; k <= kAspectPointCount; ++k) chart.chartPoints[LongitudeSlot(AspectPointAt(k))] = 10.0 * k;
  ListAspectsToResearchRow(chart, Listing(), row);
  int set = 0;
  for (int c = 0; c < kResearchColumnCount; ++c) set += row.IsSet(c);
  // Twelve points without the node make 12 * 11 / 2 = 66 pairs.
  EXPECT_EQ(set, 66) << "every pair but the node's, whatever the orbs";
  EXPECT_EQ(Text(row, "ASCE_MEDIO"), "10");
  EXPECT_EQ(Text(row, "NETT_PLUTO"), "10");
  EXPECT_EQ(AspectColumn(10, 11), -1) << "the node has no column";
  EXPECT_EQ(ListingLines(), std::vector<std::string>(29, "")) << "only the empty lines of the aspect section";

  // A fresh row is needed because the first one still has its 66 columns set.
  ResearchRow without_time;
  chart.timeUnknown = 1;
  // ListingLines closed the channel; opening for output starts "tmp" empty, so the 24 lines
  // counted below come from this call alone.
  files.Open(kReportChannel, "tmp", platform::OpenMode::Output);
  ListAspectsToResearchRow(chart, Listing(), without_time);
  // These are the pairs with an angle, 11 with the Ascendant and 10 more with the Midheaven.
  // Without them 66 - 21 = 45 remain, the pairs among ten bodies.
  const char* unset[] = {"SOLE_ASCEN", "LUNA_ASCEN", "MERC_ASCEN", "VENE_ASCEN", "MART_ASCEN", "SOLE_MEDIO",
                         "LUNA_MEDIO", "MERC_MEDIO", "VENE_MEDIO", "MART_MEDIO", "ASCE_MEDIO", "ASCE_GIOVE",
                         "ASCE_SATUR", "ASCE_URANO", "ASCE_NETTU", "ASCE_PLUTO", "MEDI_GIOVE", "MEDI_SATUR",
                         "MEDI_URANO", "MEDI_NETTU", "MEDI_PLUTO"};
  for (const char* column : unset) EXPECT_FALSE(without_time.IsSet(*FindResearchColumn(column))) << column;
  int set_without_time = 0;
  for (int c = 0; c < kResearchColumnCount; ++c) set_without_time += without_time.IsSet(c);
  EXPECT_EQ(set_without_time, 45);
  EXPECT_EQ(ListingLines(), std::vector<std::string>(24, ""));
}

TEST_F(ResearchColumnsTest, CuspColumnsAreCutWhileTheHousesUseTheCuspsRoundedUp) {
  // The columns keep the whole part of a cusp, and the opposite house lies 180 degrees on: 200.7
  // gives 200 for CASA10, and 380.7 - 360 = 20.7 gives 20 for CASA04.
  const struct {
    double midheaven, ascendant, eleventh;
    long long casa10, casa04, casa11, casa05;
  } rows[] = {
      {180.4, 270.2, 200.5, 180, 360, 200, 20},  // the opposite of 180.4 is 360, not 0
      {200.7, 290.0, 45.3, 200, 20, 45, 225},
  };
  for (const auto& r : rows) {
    chart.chartPoints[LongitudeSlot(AspectPoint::Midheaven)] = r.midheaven;
    chart.chartPoints[LongitudeSlot(AspectPoint::Ascendant)] = r.ascendant;
    // The 11th and 12th cusps come first, then the two that follow the Ascendant.
    const IntermediateCusps cusps{r.eleventh, r.eleventh + 20, r.ascendant + 30, r.ascendant + 60};
    ResearchRow houses;
    ListHouseCuspsToResearchRow(Output(), chart, cusps, houses);
    EXPECT_EQ(Whole(houses, "CASA10"), r.casa10);
    EXPECT_EQ(Whole(houses, "CASA04"), r.casa04);
    EXPECT_EQ(Whole(houses, "CASA11"), r.casa11);
    EXPECT_EQ(Whole(houses, "CASA05"), r.casa05);
    EXPECT_EQ(Whole(houses, "CASA01"), static_cast<long long>(r.ascendant));
    EXPECT_EQ(chart.houseCusps[2], std::ceil(r.eleventh)) << "rounded up for the houses";
  }
  // Slots 4 to 15 hold houses 1 to 12, so slot 8 is the 5th. The last row's 45.3 went up to 46,
  // and 46 + 180 = 226, while the column says 225.
  EXPECT_EQ(chart.houseCusps[8], 226) << "the 5th house from the rounded 11th cusp";
  const std::vector<std::string> lines = ListingLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "Domificazione Placidus:");
}

TEST_F(ResearchColumnsTest, HouseOfEachBody) {
  // Cusps of houses 1 .. 12 at 4 .. 15, the 1st at 95.3; house 12 from 350 across 0 to 20.
  auto& c = chart.houseCusps;
  // The tenth value, 350, and the eleventh, 20, make house 10 the one that crosses 0 degrees,
  // where a plain test between two cusps would find nothing.
  const double cusps[] = {95.3, 130, 160, 190, 220, 250, 275.3, 310, 340, 350, 20, 60};
  for (int h = 0; h < 12; ++h) c[static_cast<std::size_t>(4 + h)] = cusps[h];  // 4 .. 15 hold houses 1 .. 12
  // Slots 1 to 3 repeat houses 10 to 12, matching slots 13 to 15.
  c[1] = cusps[9];
  c[2] = cusps[10];
  c[3] = cusps[11];
  // The correction is added to the longitude before the house is sought: 95.0 falls short of the
  // cusp at 95.3 and is in house 12, 96.0 is past it and in house 1. 359.5 + 1 goes beyond 360 and
  // still belongs to house 10.
  const struct {
    double longitude, correction;
    const char* house;
  } rows[] = {
      {95.0, 0, "12"},  {95.0, 1, "01"}, {355, 0, "10"}, {10, 0, "10"}, {25, 0, "11"}, {359.5, 1, "10"},
  };
  for (const auto& r : rows) {
    Preferences preferences;
    preferences.aspectOrbs[10] = r.correction;
    // At 100 the other points are in house 1, from 95.3 to 130, with either correction, so
    // PLUT_CASA stays "01" whatever the Sun does.
    for (int k = 1; k <= kAspectPointCount; ++k) chart.chartPoints[LongitudeSlot(AspectPointAt(k))] = 100;
    chart.chartPoints[LongitudeSlot(AspectPoint::Sun)] = r.longitude;
    ResearchRow bodies;
    ListBodiesInHousesToResearchRow(Listing(false), chart, preferences, bodies);
    EXPECT_EQ(Text(bodies, "SOLE_CASA"), r.house) << r.longitude << " + " << r.correction;
    EXPECT_EQ(Text(bodies, "PLUT_CASA"), "01");
  }
  EXPECT_EQ(chart.houseCusps[13], cusps[9]) << "13 .. 15 copy 1 .. 3";
}

}  // namespace
}  // namespace zephon
