// The line-level rules of the chart listing: angle texts, aspects, cusps and houses.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_channels.h"
#include "engine/aspects_listing.h"
#include "engine/house_listing.h"
#include "engine/positions_listing.h"
#include "listing_lines.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::TempFolderTest;

// One call fills all four texts, so a row's value serves as longitude and as latitude. Seconds
// round to the nearest minute, and 60 minutes carry into the degrees: 5 59 50 becomes 6 0, padded
// with blanks, where uncarried texts are padded with zeros. The sign follows the value before the
// carry, so 59 59 45 stays in sign 2 as "30" and " 0". With k at 1 the degree and minute texts
// keep "05" and "60", while the latitude text still carries.
TEST(PositionsListing, AngleParts) {
  struct Row {
    const char* what;
    double value;
    int k;
    int sign;
    const char* degrees;
    const char* minutes;
    const char* latitude;
  } rows[] = {
      {"29 59 45 carries within the sign", 59 + 59.0 / 60 + 45.0 / 3600, 5, 2, "30", " 0", "+30  00"},
      {"5 59 50 carries to blank-6", 5 + 59.0 / 60 + 50.0 / 3600, 3, 1, " 6", " 0", "+06  00"},
      {"the Sun does not carry", 5 + 59.0 / 60 + 50.0 / 3600, 1, 1, "05", "60", "+06  00"},
      {"latitude -1 59 50", -(1 + 59.0 / 60 + 50.0 / 3600), 3, 1, " 2", " 0", "-02  00"},
      // Fault guarded: a latitude whose minutes round to 60 was listed "-00  60".
      {"latitude -0 59 50", -(59.0 / 60 + 50.0 / 3600), 3, 1, " 1", " 0", "-01  00"},
      {"latitude exactly 0", 0, 3, 1, "00", "00", "+00  00"},
      {"16 05 of Sagittarius", 256 + 5.0 / 60, 13, 9, "16", "05", "+16  05"},
      {"360.01 after the old-date correction", 360.01, 12, 1, "00", "01", "+00  01"},
      {"Pisces end", 359.5, 4, 12, "29", "30", "+29  30"},
  };
  for (const Row& r : rows) {
    const AngleParts p = FormatAngleParts(r.value, r.k);
    EXPECT_EQ(p.signNumber, r.sign) << r.what;
    EXPECT_EQ(p.degreeText, r.degrees) << r.what;
    EXPECT_EQ(p.minuteText, r.minutes) << r.what;
    EXPECT_EQ(p.latitudeText, r.latitude) << r.what;
  }
}

// Each slot starts with ten times its listing number, so a value found after the call names the
// slot it came from: 130 in slot 6 means that listing item 13 moved there. Slots 30 to 40 receive
// the first eleven items in their listing order.
TEST(PositionsListing, ReorderIntoAspectAndPlanetOrder) {
  ChartState chart;
  for (int k = 1; k <= 13; ++k) chart.chartPoints[k] = 10 * k;  // listing order
  ReorderChartPoints(chart);
  const double aspect_order[14] = {0, 10, 20, 30, 40, 50, 130, 120, 60, 70, 80, 110, 90, 100};
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(chart.chartPoints[k], aspect_order[k]) << "aspect slot " << k;
  const double planet_order[11] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(chart.chartPoints[30 + i], planet_order[i]) << "planet slot " << 30 + i;
}

TEST(AspectsListing, ClassificationOrderAndOrbs) {
  Preferences p;
  // Index 1 holds the orb of the conjunction, 8 that of the quincunx and 9 that of the opposition.
  // The results are numbered differently, with opposition 7 and quincunx 8, so an orb's index is
  // not simply the result plus one.
  p.aspectOrbs = {0, 8, 10, 10, 5, 7, 7, 2, 15, 6, 0, -1};
  struct Row {
    const char* what;
    double d;
    int i, j;
    int expected;  // -1: none
  } rows[] = {
      {"conjunction within 8", 2, 1, 2, 0},
      {"overlapping windows: the earlier row wins", 38, 1, 2, 1},
      {"opposition at 185 with orb 6", 185, 1, 2, 7},
      {"quincunx at 165 within 15", 165, 1, 2, 8},
      {"opposition with the Ascendant is none", 180, 1, 6, -1},
      {"trine with the Ascendant counts", 120, 1, 6, 5},
      {"nothing near 100", 100, 1, 2, -1},
  };
  // The edge of a window belongs to it: 165 is exactly 15 away from the quincunx at 150 and still
  // counts. Slot 6 is the Ascendant, which takes a trine but no opposition.
  for (const Row& r : rows) {
    const std::optional<int> a = ClassifyAspect(r.d, r.i, r.j, p);
    EXPECT_EQ(a.value_or(-1), r.expected) << r.what;
  }
  // The distance is exactly 0, so nothing but the orb can rule the conjunction out.
  p.aspectOrbs[1] = 0;
  EXPECT_FALSE(ClassifyAspect(0, 1, 2, p)) << "an orb of 0 switches the aspect off";
}

