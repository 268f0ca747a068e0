/*
 * Checks the agenda report from its parts up to the whole run. The scoring functions build one
 * 66-character string for a day: a date head, twelve four-character category codes and three Moon
 * slots for 6, 12 and 18 h. The section printers then read a list of such strings and print runs
 * of days that share a code or a Moon sign. Scoring tests feed made-up positions and section tests
 * feed hand-written day strings, so a failure points to one side of that format. AgendaReportTest
 * joins both over real files, with the start date in "fileci" and the natal block in "grafo".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "exchange_fixture.h"
#include "forecast_report_run.h"
#include "platform/headless.h"
#include "reports/forecast/agenda_days.h"
#include "reports/forecast/agenda_report.h"
#include "reports/forecast/agenda_sections.h"

namespace zephon {
namespace {

using testing::WriteBytes;

// The period ends the day before the start's anniversary when the next year is an ordinary one:
// 5/6/2010 plus 364 days is 4/6/2011. In the cases where the year after the start divides by 4 it
// is a day longer: 1/3/2011 plus 365 days is 29/2/2012. A start inside a leap year gains nothing,
// so 1/1/2012 ends on 30/12/2012.
TEST(AgendaPeriod, LastDayHeadsAndCentring) {
  struct Case {
    CalendarDate start, last;
    const char* line;
  };
  const Case cases[] = {
      {{5, 6, 2010}, {4, 6, 2011}, "                     DAL 5/6/2010 AL 4/6/2011"},
      {{1, 3, 2011}, {29, 2, 2012}, "                    DAL 1/3/2011 AL 29/2/2012"},
      {{1, 1, 2012}, {30, 12, 2012}, "                    DAL 1/1/2012 AL 30/12/2012"},
      {{1, 3, 2012}, {28, 2, 2013}, "                    DAL 1/3/2012 AL 28/2/2013"},
      {{1, 3, 2099}, {1, 3, 2100}, "                     DAL 1/3/2099 AL 1/3/2100"},  // 2100 counts as leap
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateFromDayNumber(static_cast<double>(AgendaLastDay(c.start))), c.last) << c.line;
    EXPECT_EQ(CentredAgendaLine(AgendaPeriodLine(c.start, c.last)), c.line);
  }
  // The blanks in front fit (66 - length) / 2 with halves going to the even number: the 30
  // characters of the title get 18, the 15 of the preamble title leave 25.5 and get 26, and a
  // period line of 25 leaves 20.5 and gets 20.
  EXPECT_EQ(CentredAgendaLine(kAgendaTitle), std::string(18, ' ') + "I TUOI PROSSIMI GIORNI SI E NO");
  EXPECT_EQ(CentredAgendaLine(kAgendaPreambleTitle), std::string(26, ' ') + "P R E M E S S A");
  // The day is padded with a zero and the month with a blank, so the head is six characters on any
  // date and the codes after it start at a fixed place.
  EXPECT_EQ(AgendaDateHead({28, 12, 2010}), "-28-12");
  EXPECT_EQ(AgendaDateHead({3, 1, 2011}), "-03- 1");
  EXPECT_EQ(AgendaDateHead({7, 5, 2011}), "-07- 5");
}

// Recovers the paragraphs from the indents alone: the first opens with five blanks, the later ones
// with exactly six. The counts add up to 34 lines, so index 11 closes the first paragraph and
// index 33 the last.
TEST(AgendaPreamble, FiveJustifiedParagraphs) {
  std::vector<int> paragraph_lines;
  for (std::size_t i = 0; i < kAgendaPreamble.size(); ++i) {
    const std::string_view line = kAgendaPreamble[i];
    const bool opens = i == 0 ? line.starts_with("     U") : line.starts_with("      ") && line[6] != ' ';
    if (opens) paragraph_lines.push_back(0);
    // Stops the test if the first line lacks its indent, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(paragraph_lines.empty());
    ++paragraph_lines.back();
    // A paragraph closes where the next line is indented or the text ends. Only that line may be
    // shorter than 65 characters, as justification fills the others.
    const bool closes = i + 1 == kAgendaPreamble.size() || kAgendaPreamble[i + 1].starts_with("      ");
    if (closes) {
      EXPECT_LT(line.size(), 65u) << line;
    } else {
      EXPECT_EQ(line.size(), 65u) << line;
    }
    // The indent is cut off first, or its five or six blanks would count as a gap wider than two.
    const std::string_view text = line.substr(line.find_first_not_of(' '));
    EXPECT_EQ(text.find("   "), std::string_view::npos) << "blanks are at most doubled: " << line;
    for (char c : line) EXPECT_TRUE(c >= ' ' && c <= '~') << "accents are apostrophes: " << line;
  }
  EXPECT_EQ(paragraph_lines, (std::vector<int>{12, 6, 5, 4, 7}));
  EXPECT_EQ(kAgendaPreamble.front(), "     Un 'oroscopo elettronico' non puo' sostituirsi  allo  studio");
  EXPECT_EQ(kAgendaPreamble[11], "anno solare. ");
  EXPECT_EQ(kAgendaPreamble[32], "relative alle  operazioni  chirurgiche hanno  una tolleranza di 6");
  EXPECT_EQ(kAgendaPreamble[33], "ore.");
}

// Natal Sun 210, Moon 60, Mercury 10, Mars 330, Pluto 240; cusps of houses 1-12 at
// 100, 130, 160, 190, 220, 250, 280, 350, 20, 50, 70, 85 (house 8 holds 0 degrees).
AgendaNatal Natal() {
  // Value-initialized, so the slots not set below hold 0 and not leftover memory.
  AgendaNatal natal{};
  natal[1] = 210;
  natal[2] = 60;
  natal[3] = 10;
  natal[5] = 330;
  natal[10] = 240;
  const double cusps[] = {100, 130, 160, 190, 220, 250, 280, 350, 20, 50, 70, 85};
  // House h has its cusp in slot 10 + h, which puts the Ascendant, 100, in slot 11 and the cusp of
  // house 12 in slot 22.
  for (std::size_t h = 1; h <= 12; ++h) natal[10 + h] = cusps[h - 1];
  return natal;
}

// A day on which the Moon (90, house 12), Venus (75, house 11) and Mars (90) hit
// nothing, but for what a case moves.
EphemerisDay Day(double moon, double venus, double mars) {
  EphemerisDay day;
  day.longitude_deg[static_cast<std::size_t>(EphemerisBody::Moon)] = moon;
  day.longitude_deg[static_cast<std::size_t>(EphemerisBody::Venus)] = venus;
  day.longitude_deg[static_cast<std::size_t>(EphemerisBody::Mars)] = mars;
  return day;
}
// Together the three give 48 asterisks, which ScoreAgendaDay's test checks. When a case moves one
// of them, a code that appears therefore comes from that move.
constexpr double kQuietMoon = 90, kQuietVenus = 75, kQuietMars = 90;

// ScoreAgendaDay appends to the string it is given. Starting from an empty one puts category 1 at
// offset 0, which Code() counts on.
std::string Codes(const EphemerisDay& day, const AgendaNatal& natal = Natal()) {
  std::string codes;
  ScoreAgendaDay(codes, day, natal);
  return codes;
}
// Categories count from 1 and take four characters: category 5 starts at offset 16. A category of
// 0 or one well past the last makes substr throw.
std::string Code(const std::string& codes, int category) {
  return codes.substr(4 * static_cast<std::size_t>(category - 1), 4);
}

TEST(ScoreAgendaDay, WindowsHousesAndCounts) {
  struct Case {
    const char* name;
    EphemerisDay day;
    int category;
    const char* code;
  };
  // Separations are taken from the positions in Natal(). With the Sun at 210, Mars at 215 is still
  // inside the 5 degree window and 215.01 is not; 241 - 60 = 181 is read the short way round as
  // 179. House 8 runs from 350 through 0 to 20 with both cusps included, so a plain "from <= x <=
  // to" test would miss all of it.
  const Case cases[] = {
      {"Mars 5.00 from the Sun", Day(kQuietMoon, kQuietVenus, 215), 1, "SAL-"},
      {"Mars 5.01 from the Sun", Day(kQuietMoon, kQuietVenus, 215.01), 1, "****"},
      {"Mars 42 from the Sun", Day(kQuietMoon, kQuietVenus, 168), 1, "SAL-"},
      {"Mars 95 from the Sun", Day(kQuietMoon, kQuietVenus, 305), 1, "SAL-"},
      {"Mars 181 from the Moon folds to 179", Day(kQuietMoon, kQuietVenus, 241), 2, "LIT-"},
      {"Mars 174 from the Moon", Day(kQuietMoon, kQuietVenus, 234), 2, "****"},
      {"Venus 3.00 from the Ascendant", Day(kQuietMoon, 103, kQuietMars), 3, "SAL+"},
      {"Venus 4.00 from the Ascendant", Day(kQuietMoon, 104, kQuietMars), 3, "****"},
      {"Moon on Pluto: no window at 0 for work", Day(241, kQuietVenus, kQuietMars), 5, "****"},
      {"Moon on Pluto: nor for studies", Day(241, kQuietVenus, kQuietMars), 6, "****"},
      {"Venus on Mercury: nor for travel", Day(kQuietMoon, 12, kQuietMars), 7, "****"},
      {"Mars at 355 in house 8 across 0", Day(kQuietMoon, kQuietVenus, 355), 1, "SAL-"},
      {"Mars at 0 in house 8", Day(kQuietMoon, kQuietVenus, 0), 1, "SAL-"},
      {"Mars on the next cusp, 20, in house 8", Day(kQuietMoon, kQuietVenus, 20), 1, "SAL-"},
      {"Mars at 349.99 before house 8", Day(kQuietMoon, kQuietVenus, 349.99), 1, "****"},
      {"Mars at 20.01 past house 8", Day(kQuietMoon, kQuietVenus, 20.01), 1, "****"},
  };
  for (const Case& c : cases) EXPECT_EQ(Code(Codes(c.day), c.category), c.code) << c.name;

  // Venus in house 9 scores once in work, studies, travel and travel advised against;
  // the Moon there too makes the first three "/", the fourth counts Venus only.
  EXPECT_EQ(Codes(Day(kQuietMoon, 35, kQuietMars)), "****************LAV-STU+VIA+************VIA-****");
  EXPECT_EQ(Codes(Day(35, 35, kQuietMars)), "****************LAV/STU/VIA/************VIA-****");
  // The 32 asterisks in front are eight quiet categories, so the code stands in category 9.
  EXPECT_EQ(Codes(Day(200, kQuietVenus, kQuietMars)), "********************************CAS+************");
  EXPECT_EQ(Codes(Day(kQuietMoon, kQuietVenus, kQuietMars)), std::string(48, '*'));
  // With natal Mars at 330 the same transit at 355 scored once, "SAL-". The second hit replaces
  // the sign with "/", the mark the section printers show as a bold run.
  AgendaNatal near_mars = Natal();
  near_mars[5] = 353;  // Mars 2 from its natal place and in house 8: two hits
  EXPECT_EQ(Code(Codes(Day(kQuietMoon, kQuietVenus, 355), near_mars), 1), "SAL/");
}

// The three longitudes grow by about 3 degrees in six hours and stay between 210 and 240, the
// eighth sign, which is the 8 repeated in the slots.
TEST(AgendaMoon, SeriesAtTheCenturyAndPhaseEdges) {
  const std::pair<double, double> longitudes[] = {{6, 220.31}, {12, 223.32}, {18, 226.32}};
  for (auto [hour, expected] : longitudes) EXPECT_NEAR(AgendaMoonLongitude(36525, hour), expected, 0.005) << hour;
  std::string slots;
  AppendAgendaMoonSlots(slots, 2451545, 280);
  EXPECT_EQ(slots, "D 8 D 8 D 8 ");

  struct Phase {
    double moon, sun;
    char letter;
  };
  // The letter follows Moon minus Sun, brought into 0 to 360: from 0 to 180, both included, it is
  // C, beyond that D. Moon 0 and Sun 350 give 10, so C; Moon 170.01 and Sun 350 give 180.01, so D.
  // Comparing the raw longitudes would fail the pairs on either side of 0.
  const Phase phases[] = {{100, 100, 'C'}, {280, 100, 'C'},    {280.01, 100, 'D'}, {99.99, 100, 'D'},
                          {350, 350, 'C'}, {359.99, 350, 'C'}, {0, 350, 'C'},      {10, 350, 'C'},
                          {170, 350, 'C'}, {170.01, 350, 'D'}, {349.99, 350, 'D'}, {180, 180, 'C'},
                          {270, 180, 'C'}, {360, 180, 'C'},    {0, 180, 'C'},      {90, 180, 'D'}};
  for (const Phase& p : phases) EXPECT_EQ(MoonPhaseLetter(p.moon, p.sun), p.letter) << p.moon << " " << p.sun;
  // A sign includes its first degree and not its last: 30 is already sign 2.
  EXPECT_EQ(AgendaSignNumber(29.999), 1);
  EXPECT_EQ(AgendaSignNumber(30), 2);
  EXPECT_EQ(AgendaSignNumber(359.99), 12);
}

// Adds up the parts: 6 for the date head, 12 x 4 for the codes and 3 x 4 for the Moon slots make
// 66. The section printers depend on this length, because they find a code by its offset.
TEST(AgendaDayStrings, EveryDayIsSixtySixCharacters) {
  const long first = DayNumberFromDate(1, 1, 2010);
  // Forty days outlast the Moon's trip of about 27 days round the zodiac, so signs of one and of
  // two digits both come up and must take the same width.
  for (long j = first; j < first + 40; ++j) {
    std::string day = AgendaDateHead(DateFromDayNumber(static_cast<double>(j)));
    ScoreAgendaDay(day, Day(35, 35, 355), Natal());
    AppendAgendaMoonSlots(day, j, 280);
    EXPECT_EQ(day.size(), kAgendaDayLength) << day;
  }
}

// A day string from its date, the codes of the categories named (the others "****")
// and the Moon's three slots ("D 5 C 5 C 6 ").
std::string DayString(int day, int month, std::vector<std::pair<int, std::string>> codes,
                      std::string moon = "C 1 C 1 C 1 ") {
  // The year is arbitrary, as the head keeps just the day and the month.
  std::string text = AgendaDateHead({day, month, 2010});
  for (int category = 1; category <= kAgendaCategories; ++category) {
    std::string code = "****";
    // If a category is named twice the last code wins, and a number outside 1 to 12 is ignored.
    for (const auto& [k, c] : codes)
      if (k == category) code = c;
    text += code;
  }
  return text + moon;
}

// Takes the printer as a function pointer so the category, hair and surgery tests share it. The
// sink copies each line into a string of its own, because a string_view does not keep its text
// alive.
std::vector<std::string> Lines(void (*print_sections)(AgendaDayStrings, const AgendaLineSink&),
                               const std::vector<std::string>& days) {
  std::vector<std::string> lines;
  print_sections(days, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

// The run lines of the section whose heading's last line is `heading`.
std::vector<std::string> Section(const std::vector<std::string>& lines, std::string_view heading) {
  auto at = std::find(lines.begin(), lines.end(), heading);
  EXPECT_NE(at, lines.end()) << heading;
  // EXPECT_NE records a missing heading but goes on, so this return keeps the code below from
  // reading past the end.
  if (at == lines.end() || at + 1 == lines.end()) return {};
  EXPECT_EQ(*(at + 1), "");
  // The blank line that opens the next section ends this one; for the last section the search
  // stops at the end of the output. A section without runs meets that blank at once and returns an
  // empty list.
  auto end = std::find(at + 2, lines.end(), "");
  return {at + 2, end};
}

TEST(AgendaCategorySections, RunsPlainAndBold) {
  // Neighbours in the list count as consecutive days whatever their dates, so the jump from 7 to
  // 30 January does not matter. The empty 7 January is what ends the runs before it.
  const std::vector<std::string> days = {
      DayString(3, 1, {{5, "LAV-"}, {1, "SAL-"}, {7, "VIA/"}, {11, "VIA-"}}),
      DayString(4, 1, {{5, "LAV-"}}),
      DayString(5, 1, {{5, "LAV/"}, {4, "AMO/"}}),
      DayString(6, 1, {{5, "LAV/"}, {4, "AMO+"}}),
      DayString(7, 1, {}),
      DayString(30, 1, {{8, "ACQ+"}}),  // the next days of the agenda, for the test's sake
      DayString(31, 1, {{8, "ACQ+"}}),
      DayString(1, 2, {{8, "ACQ+"}, {12, "FUR-"}}),
      DayString(2, 2, {{8, "ACQ+"}, {12, "FUR-"}, {10, "GIO+"}}),
  };
  const std::vector<std::string> lines = Lines(PrintAgendaCategorySections, days);
  // Six blanks between a run's first month and "al": the name's padding and two more.
  ASSERT_EQ(lines.size(), 12 * 2 + 17 + 10u);  // headings of 17 lines, 10 run lines
  EXPECT_EQ(lines[0], "");
  // A change of strength splits a run: "LAV-" on the 3rd and 4th is plain, "LAV/" on the 5th and
  // 6th starts a new one marked "++".
  EXPECT_EQ(Section(lines, "GIORNI FAVOREVOLI AL LAVORO :"),
            (std::vector<std::string>{"   dal 03  Gennaio      al 04  Gennaio   ",
                                      "++ dal 05  Gennaio      al 06  Gennaio   "}));
  // A run of one day is written "il" when bold and "IL" when plain.
  EXPECT_EQ(Section(lines, "GIORNI FAVOREVOLI ALL' AMORE E AI CONTATTI SOCIALI IN GENERE "),
            (std::vector<std::string>{"++ il  05  Gennaio   ", "   IL  06  Gennaio   "}));
  EXPECT_EQ(Section(lines, "GIORNI FAVOREVOLI AGLI ACQUISTI IN GENERE : "),
            (std::vector<std::string>{"   dal 30  Gennaio      al 02  Febbraio  "}));
  // This run is still open when the list ends and must be closed on the last day.
  EXPECT_EQ(Section(lines, "GIORNI PERICOLOSI PER FURTI O PERDITE DI DANARO : "),
            (std::vector<std::string>{"   dal 01  Febbraio     al 02  Febbraio  "}));
  EXPECT_EQ(Section(lines, "GIORNI FAVOREVOLI AL GIOCO :  "), (std::vector<std::string>{"   IL  02  Febbraio  "}));
  EXPECT_EQ(Section(lines, "TAGLI, FERITE ECC. : "), (std::vector<std::string>{"   IL  03  Gennaio   "}));
  // "SAL-" belongs to category 1, the cuts and wounds above. Favourable health is another
  // category, and its heading is printed even with no runs under it.
  EXPECT_EQ(Section(lines, "GIORNI FAVOREVOLI PER LA SALUTE : "), (std::vector<std::string>{}));
  EXPECT_EQ(Section(lines, "GIORNI FAVOREVOLI AI VIAGGI :"), (std::vector<std::string>{"++ il  03  Gennaio   "}));
  EXPECT_EQ(Section(lines, "GIORNI SCONSIGLIATI PER I VIAGGI : "), (std::vector<std::string>{"   IL  03  Gennaio   "}));
}

TEST(AgendaHairSections, TheMoonAtSixDecides) {
  std::vector<std::string> days;
  for (int day = 1; day <= 8; ++day) {
    // The other days start with C at 6 h and turn to D at 12 h. A printer that looked at a later
    // slot would put all eight days among the advised ones.
    const bool waning = day <= 3 || day == 7;
    days.push_back(DayString(day, 3, {}, waning ? "D 1 D 1 D 1 " : "C 1 D 1 D 1 "));
  }
  const std::vector<std::string> lines = Lines(PrintAgendaHairSections, days);
  // The expected single-day line has one blank after "IL" here and two in the section below; the
  // comparison is exact, so the difference matters.
  EXPECT_EQ(Section(lines, "GIORNI CONSIGLIATI PER TAGLI DI CAPELLI E UNGHIE :"),
            (std::vector<std::string>{"   dal 01  Marzo      al  03  Marzo     ", "   IL 07  Marzo     "}));
  EXPECT_EQ(Section(lines, "GIORNI SCONSIGLIATI PER TAGLI DI CAPELLI E UNGHIE :"),
            (std::vector<std::string>{"   dal 04  Marzo      al  06  Marzo     ", "   IL  08  Marzo     "}));
}

// Call it with sign 1, 5 or 6. For the signs between, the heading is empty and would match the
// first blank line of the output.
std::vector<std::string> SurgeryLines(const std::vector<std::string>& days, int sign) {
  const std::vector<std::string> lines = Lines(PrintAgendaSurgerySections, days);
  const char* headings[] = {"AL VISO IN GENERE :",
                            "",
                            "",
                            "",
                            "AGLI OCCHI :",
                            "GIORNI SFAVOREVOLI ALLE OPERAZIONI ALL' INTESTINO E AGLI OCCHI :"};
  return Section(lines, headings[sign - 1]);
}

TEST(AgendaSurgerySections, RunsOfTheMoonInASign) {
  struct Case {
    const char* name;
    std::vector<std::string> days;
    std::vector<std::string> lines;
  };
  // A run is followed from sample to sample, not from day to day. In the first case the Moon is in
  // sign 5 from 12 h of the 10th to 6 h of the 12th, and the closing line names 12 h, the first
  // sample found outside the sign. In the second it is there at 6 h alone, so one line gives both
  // hours.
  const Case cases[] = {
      {"from 12 h of 10 March to 12 h of 12 March",
       {DayString(9, 3, {}, "C 4 C 4 C 4 "), DayString(10, 3, {}, "C 4 C 5 C 5 "), DayString(11, 3, {}, "C 5 C 5 C 5 "),
        DayString(12, 3, {}, "C 5 C 6 C 6 "), DayString(13, 3, {}, "C 6 C 6 C 6 ")},
       {"   dal 10  Marzo     alle ore 12 ", "   AL  12  Marzo     alle ore 12 "}},
      {"at 6 h only",
       {DayString(11, 4, {}, "C 4 C 4 C 4 "), DayString(12, 4, {}, "C 5 C 6 C 6 "),
        DayString(13, 4, {}, "C 6 C 6 C 6 ")},
       {"   IL  12  Aprile     Dalle ore 6  alle ore 12 "}},
      {"at 12 and 18 h, and at 6 h of the next day",
       {DayString(12, 4, {}, "C 4 C 5 C 5 "), DayString(13, 4, {}, "C 5 C 6 C 6 ")},
       {"   IL  12  Aprile    alle ore 18 "}},
      {"at 18 h only",
       {DayString(12, 4, {}, "C 4 C 4 C 5 "), DayString(13, 4, {}, "C 6 C 6 C 6 ")},
       {"   IL  12  Aprile     Dalle ore 18  alle ore 6 "}},
      {"a run that starts on the last day",
       {DayString(12, 4, {}, "C 4 C 4 C 4 "), DayString(13, 4, {}, "C 4 C 5 C 5 ")},
       {"   IL  13  Aprile    alle ore 18 "}},
      {"no sample in the sign", {DayString(12, 4, {}, "C 4 C 4 C 4 ")}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SurgeryLines(c.days, 5), c.lines) << c.name;
}

// Fault mended: a run still in its sign at 18 h of the last day read the day after the
// agenda's end (a stale or empty day string: a wrong date or a crash). It closes on the
// last day at 18 h.
TEST(AgendaSurgerySections, ARunOpenAtTheEndClosesOnTheLastDayAtEighteen) {
  // Five samples in a row lie in sign 5, from 12 h of the 29th on, and no sample outside it
  // follows to close the run.
  const std::vector<std::string> days = {DayString(29, 12, {}, "C 4 C 5 C 5 "), DayString(30, 12, {}, "C 5 C 5 C 5 ")};
  EXPECT_EQ(SurgeryLines(days, 5),
            (std::vector<std::string>{"   dal 29  Dicembre  alle ore 12 ", "   AL  30  Dicembre  alle ore 18 "}));
}

// The report over the shipped "effe.dat", with a natal block in "grafo".
class AgendaReportTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    LinkFiles(ZEPHON_SOURCE_DATA_DIR, {"effe.dat"});
    // SetStart writes a single record to "fileci", so the job has to point at record 1.
    state.job.currentRecord = 1;
  }
  // The second date of the record is where the agenda starts; the remaining fields stay blank.
  // Values are passed as text so that a case can give an impossible date such as 31/2.
  void SetStart(const char* day, const char* month, const char* year) {
    std::string record(kChartRecordLength, ' ');
    SetField(record, chart_record::kSecondDay, day);
    SetField(record, chart_record::kSecondMonth, month);
    SetField(record, chart_record::kSecondYear, year);
    WriteBytes("fileci", record);
  }
  // Entries 0, 1, 2, 4 and 9 of the longitudes repeat the values that Natal() puts in slots 1, 2,
  // 3, 5 and 10.
  static ExchangeBlock NatalBlock() {
    ExchangeBlock b;
    b.longitudes = {210, 60, 10, 20, 330, 40, 50, 70, 80, 240, 5, 280, 100};
    b.cusps = {310, 340, 130, 160};
    return b;
  }
  // The text returned begins with a "listing" line even when the report prints nothing, so a
  // refused run gives exactly that line.
  std::string Run() { return testing::RunForecastIntoList(state, session, progress, WriteAgendaReport); }

  platform::HeadlessSession session;
  SystemState state;
  std::vector<int> progress;
};

TEST_F(AgendaReportTest, ADayAProgressStepAndGrafoDeleted) {
  SetStart("1", "3", "2011");
  testing::WriteGrafo({NatalBlock()});
  const std::string report = Run();
  EXPECT_FALSE(platform::FileExists("grafo"));
  // One step for each day from 1/3/2011 to 29/2/2012, both included. The assertion also keeps
  // front() and back() off an empty vector.
  ASSERT_EQ(progress.size(), 366u);
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress.back(), 100);
  EXPECT_TRUE(report.starts_with("listing\r\nBX & KTV SOFT \r\n\r\n"));
  EXPECT_NE(report.find("                    DAL 1/3/2011 AL 29/2/2012\r\n"), std::string::npos);
  EXPECT_TRUE(report.ends_with("\r\n\r\nBX & KTV SOFT \r\n"));
}

// Fault mended: the agenda read "grafo" without any test, and the period without
// looking at "effe.dat": a missing or cut file, or a start before 1900 or a year too
// late, gave zero positions or a crash. Each is told and nothing is printed.
TEST_F(AgendaReportTest, AMissingInputIsToldAndPrintsNothing) {
  struct Case {
    const char* name;
    const char* day;
    const char* month;
    const char* year;
    std::string grafo;  // empty: no file
    // An empty message means that the expected words are taken from the exchange reader itself,
    // below.
    std::string message;
  };
  const std::string block = testing::ExchangeBlockText(NatalBlock(), true);
  // The period is tested at both ends: 31/12/1899 fails on its first day, while 2/1/2100 starts
  // inside the ephemeris and fails on its last day, 1/1/2101, which the message names.
  const Case cases[] = {
      {"no grafo", "1", "3", "2011", "", ""},
      {"a cut block", "1", "3", "2011", block.substr(0, block.size() / 2), ""},
      {"before 1900", "31", "12", "1899", block, "Effemeridi non disponibili per il giorno 31/12/1899"},
      {"past the file", "2", "1", "2100", block, "Effemeridi non disponibili per il giorno 1/1/2101"},
      {"no date", "31", "2", "2010", block, "Data della previsione non valida: 31/2/2010."},
  };
  for (const Case& c : cases) {
    SetStart(c.day, c.month, c.year);
    // Clears what the case before may have left; removing a file that is not there is no error.
    std::filesystem::remove("grafo");
    if (!c.grafo.empty()) WriteBytes("grafo", c.grafo);
    std::string message = c.message;
    if (message.empty()) {
      // Asks the reader for its own error on the same input, so the test checks that the report
      // passes it on without copying its wording.
      const ExchangeSetResult reading = ReadFirstExchangeChart(state.files, FirstChartReading::AgendaReading);
      ASSERT_FALSE(reading.ok()) << c.name;
      message = reading.error;
      // Written again so that the run finds the cut block whatever the trial reading did with the
      // file.
      if (!c.grafo.empty()) WriteBytes("grafo", c.grafo);
    }
    session->ExpectMessage(message);
    EXPECT_EQ(Run(), "listing\r\n") << c.name;
  }
}

}  // namespace
}  // namespace zephon
