#include "transits/conditio_search.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/file_channels.h"
#include "common/julian_day.h"
#include "exchange_fixture.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "transits/conditio_preferences.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

using testing::WriteBytes;

// The natal chart of these tests: Sun 0, Moon 110, the other bodies far from both;
// houses from the Ascendant at 350: 1 from 350 to 20, 2 from 20 to 50, 3 from 50 to
// 80 .. 10 from 260, 11 from 290, 12 from 320.
ExchangeBlock NatalBlock() {
  ExchangeBlock block;
  block.day = 1;
  block.month = 3;
  block.year = 2000;
  block.longitudes = {0, 110, 200, 210, 220, 230, 240, 250, 255, 258, 300, 260, 350};
  block.cusps = {290, 320, 20, 50};
  return block;
}

// The days of March 2000: Mars at 80 + n and Venus at 103 + n on the (n + 1)th, so that
// Mars squares the Sun from the 9th to the 13th and Venus meets the Moon from the 6th
// to the 10th (orbs of 3); every other body stays put.
EphemerisDay MarchDay(long day_number) {
  const double n = static_cast<double>(day_number - DayNumberFromDate(1, 3, 2000));
  EphemerisDay day;
  day.longitude_deg = {0, 150, 150, 150, 103 + n, 80 + n, 150, 150, 150, 150, 150};
  return day;
}

class ConditioSearchTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    testing::WriteJobFile({testing::FixedChartRecord(32)});
    testing::WriteGrafo({NatalBlock()});
    testing::WriteEphemeris(DayNumberFromDate(31, 3, 2000), MarchDay);
    PreferenceRecord orbs = kShippedConditioPreferences;
    WriteBytes("prefetr2.ini", EncodePreferenceRecord(orbs) + EncodePreferenceRecord(orbs));
  }
  // Mars square the Sun; with `join` also Venus conjunct the Moon.
  ConditioBoxes Boxes(std::string start, std::string end, int join = -1) {
    ConditioBoxes boxes;
    boxes.startDate = std::move(start);
    boxes.endDate = std::move(end);
    boxes.conditionBoxes = {4, 4, 0, 3, 0, 1};
    boxes.joinBox = join;
    return boxes;
  }
  std::vector<std::string> Lines(const ConditioBoxes& boxes) {
    const ConditioResult result = RunConditioSearch(state, boxes);
    EXPECT_FALSE(result.refusal) << result.refusal->message;
    return result.lines;
  }

  platform::HeadlessSession session;
  SystemState state;
};

TEST(ReadConditioDate, ChecksCommasMonthDayYearInThisOrder) {
  struct Case {
    const char* text;
    CalendarDate date;     // when accepted
    const char* refusal;   // otherwise
  };
  const Case cases[] = {
      {"1,1,1900", {1, 1, 1900}, ""},
      {"31,12,2049", {31, 12, 2049}, ""},
      {" 7 , 03 ,2001", {7, 3, 2001}, ""},
      {"12x,5,1990", {12, 5, 1990}, ""},
      {"1, 1, 20 00", {1, 1, 2000}, ""},
      {"29,2,1900", {29, 2, 1900}, ""},
      {"5.7,3.2,2000.9", {5, 3, 2000}, ""},
      {"31,12,1899", {}, "NON POSSO CALCOLARE PER QUEST'ANNO"},
      {"1,1,2050", {}, "NON POSSO CALCOLARE PER QUEST'ANNO"},
      {"7,3,01", {}, "NON POSSO CALCOLARE PER QUEST'ANNO"},
      {"29,2,1901", {}, "questo mese FEBBRAIO   \xE8 di 28 giorni FEBBRAIO  "},
      {"31,4,2000", {}, "questo mese APRILE     \xE8 di 30 giorni APRILE    "},
      {"0,5,2000", {}, "questo mese MAGGIO     \xE8 di 31 giorni MAGGIO    "},
      {"0,13,2000", {}, "PER IL MESE POSSO ACCETTARE VALORI COMPRESI TRA 0 E 12"},
      {"1,0,2000", {}, "PER IL MESE POSSO ACCETTARE VALORI COMPRESI TRA 0 E 12"},
      {"15/3/2000", {}, "ERRORE NELLE VIRGOLE"},
      {"15,3,2000,", {}, "ERRORE NELLE VIRGOLE"},
      {"31,2,x", {}, "questo mese FEBBRAIO   \xE8 di 29 giorni FEBBRAIO  "},
  };
  for (const Case& c : cases) {
    const ConditioDate read = ReadConditioDate(c.text);
    EXPECT_EQ(read.refusal, c.refusal) << c.text;
    if (read.date) {
      EXPECT_EQ(*read.date, c.date) << c.text;
    }
  }
  EXPECT_EQ(DayNumberFromDate(29, 2, 1900), DayNumberFromDate(1, 3, 1900));
}