// A test writes through Output() first and calls Lines() afterwards, because Lines() closes both
// channels and ends the writing.
class ListingFile : public TempFolderTest {
 protected:
  // The base SetUp runs first, since both files are opened by bare name and later read from
  // folder().
  void SetUp() override {
    TempFolderTest::SetUp();
    files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    files.Open(kGrafoChannel, "grafo", platform::OpenMode::Output);
  }
  std::vector<std::string> Lines(const char* name) {
    files.CloseAll();
    return testing::SplitCrLfLines(testing::ReadBytes(folder() / name));
  }
  ChartOutput Output(bool listing = true, bool exchange = true) {
    return {OutputChannel(files, kReportChannel, listing), OutputChannel(files, kGrafoChannel, exchange)};
  }
  platform::FileChannels files;
};

// Distances from the Sun at 0: the Moon's 185 is below the fold and stays, Mercury's 358 becomes
// 2, and Mars' 200 becomes 160, ten from the quincunx. Two aspects share a line, so the third
// stands alone before the empty lines.
TEST_F(ListingFile, AspectsFoldAt190AndOddGroupsGetTwoEmptyLines) {
  ChartState chart;
  Preferences p;
  p.aspectOrbs = {0, 8, -1, -1, -1, -1, -1, -1, 15, 6, 0, -1};
  const double points[14] = {0, 0, 185, 358, 100, 200, 250, 260, 300, 310, 320, 330, 340, 350};
  for (int k = 1; k <= 13; ++k) chart.chartPoints[k] = points[k];
  ListAspects(Output().listing, chart, p);
  const std::vector<std::string> lines = Lines("LIST");
  testing::ExpectLinesFrom(lines, 0,
                           {"", "", "Aspetti", "", "Sole:", "",
                            "**Opposto    con Luna         185Gradi****Congiunto  con Mercurio     2  Gradi**",
                            "**Quinconce  con Marte        160Gradi**", "", "", "Luna:"});
}

TEST_F(ListingFile, UnknownTimeLeavesTheAnglesOut) {
  ChartState chart;
  chart.timeUnknown = 1;
  Preferences p;
  // With no orb above 0 no aspect can be listed, so the file holds headings only and its length
  // can be counted.
  p.aspectOrbs = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, -1};
  ListAspects(Output().listing, chart, p);
  const std::vector<std::string> lines = Lines("LIST");
  // Title block of four lines, then ten headings each with two empty lines.
  ASSERT_EQ(lines.size(), 4u + 10 * 3);
  for (std::size_t n = 4; n < lines.size(); n += 3) {
    EXPECT_NE(lines[n], "Ascendente:");
    EXPECT_NE(lines[n], "Medio Cielo:");
  }
}

// A cusp rounds up to the next whole degree, and a whole one stays. Sign and degree come from the
// rounded value: 154.02 gives 155, which is 5 degrees into sign 6, and 359.5 gives 360, which
// reads as 0 of sign 1.
TEST(HouseListing, CuspTexts) {
  struct Row {
    double cusp;
    double rounded;
    const char* degrees;
    int sign;
  } rows[] = {{154.02, 155, "05", 6}, {359.5, 360, "00", 1}, {360, 360, "00", 1}, {0, 0, "00", 1}, {120.25, 121, "01", 5}};
  for (const Row& r : rows) {
    const CuspText t = MakeCuspText(r.cusp);
    EXPECT_EQ(t.rounded, r.rounded) << r.cusp;
    EXPECT_EQ(t.degreeText, r.degrees) << r.cusp;
    EXPECT_EQ(t.signNumber, r.sign) << r.cusp;
  }
}

