// The reader of the legal-time tables "LEGALI.ITA" and "LEGALI.FRA" over small damaged
// tables: each refusal names the file, the line and what is wrong there.
#include "common/legal_time_window.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "temp_folder.h"

namespace zephon {
namespace {

constexpr int kChannel = 6;

class LegalTimeTableTest : public testing::TempFolderTest {
 protected:
  std::variant<LegalTimeTable, std::string> Read(const std::string& bytes, bool with_zone) {
    testing::WriteBytes(with_zone ? "LEGALI.FRA" : "LEGALI.ITA", bytes);
    return ReadLegalTimeTable(files_, kChannel, with_zone ? "LEGALI.FRA" : "LEGALI.ITA", with_zone);
  }
  platform::FileChannels files_;
};

// Fault guarded: "1O" (a letter O for October) read as 1, so the 1978 window ran from
// April to January and every summer birth got the winter zone; and a window whose end
// came before its start was taken without a word.
TEST_F(LegalTimeTableTest, ADamagedEntryIsRefusedNamingItsLineAndWhy) {
  const struct {
    const char* bytes;
    bool with_zone;
    const char* refusal;
  } cases[] = {
      {"1977,3,4,3.00,25,9,2.59,-2.00\r\n1978,2,4,3.00,1,1O,2.59,-2.00\r\n", true,
       "Il file LEGALI.FRA \xE8 danneggiato alla riga 2 (\"1O\" non \xE8 un numero)"},
      {"1978,2,4,3.00,1,1,2.59,-2.00\r\n", true,
       "Il file LEGALI.FRA \xE8 danneggiato alla riga 1 (la fine (1/1 alle 2.59) non viene dopo l'inizio (2/4 alle "
       "3.00))"},
      {"1978,2,4,3.00,2,4,3.00\r\n", false,
       "Il file LEGALI.ITA \xE8 danneggiato alla riga 1 (la fine (2/4 alle 3.00) non viene dopo l'inizio (2/4 alle "
       "3.00))"},
      {"1944,3,4,3.00,1,5,2.59\r\n\r\n1944,1,7", false,
       "Il file LEGALI.ITA \xE8 danneggiato alla riga 3 (ha 3 valori invece di 7)"},
      {"1978,2,4,3.00,1,10,2.59\r\n", true,
       "Il file LEGALI.FRA \xE8 danneggiato alla riga 1 (ha 7 valori invece di 8)"},
      {"1978,2,4,3.00,,10,2.59\r\n", false, "Il file LEGALI.ITA \xE8 danneggiato alla riga 1 (un valore manca)"},
      {"1978,2,4,3,00,1,10,2.59\r\n", false,
       "Il file LEGALI.ITA \xE8 danneggiato alla riga 1 (ha 8 valori invece di 7)"},
      {"1944,3,13,3.00,1,5,2.59\r\n", false,
       "Il file LEGALI.ITA \xE8 danneggiato alla riga 1 (l'inizio 3/13/1944 non \xE8 una data)"},
      {"1979,1,2,3.00,29,2,2.59\r\n", false,
       "Il file LEGALI.ITA \xE8 danneggiato alla riga 1 (la fine 29/2/1979 non \xE8 una data)"},
      {"0,3,4,3.00,1,5,2.59\r\n", false, "Il file LEGALI.ITA \xE8 danneggiato alla riga 1 (l'anno 0 non \xE8 valido)"},
      {"1944,3,4,3.75,1,5,2.59\r\n", false,
       "Il file LEGALI.ITA \xE8 danneggiato alla riga 1 (3.75 non \xE8 un'ora dell'orologio)"},
      {"1944,3,4,3.00,1,5,2.59,-15\r\n", true,
       "Il file LEGALI.FRA \xE8 danneggiato alla riga 1 (il fuso -15 supera le 14 ore)"},
      {"1945,3,4,3.00,1,5,2.59\r\n1940,3,4,3.00,1,5,2.59\r\n", false,
       "Il file LEGALI.ITA \xE8 danneggiato alla riga 2 (l'anno 1940 viene dopo il 1945)"},
      {"\r\n \r\n", false, "Il file LEGALI.ITA \xE8 vuoto"},
  };
  for (const auto& c : cases) {
    const auto read = Read(c.bytes, c.with_zone);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.bytes;
    EXPECT_EQ(std::get<std::string>(read), c.refusal);
    EXPECT_FALSE(files_.IsOpen(kChannel));
  }
  std::filesystem::remove("LEGALI.ITA");
  EXPECT_EQ(std::get<std::string>(ReadLegalTimeTable(files_, kChannel, "LEGALI.ITA", false)),
            "Il file LEGALI.ITA manca");
}

// Fault guarded: a table cut after 1945 was read to its end as a whole table, and a birth
// of 1978 was taken as one without legal time. The table speaks for the years up to its
// last entry's, the years before its first included.
TEST_F(LegalTimeTableTest, ATableSpeaksForTheYearsUpToItsLastEntry) {
  const auto read =
      Read("1944,1,1,0.00,31,12,23.59,-2.00\n\n1945,2,4,3.00,16,9,2.59,-2.00\n1945,16,9,2.00,16,9,23.59,-1\n", true);
  ASSERT_TRUE(std::holds_alternative<LegalTimeTable>(read)) << std::get<std::string>(read);
  const LegalTimeTable& table = std::get<LegalTimeTable>(read);
  EXPECT_EQ(table.windows.size(), 3u);
  for (const double year : {1900.0, 1944.0, 1945.0}) EXPECT_EQ(UncoveredYear(table, year), std::nullopt) << year;
  EXPECT_EQ(UncoveredYear(table, 1978), "Il file LEGALI.FRA finisce alla riga 4 con il 1945 e non dice nulla del 1978");

  const struct {
    double day, month, year, time_hm;
    double zone;  // 0: no window
  } moments[] = {{16, 9, 1945, 2.59, -2}, {16, 9, 1945, 3.00, -1}, {16, 9, 1945, 23.59, -1},
                 {17, 9, 1945, 0.00, 0},  {31, 12, 1944, 23.59, -2}, {1, 7, 1943, 12.00, 0}};
  for (const auto& m : moments) {
    const LegalTimeWindow* window = FindLegalTimeWindow(table, m.day, m.month, m.year, m.time_hm);
    EXPECT_EQ(window ? window->zone_hm : 0, m.zone) << m.day << "/" << m.month << "/" << m.year << " " << m.time_hm;
  }
}

}  // namespace
}  // namespace zephon
