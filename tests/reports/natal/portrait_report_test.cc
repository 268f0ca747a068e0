/*
 * Checks which paragraphs the portrait report prints for a given chart, and in which order. Most
 * tests compose a report from SpreadChart, or from a small change to it, and look for marker lines
 * such as "venere.CHI 5". The others cover the short form, the seeding of the variants, missing
 * libraries and two complete golden reports. The fixture writes the long form's job record first,
 * so a test of the short form has to write its own before composing.
 */
#include "reports/natal/portrait_report.h"

#include <gtest/gtest.h>

#include "common/text_library.h"
#include "natal_fixture.h"

namespace zephon {
namespace {

using testing::EqualHouses;
using testing::Marked;
using testing::Moved;
using testing::Orbs;
using testing::ReportCase;
using testing::TestChart;

constexpr MenuProgram kLongForm = MenuProgram::ProgChisei;
constexpr MenuProgram kShortForm = MenuProgram::ProgChisei2;

// This Compose hides the base class's version, hence the qualified call; it fixes the writer and
// switches the orbs off unless a test passes its own.
class PortraitReportTest : public testing::ReportTest<testing::kPortraitLibraries, kLongForm> {
 protected:
  std::vector<std::string> Compose(const TestChart& chart, const Orbs& orbs = testing::OrbsOff()) {
    return NatalReportTest::Compose(WritePortraitReport, chart, orbs);
  }
};

// Adds the suffix to a library name: Chi("Leone", 1) gives "Leone.CHI 1".
constexpr testing::MarkedIn Chi{".CHI"};

TEST_F(PortraitReportTest, SectionsChosenByTheChart) {
  // The numbers expected here are an offset plus a sign or house number. The Moon in Cancer, sign
  // 4, gives SOLUSEG 12 + 4 = 16, and an Ascendant in Leo, sign 5, gives ASCENDEN 2 + 5 = 7. In
  // the case without houses all cusps are 100, so every house has zero width and holds no planet;
  // the sign paragraphs must still follow one another with nothing between them.
  const ReportCase cases[] = {
      {"Sun in Scorpio opens Scorpion", Moved(1, 220), {{Chi("Scorpion", 1)}}},
      {"Sun in Sagittarius opens Sagittar", Moved(1, 250), {{Chi("Sagittar", 1)}}},
      {"Sun in Capricorn opens Capricor", Moved(1, 280), {{Chi("Capricor", 1)}}},
      {"Sun in Aries opens Ariete", [](TestChart&, Orbs&) {}, {{Chi("Ariete", 1)}}},
      {"Ascendant in Leo",
       [](TestChart& c, Orbs&) { c.houses = EqualHouses(125); },
       {{"", "    LEI HA ASCENDENTE LEONE", Chi("ASCENDEN", 2), Chi("ASCENDEN", 7)}}},
      {"Moon in Cancer",
       Moved(2, 100),
       {{"inconscio - quando lei nacque si trovava in Cancro.", Chi("SOLUSEG", 16)}}},
      {"Mars in Gemini in the sixth house",
       [](TestChart& c, Orbs&) {
         // 75 is in Gemini, sign 3, so solcase 25 + 3 = 28. With cusps from 270 the sixth house
         // runs from 60 to 90 and holds Mars, so solcase 37 + 6 = 43.
         c.points[5] = 75;
         c.houses = EqualHouses(270);
       },
       {{Chi("solcase", 28), Chi("solcase", 43)}}},
      {"stelliums in houses 2 and 10 and in Leo",
       [](TestChart& c, Orbs&) {
         // Venus, Jupiter and Saturn fall in house 2 (35 to 65), and Uranus, Neptune and Pluto in
         // house 10 (275 to 305). The Sun, Moon, Mercury and Mars are in Leo, giving 12 + 5 = 17,
         // but are split between houses 4 and 5. The run is consecutive, so the three planets in
         // Taurus may print nothing between 10 and 17.
         c.points = {0, 121, 124, 130, 40, 140, 45, 50, 280, 285, 290, 320};
       },
       {{Chi("casegnfo", 2), Chi("casegnfo", 10), Chi("casegnfo", 17)}}},
      {"angle contacts in the order found, the conjunction's aspect too",
       [](TestChart& c, Orbs& orbs) {
         c.points[4] = 6;    // Venus on the Ascendant
         c.points[7] = 95;   // Saturn opposite the Midheaven
         // Orb 1 is the conjunction's and orb 9 the opposition's. Venus is 1 degree from the
         // Ascendant at 5, and Saturn exactly opposite the Midheaven at 275, so 3 degrees admits
         // both.
         orbs[1] = orbs[9] = 3;
       },
       {{Chi("cuspid", 4), Chi("cuspid", 37)}, {Chi("aspetti", 63)}}},
      // Fault guarded: a planet without a house selected the bare offset (solcase 12, 37).
      {"planets without a house get no house paragraph",
       [](TestChart& c, Orbs&) { c.houses.fill(100); },
       {{Chi("solcase", 25), Chi("solcase", 30), Chi("mercurio", 1), Chi("mercurio", 4), Chi("venere", 1),
         Chi("venere", 5)}},
       {Chi("solcase", 12), Chi("solcase", 37), Chi("mercurio", 13), Chi("venere", 13), Chi("giove", 12),
        Chi("giove", 24), Chi("giove", 36), Chi("giove", 48)}},
  };
  CheckCases(WritePortraitReport, cases);
}

TEST_F(PortraitReportTest, GreetsByTrimmedNameAndPrintsTheFixedLines) {
  const std::vector<std::string> lines = Compose(testing::SpreadChart());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Ecco, Mario Rossi,l'oroscopo che lei ha chiesto.");
  EXPECT_TRUE(testing::ContainsRun(lines, {Chi("SOLUSEG", 1), Chi("ASCENDEN", 1), "", "    LEI HA ASCENDENTE ARIETE"}));
  EXPECT_TRUE(testing::ContainsRun(lines, {Chi("ASCENDEN", 3), "",
                                           "    La  posizione della Luna al momento della sua nascita  e'  il",
                                           "terzo elemento chiave del suo oroscopo. Nel caso suo questa  Luna",
                                           "-  che governa la sua sensibilita' piu' profonda, il  suo  stesso",
                                           "inconscio - quando lei nacque si trovava in Toro.", Chi("SOLUSEG", 14)}));
}

TEST_F(PortraitReportTest, TheShortFormStopsAfterTheMoon) {
  WriteJob(kShortForm);
  const std::vector<std::string> lines = Compose(testing::SpreadChart());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), Chi("SOLUSEG", 14));
  // The fourteen are the greeting, the PRESENT1 variant, SOLUSEG 1, ASCENDEN 1, a blank line, the
  // Ascendant heading, ASCENDEN 2 and 3, a blank line, the four lines on the Moon and SOLUSEG 14.
  EXPECT_EQ(lines.size(), 14u);
  // The fixture never sets programCode, so a match shows that the report took it from the job
  // record.
  EXPECT_EQ(state.job.programCode, ProgramCode(kShortForm));
}

