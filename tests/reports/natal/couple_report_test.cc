/*
 * Drives the couple report from its input files to its printed lines. A test puts two charts in
 * "grafo", orbs and weights in "PREFEREN.cop" and the partners' names in "fileci", then runs
 * WriteCoupleReport and reads back the report file. Longitudes are picked so that few pairs fall
 * within an orb, which lets a test name the exact table rows, library paragraphs and score it
 * expects. Later tests feed missing or short files, and the last one sends two couples through the
 * dispatcher to show that nothing carries over from one to the next.
 */
#include "reports/natal/couple_report.h"

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/couple_preference_record.h"
#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/text_library.h"
#include "natal_fixture.h"
#include "shell/default_services.h"
#include "shell/dispatch_job.h"
#include "shell/report_viewer.h"

namespace zephon {
namespace {

using testing::ContainsLine;
using testing::ContainsRun;
using testing::Marked;
using P = AspectPoint;

// Builds the marked line of a numbered paragraph in a ".cop" library, so the tests can check which
// paragraph was printed without quoting its prose.
constexpr testing::MarkedIn Cop{".cop"};

// Starting with the points in one place keeps a test's background to a single separation. Charts
// at 0 and 200 are 200 apart, folded to 160, which no default orb reaches.
CoupleChart AllAt(double longitude_deg) {
  CoupleChart chart;
  chart.fill(longitude_deg);
  return chart;
}

// The chart is taken by value, so a shared one such as kAnna can be varied without being changed.
// A point listed twice keeps its last longitude.
CoupleChart With(CoupleChart chart, std::initializer_list<std::pair<AspectPoint, double>> points) {
  for (const auto& [point, longitude] : points) chart[static_cast<std::size_t>(PositionOf(point))] = longitude;
  return chart;
}

// The block the engine writes for a natal chart: head, longitudes in listing order, cusps.
std::string GrafoBlock(const CoupleChart& chart) {
  // Two numberings meet here: the chart is indexed from 1 by PositionOf, while this array starts
  // at 0 and follows the order of the file. Dropping the -1 would shift the longitudes by one
  // line.
  std::array<double, kAspectPointCount> in_file{};
  for (int position = 1; position <= kAspectPointCount; ++position)
    in_file[static_cast<std::size_t>(PositionOf(ListingPointOf(AspectPointAt(position))) - 1)] =
        chart[static_cast<std::size_t>(position)];
  // Five head lines, 13 longitudes and 4 cusps make 22 lines a chart. The report finds the second
  // chart by this length, so a block with a line too many or too few would spoil what follows it.
  std::string text = " 0 \r\n 0 \r\n 0 \r\n\r\n\r\n";
  for (double longitude : in_file) text += NumberText(longitude) + "\r\n";
  for (int cusp = 0; cusp < 4; ++cusp) text += " 100\r\n";
  return text;
}

// Every orb off and every weight 0, then what a case sets.
CouplePreferenceRecord Quiet(std::initializer_list<std::pair<int, double>> values = {}) {
  // The first nine values are orbs and the rest weights. An orb of -1 matches nothing, because no
  // distance from an exact aspect is below 0; an orb of 0 would still match an exact one.
  CouplePreferenceRecord record;
  for (int i = 0; i < kCouplePreferenceValueCount; ++i) record.values[static_cast<std::size_t>(i)] = i < 9 ? -1 : 0;
  // Values are numbered from 1 here: {4, 2} sets values[3], the sextile's orb, to 2 degrees, so
  // separations of 58 to 62 count.
  for (const auto& [value, setting] : values) record.values[static_cast<std::size_t>(value - 1)] = setting;
  return record;
}

// The file holds two records and the one under test goes second, after a default one. A test that
// wants a cut second record has to write the bytes itself.
void WritePreferences(const CouplePreferenceRecord& record) {
  testing::WriteBytes("PREFEREN.cop", EncodeCouplePreferenceRecord(CouplePreferenceRecord{}) +
                                          EncodeCouplePreferenceRecord(record));
}

// A job of two records, the pair's partners, at records `first_record` and the next.
std::string PairRecords(MenuProgram program, std::string_view first, std::string_view second) {
  std::string job;
  for (std::string_view name : {first, second}) {
    // The record starts as blanks at its full length, so the fields not set here stay blank and
    // the next partner's record begins at the right offset.
    std::string record(kChartRecordLength, ' ');
    // The code is written with a blank before it, in the place of a sign.
    SetField(record, chart_record::kProgramCode, " " + std::to_string(ProgramCode(program)));
    SetField(record, chart_record::kName, name);
    job += record;
  }
  return job;
}

// Gives each test a working set of inputs: the couple libraries, default preferences and a job of
// two named partners. A test then overwrites or removes just the file it is about.
class CoupleReportTest : public testing::NatalReportTest {
 protected:
  // The base set-up runs first, and the files are written on top of what it prepares.
  void SetUp() override {
    NatalReportTest::SetUp();
    testing::WriteLibraries(testing::kCoupleLibraries);
    WritePreferences(CouplePreferenceRecord{});
    SetProgram(MenuProgram::ProgCoppia);
  }
  // Mario's name carries trailing blanks on purpose: the report has to drop them, as in "Anna
  // Bianchi/Mario Rossi".
  void SetProgram(MenuProgram program) {
    testing::WriteBytes("fileci", PairRecords(program, "Anna Bianchi", "Mario Rossi   "));
    // The report is written once the second partner's record has been reached, so the job must
    // stand at record 2 for the pair to be records 1 and 2.
    state.job.currentRecord = 2;
  }
  // Runs one report and returns the lines of the file. The preferences are left as they are on
  // disk, which lets a test put its own "PREFEREN.cop" there beforehand.
  std::vector<std::string> Compose(const CoupleChart& first, const CoupleChart& second) {
    testing::WriteBytes("grafo", GrafoBlock(first) + GrafoBlock(second));
    OpenReportFile(state.files);
    // Stands for the chart listings printed earlier in the same file. The report has to add its
    // lines after this one and leave it in place.
    state.files.PrintLine(kReportChannel, "listing");
    WriteCoupleReport(state);
    return ReportLines();
  }
  // Stores the preferences first, since the report reads them from disk when it runs.
  std::vector<std::string> Compose(const CoupleChart& first, const CoupleChart& second,
                                   const CouplePreferenceRecord& preferences) {
    WritePreferences(preferences);
    return Compose(first, second);
  }
  // The lines after the point heading "Sole:" and its empty line, up to the next point.
  static std::vector<std::string> TableRows(const std::vector<std::string>& lines, std::string_view point) {
    // The search stops at the first line that equals the name and a colon, so "   SOLE in Leone"
    // further down cannot be taken for the table's "Sole:".
    auto at = std::find(lines.begin(), lines.end(), std::string(point) + ":");
    std::vector<std::string> rows;
    if (at == lines.end()) return rows;
    // Skips the heading and the empty line under it, then gathers rows up to the next empty line.
    // A point without aspects gives an empty vector, as does a heading that is not found.
    for (at += 2; at != lines.end() && !at->empty(); ++at) rows.push_back(*at);
    return rows;
  }
};

// The degrees are left-aligned in three places with "gradi" straight after: 5 is followed by two
// blanks, 58 by one and 120 by none.
TEST_F(CoupleReportTest, TableEntriesArePaddedAndPairedOnALine) {
  // The program that ends after the table is enough here and keeps the interpretation out of the
  // lines.
  SetProgram(MenuProgram::ProgSinastria);
  // The orbs are off but for one in each case, so the rows come from a single kind of aspect. In
  // the first case Anna's Sun at 10 and Mario's Mars at 68 are 58 apart, inside a sextile orb of
  // 2, while her other points at 0 are 68 from Mars and give nothing. In the case of 185 degrees
  // the first chart's points all lie at 0, so the Midheaven shows the same separation from the Sun
  // as the Sun does.
  struct Case {
    const char* what;
    CoupleChart first, second;
    CouplePreferenceRecord preferences;
    std::string point;
    std::vector<std::string> rows;
  } cases[] = {
      {"a sextile of 58 to Mars", With(AllAt(0), {{P::Sun, 10}}), With(AllAt(200), {{P::Mars, 68}}), Quiet({{4, 2}}),
       "Sole", {"**Sestile    con Marte        58 gradi**"}},
      {"a trine of 120 fills the separation's four characters", With(AllAt(0), {{P::Sun, 10}}),
       With(AllAt(200), {{P::Mars, 130}}), Quiet({{6, 0}}), "Sole", {"**Trigono    con Marte        120gradi**"}},
      {"5 degrees", With(AllAt(0), {{P::Sun, 10}}), With(AllAt(200), {{P::Mars, 15}}), Quiet({{1, 5}}), "Sole",
       {"**Congiunto  con Marte        5  gradi**"}},
      {"Suns 185 apart stay unfolded", AllAt(0), With(AllAt(200), {{P::Sun, 185}}), Quiet({{9, 5}}), "Medio Cielo",
       {"**Opposto    con Sole         185gradi**"}},
      {"a quincunx is named", AllAt(0), With(AllAt(200), {{P::Sun, 150}}), Quiet({{8, 1}}), "Sole",
       {"**Quinconce  con Sole         150gradi**"}},
      {"two entries a line, the third on the next", With(AllAt(0), {{P::Sun, 10}}),
       With(AllAt(200), {{P::Mars, 68}, {P::Jupiter, 70}, {P::Node, 72}}), Quiet({{4, 2}}), "Sole",
       {"**Sestile    con Marte        58 gradi****Sestile    con Giove        60 gradi**",
        "**Sestile    con Nodo lunare  62 gradi**"}},
      {"a point with its counterpart", AllAt(0), With(AllAt(200), {{P::Pluto, 1}}), Quiet({{1, 2}}), "Plutone",
       {"**Congiunto  con Plutone      1  gradi**"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = Compose(c.first, c.second, c.preferences);
    EXPECT_EQ(TableRows(lines, c.point), c.rows) << c.what;
  }
}

// Uses the default preferences from SetUp. The charts are 160 degrees apart throughout, outside
// the quincunx, which ends at 153, and the opposition, which starts at 172, so the points have
// headings but no rows.
TEST_F(CoupleReportTest, ProgramEightEndsAfterTheTableAndThreeEmptyLines) {
  SetProgram(MenuProgram::ProgSinastria);
  const std::vector<std::string> lines = Compose(AllAt(0), AllAt(200));
  const std::vector<std::string> head = {"listing", "*Aspetti comparati*", "", "Anna Bianchi/Mario Rossi", "", "", "",
                                         "Sole:", ""};
  // The next check copies the first nine lines, so a shorter report has to stop the test here.
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9), head);
  // 13 points of three lines each, no entries, then three empty lines.
  EXPECT_EQ(lines.size(), 6u + 13 * 3 + 3);
  // A point takes an empty line, its heading and another empty line. Six lines come before the
  // first point, so "Sole:" has index 7 and "Plutone:" index 7 + 12 * 3 = 43, which is 48 - 5.
  EXPECT_EQ(lines[lines.size() - 5], "Plutone:");
  EXPECT_EQ(lines.back(), "");
  // SetProgram puts the code into the job's records and not into this field, so the check is on
  // the value that the state holds once the report is done.
  EXPECT_EQ(state.job.programCode, ProgramCode(MenuProgram::ProgSinastria));
}

// Anna: Sun, Moon in Leo, Venus in Cancer; Mario: Sun in Leo, Moon in Aries, Venus in Leo.
const CoupleChart kAnna = With(AllAt(0), {{P::Sun, 130}, {P::Moon, 140}, {P::Mercury, 300}, {P::Venus, 100},
                                          {P::Mars, 310}, {P::Ascendant, 200}, {P::Midheaven, 290},
                                          {P::Jupiter, 320}, {P::Saturn, 330}, {P::Uranus, 340}, {P::Node, 350},
                                          {P::Neptune, 355}, {P::Pluto, 358}});
// With kAnna this pair has both Suns in Leo but different signs for the Moon and Venus, which lets
// one report show a shared paragraph beside separate ones.
const CoupleChart kMario = With(AllAt(0), {{P::Sun, 125}, {P::Moon, 10}, {P::Mercury, 20}, {P::Venus, 135},
                                           {P::Mars, 40}, {P::Ascendant, 60}, {P::Midheaven, 70}, {P::Jupiter, 75},
                                           {P::Saturn, 80}, {P::Uranus, 85}, {P::Node, 230}, {P::Neptune, 240},
                                           {P::Pluto, 250}});

// Signs are 30 degrees wide and numbered from 1. Anna's Sun at 130 and Mario's at 125 fall in sign
// 5, so both ask for paragraph 5 of "soleasci"; her Venus at 100 is in sign 4 and his Moon at 10
// in sign 1.
TEST_F(CoupleReportTest, TheInterpretationOpensWithTheNamesAndTheSigns) {
  const std::vector<std::string> lines = Compose(kAnna, kMario, Quiet());
  EXPECT_TRUE(ContainsRun(lines, {"", "", "", "   INTRODUZIONE", "Gentili amici, Anna Bianchi e Mario Rossi",
                                  Cop("introdas", 1), "", Cop("inter1as", 1), "", "   ANNA BIANCHI",
                                  "   SOLE in Leone", "   LUNA in Leone", "   VENERE in Cancro", "", "   MARIO ROSSI",
                                  "   SOLE in Leone", "   LUNA in Ariete", "   VENERE in Leone", ""}));
  // Both Suns in Leo: one Sun paragraph, and the fire paragraph.
  EXPECT_TRUE(ContainsRun(lines, {Cop("soleasci", 5), "", Cop("lunaasci", 5), "", Cop("veneasci", 4), "",
                                  Cop("lunaasci", 1), "", Cop("veneasci", 5), "", Cop("inter3as", 1), "",
                                  Cop("trasasci", 3), ""}));
  // The run above shows where the paragraph stands; the count shows that Mario's equal Sun sign
  // does not print it again further down.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Cop("soleasci", 5)), 1);
  // With every orb off nothing is aspected: the paragraph of no contact, then the close.
  EXPECT_TRUE(ContainsRun(lines, {Cop("inter4as", 1), "", Cop("slanosas", 1), "", Cop("FINALE", 1), "",
                                  Cop("FINALE", 2), Cop("quantita", 1), "", "Anna Bianchi e Mario Rossi",
                                  "Nel nostro  caso  abbiamo  trovato  che  la  sinastria  tra i due",
                                  "soggetti ha dato il seguente punteggio:  0 punti."}));
  EXPECT_EQ(lines.back(), "soggetti ha dato il seguente punteggio:  0 punti.");
}

// Anna's Sun moves to 100, in Cancer, a water sign, while Mario's stays in Leo, a fire sign. The
// "inter3as" introduction is still printed and "inter4as" follows it directly.
TEST_F(CoupleReportTest, SunsOfDifferentElementsGetNoElementParagraph) {
  const std::vector<std::string> lines = Compose(With(kAnna, {{P::Sun, 100}}), kMario, Quiet());
  EXPECT_TRUE(ContainsRun(lines, {Cop("inter3as", 1), "", Cop("inter4as", 1)}));
  EXPECT_TRUE(ContainsLine(lines, Cop("soleasci", 4)));
}

TEST_F(CoupleReportTest, AspectParagraphsWithTheirHeadings) {
  // Replaces the prepared library with one whose paragraphs have a line "XXXX" to be overwritten.
  // In the report the heading stands in that line's place, between the marked line and the blank
  // one, and the rest of the paragraph is unchanged.
  std::string library;
  for (int n = 1; n <= 36; ++n)
    library += Marked("SoASASCI.cop", n) + "\r\nXXXX\r\n  \r\nSole e Luna\r\nFINE\r\n";
  testing::WriteBytes("SoASASCI.cop", library);
  // Anna's Sun conjunct Mario's Moon; Anna's Uranus and Midheaven, Mario's node in aspect too.
  const CoupleChart anna = With(AllAt(300), {{P::Sun, 10}, {P::Uranus, 100}, {P::Midheaven, 200}});
  const CoupleChart mario = With(AllAt(60), {{P::Moon, 12}, {P::Node, 102}, {P::Pluto, 200}});
  const std::vector<std::string> lines = Compose(anna, mario, Quiet({{1, 3}, {8, 3}}));
  // A library holds four paragraphs for each second point, with the conjunction first. The Moon is
  // the second point in order, so its conjunction is paragraph 4 * 1 + 1 = 5.
  EXPECT_TRUE(ContainsRun(lines, {Marked("SoASASCI.cop", 5), "   SOLE IN CONGIUNZIONE ALLA LUNA", "  ", "Sole e Luna",
                                  ""}));
  // Listed in the table, no paragraph: Uranus with the node, the Midheaven with Pluto.
  EXPECT_EQ(TableRows(lines, "Urano"), std::vector<std::string>{"**Congiunto  con Nodo lunare  2  gradi**"});
  EXPECT_EQ(TableRows(lines, "Medio Cielo"), std::vector<std::string>{"**Congiunto  con Plutone      0  gradi**"});
  int aspect_paragraphs = 0;
  // The capitals matter: they match the aspect libraries, such as "SoASASCI.cop", and pass over
  // lower-case names such as "duasasci".
  for (const std::string& line : lines) aspect_paragraphs += line.find("ASASCI.cop") != std::string::npos;
  EXPECT_EQ(aspect_paragraphs, 1);
}

// The table and the interpretation judge aspects differently: the table names a quincunx, but it
// belongs to no family. The Suns at 10 and 160 are 150 apart, so they get a row in the table and
// still count as having no contact.
TEST_F(CoupleReportTest, AQuincunxBetweenTheSunsIsNoAspectForParagraphsOrScore) {
  const CoupleChart anna = With(AllAt(300), {{P::Sun, 10}});
  const CoupleChart mario = With(AllAt(60), {{P::Sun, 160}});
  CouplePreferenceRecord preferences = Quiet({{8, 3}});
  // A weight above 0 gives the last check its meaning: if the quincunx counted as an aspect, the
  // score would be 5 and not 0.
  preferences.values[static_cast<std::size_t>(CoupleWeight::SunMoonAscAspect) - 1] = 5;
  const std::vector<std::string> lines = Compose(anna, mario, preferences);
  EXPECT_TRUE(ContainsLine(lines, "**Quinconce  con Sole         150gradi**"));
  EXPECT_FALSE(ContainsLine(lines, Cop("SoASASCI", 1)));
  EXPECT_TRUE(ContainsLine(lines, Cop("slanosas", 1)));
  EXPECT_EQ(lines.back(), "soggetti ha dato il seguente punteggio:  0 punti.");
}

// Venus at 100 and Mars at 160 are 60 apart, Mars at 200 and Venus at 80 are 120 apart, and the
// Suns are 1 apart. The remaining points are placed to stay outside the three orbs in use.
TEST_F(CoupleReportTest, VenusMarsAndTheOtherWeightsAddUpInTheScore) {
  // Anna's Venus sextile Mario's Mars, Anna's Mars trine Mario's Venus; Suns conjunct.
  const CoupleChart anna = With(AllAt(300), {{P::Sun, 10}, {P::Venus, 100}, {P::Mars, 200}});
  const CoupleChart mario = With(AllAt(35), {{P::Sun, 11}, {P::Mars, 160}, {P::Venus, 80}});
  CouplePreferenceRecord preferences = Quiet({{1, 2}, {4, 2}, {6, 2}});
  preferences.values[static_cast<std::size_t>(CoupleWeight::VenusMarsAspect) - 1] = 2.5;
  preferences.values[static_cast<std::size_t>(CoupleWeight::SunMoonAscAspect) - 1] = 10;
  preferences.values[static_cast<std::size_t>(CoupleWeight::DestinySigns) - 1] = 100;
  const std::vector<std::string> lines = Compose(anna, mario, preferences);
  // Mars is the fifth second point and the harmonious family comes second among the four, hence 4
  // * 4 + 2 = 18. For Venus, the fourth, it is 4 * 3 + 2 = 14. A sextile and a trine share this
  // paragraph number within the four.
  EXPECT_TRUE(ContainsRun(lines, {Cop("VeASASCI", 4 * 4 + 2), ""}));
  EXPECT_TRUE(ContainsRun(lines, {Cop("MaASASCI", 4 * 3 + 2), ""}));
  // Venus and Mars count in both directions, 2.5 + 2.5 = 5. The Suns' conjunction adds 10, and the
  // Suns, both in Aries, add the 100 for the destiny signs: 115, printed without decimals.
  EXPECT_EQ(lines.back(), "soggetti ha dato il seguente punteggio:  115 punti.");
}

// A planet has to be on an angle in both charts to get its paragraph. The Moon is 7 before Anna's
// Ascendant across 0 and 1 before Mario's, and Saturn is 2 before her Midheaven and 1 after his
// Ascendant. Her Venus at 272 qualifies too, but his at 200 does not, so no paragraph 4 is
// printed.
TEST_F(CoupleReportTest, PlanetsOnTheAnglesOfBothCharts) {
  const CoupleChart anna = With(AllAt(150), {{P::Ascendant, 2}, {P::Midheaven, 270}, {P::Moon, 355},
                                             {P::Venus, 272}, {P::Saturn, 268}});
  const CoupleChart mario = With(AllAt(150), {{P::Ascendant, 100}, {P::Midheaven, 10}, {P::Moon, 99},
                                              {P::Saturn, 101}, {P::Venus, 200}});
  const std::vector<std::string> lines = Compose(anna, mario, Quiet());
  // The numbers are those of the planets with the angles left out: the Moon is 2 and Saturn 7.
  EXPECT_TRUE(ContainsRun(lines, {Cop("inter2as", 1), "", Cop("duasasci", 2), "", Cop("duasasci", 7), "",
                                  Cop("inter4as", 1)}));
  // At 200 the two planets are clear of Mario's angles and also of the opposite ones at 280 and
  // 190, so nothing is shared and the introduction "inter2as" is dropped as well. Both Suns at 150
  // are in Virgo, an earth sign, which gives paragraph 4 of "trasasci".
  const std::vector<std::string> none = Compose(anna, With(mario, {{P::Moon, 200}, {P::Saturn, 200}}), Quiet());
  EXPECT_TRUE(ContainsRun(none, {Cop("trasasci", 4), "", Cop("inter4as", 1)}));
  EXPECT_FALSE(ContainsLine(none, Cop("inter2as", 1)));
}

// The zone around an angle is uneven: it reaches 9 degrees before it but 3 after it. A Moon at 93
// is therefore on an Ascendant at 100, and one at 107 is not. Rows with an Ascendant at 2 or 355
// check that the distance is measured across 0.
TEST(AngularPlanets, WithinThreeEitherSideOrNineBeforeThenTheOppositeAngles) {
  struct Row {
    const char* what;
    double ascendant, midheaven, moon;
    bool angular;
  } rows[] = {
      {"2 after the Ascendant", 100, 10, 102, true},
      {"3 after the Midheaven", 100, 10, 13, true},
      {"7 before the Ascendant", 100, 10, 93, true},
      {"9 before, across 0", 2, 270, 353, true},
      {"7 after the Ascendant", 100, 10, 107, false},
      {"7 after, across 0", 355, 270, 2, false},
      {"10 before", 100, 10, 90, false},
  };
  for (const Row& r : rows) {
    // Every other planet far from the angles and from their opposites.
    const CoupleChart chart = With(AllAt(r.ascendant + 45), {{P::Ascendant, r.ascendant},
                                                             {P::Midheaven, r.midheaven}, {P::Moon, r.moon},
                                                             {P::Node, r.ascendant}});
    // The array is indexed by planet from 1, without the angles: the Sun is 1, the Moon 2, Mars 5
    // and Jupiter 6.
    const std::array<bool, 11> marked = AngularPlanets(chart);
    EXPECT_EQ(marked[2], r.angular) << r.what;
    EXPECT_FALSE(marked[1]) << r.what;
  }
  // No planet on the first pass: the Descendant and the Lower Heaven take their place.
  const CoupleChart opposite = With(AllAt(145), {{P::Ascendant, 100}, {P::Midheaven, 10}, {P::Mars, 281},
                                                 {P::Jupiter, 185}});
  // The angles at 100 and 10 have no planet near them, so 280 and 190 are tried. Mars at 281 is 1
  // after the first and Jupiter at 185 is 5 before the second.
  const std::array<bool, 11> marked = AngularPlanets(opposite);
  EXPECT_TRUE(marked[5]);
  EXPECT_TRUE(marked[6]);
  EXPECT_FALSE(marked[1]);
  // A planet on the first pass: no second pass.
  const std::array<bool, 11> first_pass = AngularPlanets(With(opposite, {{P::Sun, 101}}));
  EXPECT_TRUE(first_pass[1]);
  EXPECT_FALSE(first_pass[5]);
}

// Guards the faults of the line after "FINALE" being a separator or a repeated line, and
// of an operator's "FINALE.cop" with an empty paragraph 2 leaving the report unclosed:
// the line is the first line of text after paragraph 1.
TEST_F(CoupleReportTest, TheLineAfterFinaleIsTheFirstTextAfterParagraphOne) {
  // The four libraries cover a second paragraph with text, an empty one, a file that ends on its
  // separator and a file without one. In the last two there is no text left to take, and
  // "quantita" follows the empty line at once.
  struct Case {
    const char* what;
    std::string library;
    std::vector<std::string> run;
  } cases[] = {
      {"paragraph 2 has a line", "fine\r\nFINE\r\nCHIUSURA\r\naltro\r\n", {"fine", "", "CHIUSURA", Cop("quantita", 1)}},
      {"paragraph 2 empty", "fine\r\nFINE\r\nFINE\r\nCHIUSURA\r\n", {"fine", "", "CHIUSURA", Cop("quantita", 1)}},
      {"ends on its separator", "fine\r\nFINE 1\r\n", {"fine", "", Cop("quantita", 1)}},
      {"ends inside paragraph 1", "inizio\r\nfine\r\n", {"inizio", "fine", "", Cop("quantita", 1)}},
  };
  for (const Case& c : cases) {
    testing::WriteBytes("FINALE.cop", c.library);
    const std::vector<std::string> lines = Compose(kAnna, kMario, Quiet());
    EXPECT_TRUE(ContainsRun(lines, c.run)) << c.what;
  }
}

// Compares the full text with the stored "couple_7", so a change to any printed line shows up
// here. All 13 points are given in both charts, with fractions: the Suns at 144.37 and 32.8 are
// 111.57 apart, taken as 111, which is short of the default trine's 113.
TEST_F(CoupleReportTest, WholeReportOfAFixedCouple) {
  const CoupleChart first = With(AllAt(0), {{P::Sun, 144.37}, {P::Moon, 287.9}, {P::Mercury, 128.2},
                                            {P::Venus, 171.6}, {P::Mars, 86.1}, {P::Ascendant, 217.45},
                                            {P::Midheaven, 131.7}, {P::Jupiter, 101.3}, {P::Saturn, 292.4},
                                            {P::Uranus, 277.8}, {P::Node, 302.4}, {P::Neptune, 283.1},
                                            {P::Pluto, 226.2}});
  const CoupleChart second = With(AllAt(0), {{P::Sun, 32.8}, {P::Moon, 152.4}, {P::Mercury, 20.1}, {P::Venus, 64.9},
                                             {P::Mars, 205.3}, {P::Ascendant, 140.2}, {P::Midheaven, 48.6},
                                             {P::Jupiter, 310.7}, {P::Saturn, 228.5}, {P::Uranus, 249.9},
                                             {P::Node, 85.3}, {P::Neptune, 262.4}, {P::Pluto, 199.8}});
  testing::CompareWithGolden("couple_7", Compose(first, second, CouplePreferenceRecord{}));
}

// Guards the faults of a missing or short "PREFEREN.cop" ending the program, and of a
// "grafo" without both charts being read past its end.
TEST_F(CoupleReportTest, BadInputIsToldAndLeavesTheListing) {
  // One whole record and three bytes of a second. The report is still written: the first chart's
  // Sun at 201 is 1 degree from the second chart's points at 200, within the conjunction's orb.
  testing::WriteBytes("PREFEREN.cop", EncodeCouplePreferenceRecord(Quiet({{1, 2}})) + "cut");
  const std::vector<std::string> from_record_one = Compose(With(AllAt(0), {{P::Sun, 201}}), AllAt(200));
  EXPECT_TRUE(ContainsLine(from_record_one, "**Congiunto  con Sole         1  gradi****Congiunto  con Luna         1  gradi**"));

  std::filesystem::remove("PREFEREN.cop");
  // The message has to be announced before the report runs, because it is shown while the report
  // is being written.
  session->ExpectMessage(MissingCouplePreferencesMessage());
  // The charts are complete here, so the missing preferences are the one thing that can stop the
  // report. It stops before its title, and the listing remains as the only line.
  testing::WriteBytes("grafo", GrafoBlock(AllAt(0)) + GrafoBlock(AllAt(200)));
  OpenReportFile(state.files);
  state.files.PrintLine(kReportChannel, "listing");
  WriteCoupleReport(state);
  EXPECT_EQ(ReportLines(), std::vector<std::string>{"listing"});
  session->CheckAllAnswered();

  // Puts the preferences back; without them the cases below would stop at the earlier message and
  // never get to the charts.
  WritePreferences(CouplePreferenceRecord{});
  // One whole chart, one chart and two lines of the next, and an empty file. The message uses the
  // singular for 1 and the plural for 0, and \xE0 is the accented "a" as a single byte.
  struct Case {
    std::string grafo, message;
  } cases[] = {
      {GrafoBlock(AllAt(0)), "Il file \"grafo\" contiene 1 tema invece di 2."},
      {GrafoBlock(AllAt(0)) + " 1 \r\n 2 \r\n", "Il file \"grafo\" si interrompe a met\xE0 del tema 2."},
      {"", "Il file \"grafo\" contiene 0 temi invece di 2."},
  };
  for (const Case& c : cases) {
    testing::WriteBytes("grafo", c.grafo);
    session->ExpectMessage(c.message);
    // Opened anew in each case, so the lines compared belong to this case alone.
    OpenReportFile(state.files);
    state.files.PrintLine(kReportChannel, "listing");
    WriteCoupleReport(state);
    EXPECT_EQ(ReportLines(), std::vector<std::string>{"listing"}) << c.message;
    session->CheckAllAnswered();
  }
}

// The paragraph that cannot be read leaves just the empty line that would have followed it, hence
// two empty lines in a row before "trasasci". The rest of the report is written as usual, down to
// the score.
TEST_F(CoupleReportTest, AMissingLibraryIsToldAndTheReportGoesOn) {
  std::filesystem::remove("inter3as.cop");
  session->ExpectMessage(MissingLibraryMessage("inter3as.cop"));
  const std::vector<std::string> lines = Compose(kAnna, kMario, Quiet());
  EXPECT_TRUE(ContainsRun(lines, {Cop("veneasci", 5), "", "", Cop("trasasci", 3)}));
  EXPECT_EQ(lines.back(), "soggetti ha dato il seguente punteggio:  0 punti.");
}

// Fault guarded: a Sun in no sign asks "soleasci" for paragraph 0, and a missing
// "soleasci.cop" went untold then; it is told like any other missing library.
TEST_F(CoupleReportTest, AMissingLibraryAskedForParagraphZeroIsTold) {
  std::filesystem::remove("soleasci.cop");
  session->ExpectMessage(MissingLibraryMessage("soleasci.cop"));
  // Signs cover 0 up to but not including 360, so a Sun at exactly 360 is in none of them. Both
  // partners get it, so that neither Sun asks for a numbered paragraph that exists.
  const std::vector<std::string> lines = Compose(With(kAnna, {{P::Sun, 360}}), With(kMario, {{P::Sun, 360}}), Quiet());
  session->CheckAllAnswered();
  EXPECT_EQ(lines.back(), "soggetti ha dato il seguente punteggio:  0 punti.");
}

// Two couples in one job through the dispatcher: each report names its own couple and
// judges its own charts; the listings stay before each.
TEST_F(CoupleReportTest, TwoCouplesInOneJob) {
  // Four records make two couples: records 1 and 2, then 3 and 4.
  testing::WriteBytes("fileci", PairRecords(MenuProgram::ProgCoppia, "Anna", "Mario") +
                                    PairRecords(MenuProgram::ProgCoppia, "Lucia", "Piero"));
  // The first couple has the Moon on the angles in both charts, the second none.
  const CoupleChart on_angles = With(AllAt(150), {{P::Ascendant, 100}, {P::Midheaven, 10}, {P::Moon, 101}});
  // With the Moon at 150 no planet is near the angles at 100 and 10 or near their opposites. If
  // the second report read the first couple's charts again, the Moon's paragraph would show it.
  const CoupleChart off_angles = With(on_angles, {{P::Moon, 150}});
  const CoupleChart charts[] = {on_angles, on_angles, off_angles, With(off_angles, {{P::Sun, 20}})};
  ShellContext shell{state, MakeDefaultServices(state), {}};
  // Stands in for the chart engine: it prints one listing line and adds the chart for the current
  // record to "grafo". Record numbers start at 1, hence charts[record - 1].
  shell.services.computeChart = [&] {
    const int record = state.job.currentRecord;
    state.files.PrintLine(kReportChannel, "Carta " + std::to_string(record));
    // The block is added to what the file already holds, as the report needs both partners' charts
    // in it. For the first record there may be no file yet, which counts as empty.
    std::string grafo = platform::ReadWholeFile("grafo").value_or("");
    testing::WriteBytes("grafo", grafo + GrafoBlock(charts[record - 1]));
    return true;
  };
  std::vector<std::vector<std::string>> viewers;
  // The viewer opens once for each couple. Its lines are copied before the click, while the form
  // is still open, and the click lets the job go on.
  session->OnModal<Form9>("Form9", [&viewers](Form9& viewer) {
    viewers.push_back(viewer.Lines());
    viewer.Command2.ClickByUser();
  });
  DispatchJob(shell);
  // Stops the test if a viewer did not open, since the lines below index both entries.
  ASSERT_EQ(viewers.size(), 2u);
  EXPECT_TRUE(ContainsRun(viewers[0], {"Carta 1", "Carta 2", "*Aspetti comparati*", "", "Anna/Mario"}));
  EXPECT_TRUE(ContainsRun(viewers[1], {"Carta 3", "Carta 4", "*Aspetti comparati*", "", "Lucia/Piero"}));
  EXPECT_TRUE(ContainsLine(viewers[1], "Gentili amici, Lucia e Piero"));
  EXPECT_TRUE(ContainsLine(viewers[0], Cop("duasasci", 2)));
  EXPECT_FALSE(ContainsLine(viewers[1], Cop("duasasci", 2)));
  EXPECT_TRUE(ContainsLine(viewers[1], "Lucia e Piero"));
}

}  // namespace
}  // namespace zephon