// Guards the fault of a part too large for a whole number being taken as some other
// value: each part is checked before it becomes one.
TEST(ReadConditioDate, APartTooLargeIsRefusedByItsOwnCheck) {
  EXPECT_EQ(ReadConditioDate("1,1,99999999999").refusal, "NON POSSO CALCOLARE PER QUEST'ANNO");
  EXPECT_EQ(ReadConditioDate("1,99999999999,2000").refusal, "PER IL MESE POSSO ACCETTARE VALORI COMPRESI TRA 0 E 12");
  EXPECT_EQ(ReadConditioDate(std::string(400, '9') + ",1,2000").refusal,
            "questo mese GENNAIO    \xE8 di 31 giorni GENNAIO   ");
}

TEST(ConditionHolds, AspectsHousesAndStelliums) {
  ConditioSearch search;
  search.conditionOrbs = {0, 4, 0, -1, 2, 3, 2, 2, 2, 3};
  search.chart.reportPoints = {0, 10, 110, 0, 0, 0, 0, 0, 0, 0, 0, 350, 260};
  search.chart.cuspsByHouse = {0, 350, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320, 350};
  struct Case {
    Condition condition;
    std::array<double, 11> longitudes;  // 1 Sun .. 10 Pluto
    bool holds;
  };
  auto mars = [](double l) { return std::array<double, 11>{0, 100, 100, 100, 100, l, 100, 100, 100, 100, 100}; };
  const Case cases[] = {
      {{5, 1, 1}, mars(13.99), true},    // conjunction orb 4: 3.99 from the Sun
      {{5, 1, 1}, mars(14.00), false},   // 4.00: the bounds are strict
      {{5, 1, 1}, mars(6.01), true},
      {{5, 2, 1}, mars(40), false},      // semisextile orb 0
      {{5, 3, 1}, mars(55), false},      // semisquare "N"
      {{5, 9, 1}, mars(188), true},      // 178 apart
      {{5, 9, 1}, mars(192), true},      // 182 folded to 178
      {{5, 9, 1}, mars(187), false},     // 177
      {{5, 5, 12}, mars(170), true},     // square to the Midheaven at 260
      {{5, 10, 1}, mars(355), true},     // house 1 from 350 to 20
      {{5, 10, 1}, mars(10), true},
      {{5, 10, 1}, mars(20), true},
      {{5, 10, 1}, mars(350), false},
      {{5, 10, 2}, mars(50), true},      // house 2 from 20 to 50
      {{5, 10, 2}, mars(20), false},
      {{11, 10, 7}, {0, 175, 180, 100, 100, 100, 100, 100, 100, 100, 100}, false},  // two bodies
      {{11, 10, 7}, {0, 175, 180, 185, 100, 100, 100, 100, 100, 100, 100}, true},   // three, the Moon among them
  };
  for (const Case& c : cases) {
    EphemerisDay day;
    day.longitude_deg = c.longitudes;
    EXPECT_EQ(ConditionHolds(c.condition, search, day), c.holds)
        << c.condition.planet << " " << c.condition.kind << " " << c.condition.target << " " << c.longitudes[5];
  }
  // A Midheaven of 180 gives a fourth cusp of 360: with a fifth cusp of 30 the fourth
  // house holds the longitudes from 0 up to 30.
  ConditioChart chart;
  chart.cuspsByHouse[4] = 360;
  chart.cuspsByHouse[5] = 30;
  EXPECT_TRUE(LongitudeInHouse(0, 4, chart));
  EXPECT_TRUE(LongitudeInHouse(30, 4, chart));
  EXPECT_FALSE(LongitudeInHouse(31, 4, chart));
}