TEST_F(ListingFile, HouseCuspsOfTheWorkedExample) {
  ChartState chart;
  chart.chartPoints[6] = 205.39;  // Ascendant, stage 2
  chart.chartPoints[7] = 300.25;  // Midheaven
  ListHouseCusps(Output(), chart, {154.6201, 183.0286, 234.0227, 266.2204});
  // Slot 1 is the tenth house and slot 4 the first. These two keep their fractions, and the others
  // are rounded up. Slots 7 to 12 lie opposite slots 1 to 6: 300.25 + 180 - 360 = 120.25, rounded
  // to 121.
  const double expected[13] = {0, 300.25, 155, 184, 205.39, 235, 267, 121, 335, 4, 26, 55, 87};
  for (int s = 1; s <= 12; ++s) EXPECT_EQ(chart.houseCusps[s], expected[s]) << "slot " << s;
  const std::vector<std::string> lines = Lines("LIST");
  ASSERT_EQ(lines.size(), 8u);
  testing::ExpectLinesFrom(lines, 0,
                           {"", "Domificazione Placidus:", "",
                            "11 ^ Casa:05 Gradi in Vergine     ****     12 ^ Casa:04 Gradi in Bilancia    ",
                            "2  ^ Casa:25 Gradi in Scorpione   ****     3  ^ Casa:27 Gradi in Sagittario  ",
                            "4  ^ Casa:01 Gradi in Leone       ****     5  ^ Casa:05 Gradi in Pesci       "});
  // The exchange file gets the cusps as computed, not the rounded ones of the listing.
  const std::vector<std::string> grafo = Lines("grafo");
  ASSERT_EQ(grafo.size(), 4u);
  EXPECT_EQ(grafo[0], " 154.6201");
  EXPECT_EQ(grafo[3], " 266.2204");
}

// Fault guarded: beyond the polar circles the heading said "Domificazione Placidus" over
// the Porphyry cusps. The heading names the system; the line under the cusps says why.
TEST_F(ListingFile, PorphyryCuspsAreListedUnderTheirOwnName) {
  ChartState chart;
  chart.chartPoints[6] = 205.39;  // Ascendant, stage 2
  chart.chartPoints[7] = 300.25;  // Midheaven
  // The Midheaven is passed before the Ascendant, the reverse of their slot order.
  ListHouseCusps(Output(), chart, ComputePorphyryCusps(300.25, 205.39));
  const std::vector<std::string> lines = Lines("LIST");
  ASSERT_EQ(lines.size(), 9u);
  testing::ExpectLinesFrom(lines, 0, {"", "Domificazione Porfirio:", ""});
  // rfind with position 0 matches only at the start of the line.
  EXPECT_EQ(lines[3].rfind("11 ^ Casa:", 0), 0u) << lines[3];
  EXPECT_EQ(lines[8], "Case di Placido non calcolabili a questa latitudine: case di Porfirio");
}

TEST(HouseListing, HouseOfABody) {
  ChartState chart;
  // Slots 13 to 15 repeat slots 1 to 3. A body exactly on a cusp belongs to the house that opens
  // there, so 10 is in house 1, and 360.5 falls in house 12, which runs from 330 over 0 to 10.
  const double cusps[16] = {0, 270, 300, 330, 10, 40, 70, 90, 120, 150, 190, 220, 250, 270, 300, 330};
  for (int s = 0; s < 16; ++s) chart.houseCusps[s] = cusps[s];
  struct Row {
    double x;
    int house;
  } rows[] = {{9.5, 12}, {10, 1}, {69.5, 2}, {70.5, 3}, {360.5, 12}, {335, 12}, {275, 10}};
  for (const Row& r : rows) EXPECT_EQ(HouseOf(r.x, chart), r.house) << r.x;
  chart.houseCusps[7] = chart.houseCusps[8] = 100;  // a house rounded to zero width takes what reaches it
  // The body at 200 lies between slot 10 at 190 and slot 11 at 220, yet the empty fourth house
  // claims it.
  EXPECT_EQ(HouseOf(200, chart), 4);
}

}  // namespace
}  // namespace zephon