TEST_F(PortraitReportTest, WithoutAspectsOrContactsRandom4IsFollowedByFinale) {
  const std::vector<std::string> lines = Compose(testing::SpreadChart());
  // The paragraph number is a drawn variant, so only the file name is matched.
  const auto random4 = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("random4.CHI ");
  });
  ASSERT_NE(random4, lines.end());
  // Has to stop the test here, because the next line reads random4[1].
  ASSERT_NE(random4 + 1, lines.end());
  EXPECT_TRUE(random4[1].starts_with("finale.CHI ")) << random4[1];
  EXPECT_EQ(random4 + 2, lines.end());
  EXPECT_FALSE(testing::ContainsLine(lines, Chi("cuspid", 1)));
}

TEST_F(PortraitReportTest, EachPortraitSeedsItsVariantsFromTheClock) {
  const std::vector<std::string> first = Compose(testing::SpreadChart());
  const std::vector<std::string> second = Compose(testing::SpreadChart());
  // The generator lives in state and outlasts a report, so equal reports show that each one seeds
  // it anew.
  EXPECT_EQ(first, second);
  VariantGenerator expected;
  expected.SetClock([] { return 43210; });
  expected.SeedFromClock();
  // The opening is the first draw after seeding, among the 10 paragraphs of PRESENT1.CHI. The
  // clock value has to equal the one in ReportTest's set-up.
  EXPECT_EQ(first[1], Chi("PRESENT1", expected.ChooseVariant(10)));
}

TEST_F(PortraitReportTest, AMissingLibraryIsToldOnceAndTheReportGoesOn) {
  std::filesystem::remove("giove.CHI");
  std::filesystem::remove("intermez.CHI");
  const std::vector<std::string> names = {"intermez.CHI", "giove.CHI"};
  // Must come before Compose, since the session fails the test on a box it does not expect. One
  // message names both files.
  session->ExpectMessage(MissingLibraryMessage(names));
  const std::vector<std::string> lines = Compose(testing::SpreadChart());
  EXPECT_TRUE(lines.back().starts_with("finale.CHI ")) << lines.back();
  // The planet just before the missing giove.CHI is still complete: Venus at 110 is in Cancer, 1 +
  // 4 = 5, and in house 4, 13 + 4 = 17.
  EXPECT_TRUE(testing::ContainsRun(lines, {Chi("venere", 5), Chi("venere", 17)}));
  // A second report tells it again.
  session->ExpectMessage(MissingLibraryMessage(names));
  Compose(testing::SpreadChart());
}

TEST_F(PortraitReportTest, WholeReportOfAFixedChart) {
  testing::CompareWithGolden("portrait_13", Compose(testing::GoldenChart(), testing::OrdinaryOrbs()));
  WriteJob(kShortForm);
  testing::CompareWithGolden("portrait_14", Compose(testing::GoldenChart(), testing::OrdinaryOrbs()));
}

}  // namespace
}  // namespace zephon