TEST(ConditioHeaderLine, TheConditionsInWordsInCapitals) {
  ConditioSearch mars_square_sun;
  mars_square_sun.first = {5, 5, 1};
  EXPECT_EQ(ConditioHeaderLine(mars_square_sun), "CONDIZIONE RICERCATA : MARTE IN QUADRATO  A SOLE");
  ConditioSearch stellium;
  stellium.first = {11, 10, 1};
  EXPECT_EQ(ConditioHeaderLine(stellium), "CONDIZIONE RICERCATA : STELLIUM IN CASA PRIMA");
  ConditioSearch both = mars_square_sun;
  both.second = {11, 10, 1};
  both.join = ConditionJoin::And;
  EXPECT_EQ(ConditioHeaderLine(both), "CONDIZIONE RICERCATA : MARTE IN QUADRATO  A SOLE E  STELLIUM IN CASA PRIMA");
  both.join = ConditionJoin::Xor;
  both.second = {2, 10, 10};
  EXPECT_EQ(ConditioHeaderLine(both),
            "CONDIZIONE RICERCATA : MARTE IN QUADRATO  A SOLE ESCLUSIVAM. OPPURE  LUNA IN CASA DECIMA");
  both.join = ConditionJoin::Or;
  both.second = {10, 1, 12};
  EXPECT_EQ(ConditioHeaderLine(both),
            "CONDIZIONE RICERCATA : MARTE IN QUADRATO  A SOLE OPPURE  PLUTONE IN CONGIUNZIONE  A MEDIOCIELO");
}

TEST_F(ConditioSearchTest, PeriodsRunFromTheFirstDayHeldToTheFirstDayNoLongerHeld) {
  EXPECT_EQ(Lines(Boxes("1,3,2000", "20,3,2000")),
            (std::vector<std::string>{"CONDIZIONE RICERCATA : MARTE IN QUADRATO  A SOLE",
                                      "Dal  9/ 3/ 2000  al  14/ 3/ 2000", ""}));
  EXPECT_EQ(Lines(Boxes("9,3,2000", "13,3,2000"))[1], "Dal  9/ 3/ 2000  al  13/ 3/ 2000")
      << "held on every day: up to the end date";
  EXPECT_EQ(Lines(Boxes("1,3,2000", "9,3,2000"))[1], "CONDIZIONE NON TROVATA") << "first held on the end date";
  EXPECT_EQ(Lines(Boxes("10,3,2000", "10,3,2000"))[1], "CONDIZIONE NON TROVATA") << "one day";
}

TEST_F(ConditioSearchTest, JoinedConditions) {
  const auto periods = [&](int join, std::string end) {
    std::vector<std::string> lines = Lines(Boxes("1,3,2000", std::move(end), join));
    return std::vector<std::string>(lines.begin() + 1, lines.end() - 1);
  };
  EXPECT_EQ(periods(3, "20,3,2000"), (std::vector<std::string>{"Dal  9/ 3/ 2000  al  11/ 3/ 2000"})) << "AND";
  EXPECT_EQ(periods(2, "20,3,2000"), (std::vector<std::string>{"Dal  6/ 3/ 2000  al  14/ 3/ 2000"})) << "OR";
  EXPECT_EQ(periods(1, "20,3,2000"),
            (std::vector<std::string>{"Dal  6/ 3/ 2000  al  9/ 3/ 2000", "Dal  11/ 3/ 2000  al  14/ 3/ 2000"}))
      << "XOR";
  EXPECT_EQ(periods(0, "20,3,2000"), (std::vector<std::string>{"Dal  9/ 3/ 2000  al  14/ 3/ 2000"}))
      << "(-----): the first row alone";
}

// Guards the fault of a two-condition period still open on the end date being lost
// (and "CONDIZIONE NON TROVATA" shown) where one condition's is listed.
TEST_F(ConditioSearchTest, TwoConditionsStillHoldingOnTheEndDateAreListedUpToIt) {
  const std::vector<std::string> lines = Lines(Boxes("1,3,2000", "12,3,2000", 2));
  EXPECT_EQ(lines[1], "Dal  6/ 3/ 2000  al  12/ 3/ 2000");
}

TEST_F(ConditioSearchTest, RefusalsInTheirOrderWithTheirBoxes) {
  struct Case {
    ConditioBoxes boxes;
    const char* message;
    std::optional<ConditioField> field;
    int box;
  };
  ConditioBoxes and_without_kind = Boxes("1,3,2000", "20,3,2000", 3);
  and_without_kind.conditionBoxes[4] = -1;
  ConditioBoxes one_row_without_second = Boxes("1,3,2000", "20,3,2000", 0);
  one_row_without_second.conditionBoxes = {4, 4, -1, -1, -1, -1};
  const Case cases[] = {
      {Boxes("1/3/2000", "0,13,2000"), "ERRORE NELLE VIRGOLE", ConditioField::StartDate, 0},
      {Boxes("1,3,2000", "0,13,2000"), "PER IL MESE POSSO ACCETTARE VALORI COMPRESI TRA 0 E 12",
       ConditioField::EndDate, 0},
      {Boxes("20,3,2000", "1,3,2000"), "BISOGNA INVERTIRE LE DATE", std::nullopt, 0},
      {Boxes("20,3,2000", "1,3,2050"), "NON POSSO CALCOLARE PER QUEST'ANNO", ConditioField::EndDate, 0},
      {and_without_kind, "BISOGNA INSERIRE TUTTI GLI ELEMENTI", ConditioField::ConditionBox, 4},
      {one_row_without_second, "BISOGNA INSERIRE TUTTI GLI ELEMENTI", ConditioField::ConditionBox, 2},
  };
  for (const Case& c : cases) {
    const ConditioResult result = RunConditioSearch(state, c.boxes);
    ASSERT_TRUE(result.refusal) << c.message;
    EXPECT_EQ(result.refusal->message, c.message);
    EXPECT_EQ(result.refusal->field, c.field) << c.message;
    if (c.field == ConditioField::ConditionBox) {
      EXPECT_EQ(result.refusal->conditionBox, c.box);
    }
    EXPECT_TRUE(result.lines.empty());
  }
  ConditioBoxes second_row_left_empty = Boxes("1,3,2000", "20,3,2000", 0);
  second_row_left_empty.conditionBoxes[4] = -1;
  EXPECT_FALSE(RunConditioSearch(state, second_row_left_empty).refusal) << "with (-----) row 2 is not checked";
}

// Guards the faults of a missing or cut "grafo" and a short "effe.dat" giving a search
// over nothing (or over an earlier subject's chart), and of a "prefetr2.ini" without
// record 2 giving orbs read from nothing.
TEST_F(ConditioSearchTest, MissingFilesAreToldAndNothingIsListed) {
  const std::string grafo = testing::ExchangeBlockText(NatalBlock(), true);
  WriteBytes("grafo", grafo.substr(0, grafo.size() / 2));
  EXPECT_EQ(RunConditioSearch(state, Boxes("1,3,2000", "20,3,2000")).refusal->message,
            "Il file \"grafo\" si interrompe a met\xE0 del tema 1.");
  platform::DeleteFile("grafo");
  EXPECT_EQ(RunConditioSearch(state, Boxes("1,3,2000", "20,3,2000")).refusal->message,
            "Manca il file \"grafo\" con i temi calcolati.");
  testing::WriteGrafo({NatalBlock()});
  EXPECT_EQ(RunConditioSearch(state, Boxes("1,3,2000", "1,4,2000")).refusal->message,
            "Effemeridi non disponibili per il giorno 1/4/2000");

  PreferenceRecord factory = kShippedConditioPreferences;
  factory.values[4] = -1;  // no squares
  WriteBytes("prefetr2.ini", EncodePreferenceRecord(factory) + "cut");
  EXPECT_EQ(Lines(Boxes("1,3,2000", "20,3,2000"))[1], "CONDIZIONE NON TROVATA") << "record 1 in place of record 2";
  WriteBytes("prefetr2.ini", "");
  EXPECT_EQ(Lines(Boxes("1,3,2000", "20,3,2000"))[1], "Dal  9/ 3/ 2000  al  14/ 3/ 2000") << "the shipped orbs";
  EXPECT_FALSE(state.files.IsOpen(kEphemerisChannel));
}

// Guards the fault of a damaged orb in "prefetr2.ini": an infinite square orb held on
// every day of the span. A record with a value that is no number reads as missing, so
// the shipped orbs apply.
TEST_F(ConditioSearchTest, AnOrbThatIsNoNumberMakesTheRecordMissing) {
  for (double damaged : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    PreferenceRecord orbs = kShippedConditioPreferences;
    orbs.values[4] = damaged;  // the square
    WriteBytes("prefetr2.ini", EncodePreferenceRecord(orbs) + EncodePreferenceRecord(orbs));
    EXPECT_EQ(Lines(Boxes("1,3,2000", "20,3,2000"))[1], "Dal  9/ 3/ 2000  al  14/ 3/ 2000") << damaged;
  }
}

TEST(ShippedConditioPreferenceFile, HoldsTheFactoryValuesInBothRecords) {
  const std::string bytes = testing::ReadBytes(std::string(ZEPHON_SOURCE_DATA_DIR) + "/prefetr2.ini");
  const std::string factory = EncodePreferenceRecord(kShippedConditioPreferences);
  EXPECT_EQ(bytes, factory + factory);
  const PreferenceRecord expected{'A', {3, 1, 1.5, 2, 3, 3, 1.5, 1, 3, 0, -1}};
  EXPECT_EQ(DecodePreferenceRecord(factory)->values, expected.values);
  EXPECT_EQ(bytes[0], 'A');
}

}  // namespace
}  // namespace zephon
