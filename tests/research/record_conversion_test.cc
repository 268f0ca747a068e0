// The job records the two imports write: the dBASE record conversion, the fixed-column
// lines, and the longitude in time that both use.
#include <cmath>
#include <filesystem>
#include <sstream>
#include <variant>

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/number_text.h"
#include "common/text_case.h"
#include "engine/time_counts.h"
#include "research/dbf_record_conversion.h"
#include "research/longitude_time.h"
#include "research/raw_import.h"
#include "dbf_builder.h"
#include "temp_folder.h"

namespace zephon {
namespace {

namespace column = chart_record;
using testing::ResearchRecord;

std::string Field(const std::string& record, ChartRecordField field) { return std::string(FieldText(record, field)); }

std::string Convert(const std::string& record_bytes, std::vector<DbfField> fields = {}) {
  if (fields.empty())
    for (const testing::DbfFieldSpec& spec : testing::ResearchFields())
      fields.push_back({spec.name, spec.type, spec.length, 0});
  std::vector<std::string> values;
  ReadDbfRecord(record_bytes, fields, values);
  const auto converted = ConvertDbfRecord(values, fields);
  if (const auto* unread = std::get_if<UnreadCoordinate>(&converted))
    return "field " + std::to_string(unread->position) + " unread: " + unread->text;
  return std::get<std::string>(converted);
}

TEST(LongitudeTimeTest, WorkedValuesAndTheTwoMends) {
  const struct {
    double longitude_dm;
    const char* text;
  } rows[] = {
      {-2.20, "-.09"}, {-12.29, "-.49998"}, {4.29, ".18"}, {-16.52, "-1.07"}, {-0.05, "0"}, {-0.10, "0"},
      // 7 deg 23' gives 29 min 32 s of time, one minute up: 30 minutes, not .29994 (29 min 99 s).
      {7.23, ".3"},
      // 10 hours or more do not fit the 8 columns with their seconds: rounded to the minute.
      {-164.38, "-10.59"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(TimeColumnText(ConvertLongitudeToTime(row.longitude_dm)), row.text) << row.longitude_dm;
  EXPECT_EQ(TimeColumnText(-10.57996), "-10.58");
  EXPECT_EQ(TimeColumnText(10.57996), "10.57996") << "eight characters fit";
  EXPECT_EQ(TimeColumnText(10.57996, " "), " 10.58");
}

TEST(LongitudeTimeTest, TheChartReadsEveryLongitudeAsAWholeMinute) {
  // Every arc-minute of longitude either way: the engine reads the written text back as
  // hours and whole minutes, never with the seconds of a cut ".29994" or "-10.5799".
  for (int degrees = -179; degrees <= 179; ++degrees) {
    for (int minutes = 0; minutes < 60; ++minutes) {
      const double longitude = degrees + (degrees < 0 ? -minutes : minutes) / 100.0;
      for (std::string_view prefix : {"", " "}) {
        const std::string text = PadOrCut(TimeColumnText(ConvertLongitudeToTime(longitude), prefix), 8);
        const double read_hm = ConvertLongitude(ReadNumber(text)).lonHM;
        EXPECT_NEAR(read_hm, std::round(read_hm * 100) / 100, 1e-9) << longitude << " written \"" << text << "\"";
      }
    }
  }
}

// The coordinates are degrees.minutes: the latitude written as it stands, the longitude
// turned into time (the detour through decimal degrees put every place wrong).
TEST(DbfConversionTest, ARecordFillsTheWholeJobRecord) {
  const std::string record =
      Convert(ResearchRecord("Mario Rossi", "12/04/1950", "08:05:40", "ROMA", "Roma", "41.54", "-12.29"));
  const std::string expected = "23 " + PadOrCut("Mario Rossi", 32) + PadOrCut("Roma", 30) + " " +
                               "12 4  1950 8  5  40 " + "-.498   " + "-.49998 " + "41.54   " + std::string(65, ' ');
  EXPECT_EQ(record, expected);
  EXPECT_EQ(record.size(), 175u);
}

// The coordinate fields take the notations of the input window's boxes; what none of
// them reads is refused rather than stored as some other place.
TEST(DbfConversionTest, CoordinatesInTheInputWindowsNotations) {
  const auto convert = [](const char* latitude, const char* longitude) {
    return Convert(ResearchRecord("A", "1/1/1950", "12:00", "MET", "B", latitude, longitude));
  };
  const struct {
    const char* latitude;
    const char* longitude;
    const char* latitude_column;
    const char* longitude_column;
  } read[] = {
      {"41N54", "12E29", "41.54   ", "-.49998 "},  {"41n54", "12e29", "41.54   ", "-.49998 "},
      {"41.54", "-12.29", "41.54   ", "-.49998 "},  {"41,54", "-12,29G", "41.54   ", "-.49998 "},
      {"33S52", "151E13", "-33.52  ", "-10.05  "}, {"-33.52", "-151.13G", "-33.52  ", "-10.05  "},
      {"40N43", "74W00", "40.43   ", "4.56    "},   {"40.43", "74", "40.43   ", "4.56    "},
      {"51N30", "0w07", "51.3    ", "0       "},    {"0", ".07", "0       ", "0       "},
      {"90.00", "-180.00", "90      ", "-12     "},
  };
  for (const auto& row : read) {
    const std::string record = convert(row.latitude, row.longitude);
    EXPECT_EQ(Field(record, column::kLatitude), row.latitude_column) << row.latitude;
    EXPECT_EQ(Field(record, column::kLongitude), row.longitude_column) << row.longitude;
  }
  // Decimal degrees, minutes of 60 and more, beyond the range, empty, exponents, the
  // other coordinate's letters.
  const struct {
    const char* latitude;
    const char* longitude;
    int refused_position;
  } refused[] = {
      {"45.4642", "9E11", 6}, {"45.75", "9E11", 6},   {"91", "9E11", 6},       {"", "9E11", 6},
      {"9E11", "9E11", 6},    {"45N28", "9.1895", 7}, {"45N28", "9E75", 7},    {"45N28", "181", 7},
      {"45N28", "12E5", 7},   {"45N28", "1.2e30", 7}, {"45N28", "45N28", 7},   {"45N28", "", 7},
  };
  for (const auto& row : refused) {
    const char* field_text = row.refused_position == 6 ? row.latitude : row.longitude;
    EXPECT_EQ(convert(row.latitude, row.longitude),
              "field " + std::to_string(row.refused_position) + " unread: " + PadOrCut(field_text, 8))
        << row.latitude << " " << row.longitude;
  }
}

TEST(DbfConversionTest, ZoneAbbreviations) {
  const struct {
    const char* key;
    const char* zone;
  } rows[] = {{"ONZD", "-12.3   "}, {"ONZT", "-11.3   "}, {"ROMA", "-.498   "}, {" PARI ", "-.06    "},
              {"GMT/UT", "0       "}, {"IDLW", "12      "}, {"CET", "0       "}, {"roma", "0       "},
              {"", "0       "}};
  for (const auto& row : rows) {
    const std::string record = Convert(ResearchRecord("A", "1/1/1950", "12:00", row.key, "B", "45", "-9"));
    EXPECT_EQ(Field(record, column::kZone), row.zone) << "\"" << row.key << "\"";
  }
  EXPECT_EQ(ZoneAbbreviationTable.size(), 51u);
}

TEST(DbfConversionTest, ADateFieldIsReadAsTheDateItHoldsAndLaterFieldsChangeNothing) {
  std::vector<DbfField> fields = {{"NOME", 'C', 4, 0},  {"NATO", 'D', 8, 0},  {"ORA", 'C', 5, 0},
                                  {"FUSO", 'C', 4, 0},  {"LUOGO", 'C', 4, 0}, {"LAT", 'C', 5, 0},
                                  {"LON", 'C', 5, 0},   {"NOTE", 'M', 10, 0}, {"ETA", 'N', 3, 0}};
  const std::string base = " Anna19500412" "14:30" "GMT " "Nizz" "43.42" "-7.16";
  const std::string a = Convert(base + "0000000001" + " 70", fields);
  const std::string b = Convert(base + "xxxxxxxxxx" + "abc", fields);
  EXPECT_EQ(a, b) << "fields after the seventh change nothing";
  EXPECT_EQ(Field(a, column::kDay) + Field(a, column::kMonth) + Field(a, column::kYear), "12 4  1950 ")
      << "a date field is read as the date it holds";
  EXPECT_EQ(Field(a, column::kLatitude), "43.42   ") << "latitude in degrees.minutes as it stands";
  EXPECT_EQ(Field(a, column::kLongitude), "-.29    ") << "7 deg 16' east is 29 minutes of time";
  EXPECT_EQ(Field(a, column::kName), PadOrCut("Anna", 32));
}

TEST(DbfConversionTest, TextFieldsAreCutNotTrimmed) {
  const std::string record =
      Convert(ResearchRecord("  Luigi", "1/1/1950", "12", "GMT", std::string(30, 'p'), "45.28", "-9.11"));
  EXPECT_EQ(Field(record, column::kName), PadOrCut("  Luigi", 32));
  EXPECT_EQ(Field(record, column::kBirthplace), std::string(30, 'p'));
  EXPECT_EQ(Field(record, column::kTimeFlag), " ");
}

// No window of French legal time: every date gets the standard zone of its period.
const LegalTimeTable kStandardZonesOnly{"LEGALI.FRA", {}, 2049, 1};

// The job record of a subject line.
std::string SubjectRecord(std::string_view line, const LegalTimeTable& legal_time = kStandardZonesOnly) {
  return ConvertRawBirthLine(line, legal_time).record.value_or("(nessun record)");
}

// A fixed-column line: category at 6, date and time from 12, coordinates from 28.
std::string RawLine(char category, const std::string& date_time, const std::string& latitude,
                    const std::string& longitude) {
  return "00001" + std::string(1, category) + "     " + date_time + "  " + latitude + longitude + "  note";
}

TEST(RawImportTest, SubjectLines) {
  const std::string son = SubjectRecord(RawLine('S', "05031950143005", "48N50", "02E20"));
  EXPECT_EQ(son.size(), 175u);
  EXPECT_EQ(Field(son, column::kName), "FIGLIO" + std::string(26, ' '));
  EXPECT_EQ(son.substr(35, 51), PadOrCut("Parigi", 30) + " 05 03 1950 14 30 05 ");
  EXPECT_EQ(Field(son, column::kZone), "-1      ");
  EXPECT_EQ(Field(son, column::kLongitude), "-.09    ");
  EXPECT_EQ(Field(son, column::kLatitude), " 48.5   ");
  EXPECT_EQ(son.substr(110), std::string(65, ' '));

  const std::string daughter = SubjectRecord(RawLine('D', "05031950143005", "33S52", "04W29"));
  EXPECT_EQ(Field(daughter, column::kLatitude), "-33.52  ");
  EXPECT_EQ(Field(daughter, column::kLongitude), " .18    ");
  EXPECT_EQ(Field(daughter, column::kName), PadOrCut("FIGLIA", 32));
  for (char not_a_subject : {'m', 'X', ' '})
    EXPECT_EQ(SubjectRecord(RawLine(not_a_subject, "05031950143005", "48N50", "02E20")), "(nessun record)");
}

TEST(RawImportTest, TheStandardZoneAtItsBoundaries) {
  const struct {
    const char* date;
    const char* zone;
  } rows[] = {{"15031891", "-.09    "}, {"16031891", "-.090000"}, {"11031911", "-.090000"},
              {"12031911", " 0      "}, {"16091945", " 0      "}, {"17091945", "-1      "}};
  for (const auto& row : rows) {
    const std::string record = SubjectRecord(RawLine('M', std::string(row.date) + "120000", "48N50", "02E20"));
    EXPECT_EQ(Field(record, column::kZone), row.zone) << row.date;
  }
}

TEST(RawImportTest, AShortLineIsWrittenWithBlanksAndZeros) {
  const std::string record = SubjectRecord("12345F     0512");
  EXPECT_EQ(record.size(), 175u);
  EXPECT_EQ(Field(record, column::kName), PadOrCut("DONNA", 32));
  EXPECT_EQ(record.substr(66, 20), "05 12    " + std::string(11, ' '));
  EXPECT_EQ(Field(record, column::kZone) + Field(record, column::kLongitude) + Field(record, column::kLatitude),
            PadOrCut(" 0", 8) + PadOrCut(" 0", 8) + PadOrCut(" 0", 8))
      << "a date of 5/12/0 is before 1891: the zone is the longitude in time";
}

class RawFileTest : public testing::TempFolderTest {
 protected:
  SystemState state;
};

TEST_F(RawFileTest, LineEndsAndLinesThatAreNoSubject) {
  const std::string man = RawLine('M', "01011950120000", "48N50", "02E20");
  const std::string woman = RawLine('F', "02021952120000", "48N50", "02E20");
  const std::string crlf = "ELENCO\r\n" + man + "\r\n\r\n" + woman + "\r\n";
  const std::string lf = "ELENCO\n" + man + "\n\n" + woman;
  for (const std::string& text : {crlf, lf}) {
    std::istringstream lines(text);
    ASSERT_EQ(ImportRawBirthFile(state, lines, "/dati/famiglie.raw", kStandardZonesOnly), std::nullopt);
    EXPECT_EQ(state.counts.totalCharts, 2);
    EXPECT_EQ(testing::ReadBytes("fileci"), SubjectRecord(man) + SubjectRecord(woman));
  }
  // A file without one subject line is no file of this form: refused, saying why.
  std::istringstream no_subject("intestazione\r\nm minuscola\r\n");
  ASSERT_EQ(ImportRawBirthFile(state, no_subject, "/dati/vuoto.raw", kStandardZonesOnly),
            "Il file /dati/vuoto.raw" + std::string(kNoSubjectLines));
  EXPECT_EQ(state.counts.totalCharts, 0);
  EXPECT_EQ(testing::ReadBytes("fileci"), "");
  EXPECT_EQ(ImportRawBirthFile(state, "manca.raw"), "Il file manca.raw non esiste");
  EXPECT_FALSE(std::filesystem::exists("manca.raw"));
}

// Fault guarded: the import gave every date its standard zone, so a birth in Paris on
// 25 June 1978 at 10.15 was computed an hour off, while the French clocks stood two hours
// east. The shipped table brings summer time, the war years and the day the standard
// zone changed.
TEST_F(RawFileTest, TheShippedTableGivesFranceItsLegalTime) {
  LinkFiles(ZEPHON_SOURCE_DATA_DIR, {"LEGALI.FRA"});
  const auto legal_time = ReadFrenchLegalTime(state.files);
  ASSERT_TRUE(std::holds_alternative<LegalTimeTable>(legal_time));
  const struct {
    const char* date_time;  // ddmmyyyyhhmmss
    const char* zone;
  } rows[] = {
      {"25061978101500", "-2      "}, {"25121978101500", "-1      "},  // summer and winter 1978
      {"01101978025900", "-2      "}, {"01101978030000", "-1      "},  // the last summer minute
      {"01071930120000", "-1      "}, {"01011930120000", " 0      "},  // between the wars
      {"01011943120000", "-1      "}, {"01071943120000", "-2      "},  // the war years
      {"16091945010000", "-2      "}, {"16091945120000", "-1      "},  // the day the zone changed
      {"01071950120000", "-1      "},                                  // no summer time in 1950
      {"15031891120000", "-.09    "},                                  // before the table: mean time
  };
  for (const auto& row : rows) {
    const std::string record =
        SubjectRecord(RawLine('M', row.date_time, "48N50", "02E20"), std::get<LegalTimeTable>(legal_time));
    EXPECT_EQ(Field(record, column::kZone), row.zone) << row.date_time;
  }
}

TEST_F(RawFileTest, AMissingOrDamagedTableRefusesTheImport) {
  testing::WriteBytes("famiglie.raw", RawLine('F', "01011940101500", "48N50", "02E20") + "\r\n" +
                                          RawLine('M', "25061978101500", "48N50", "02E20") + "\r\n");
  const std::string path = (folder() / "famiglie.raw").string();
  const struct {
    const char* table;  // nothing: no file
    std::string refusal;
  } cases[] = {
      {nullptr, "Il file LEGALI.FRA manca: senza l'ora legale francese i fusi orari dell'importazione sarebbero "
                "sbagliati"},
      {"1978,2,4,3.00,1,10,2.59,-2.00\r\n1979,31,2,3.00,30,9,2.59,-2.00\r\n",
       "Il file LEGALI.FRA \xE8 danneggiato alla riga 2 (l'inizio 31/2/1979 non \xE8 una data): senza l'ora legale "
       "francese i fusi orari dell'importazione sarebbero sbagliati"},
      {"1978,2,4,3.00,1,10,2.59\r\n", "Il file LEGALI.FRA \xE8 danneggiato alla riga 1 (ha 7 valori invece di 8): "
                                      "senza l'ora legale francese i fusi orari dell'importazione sarebbero sbagliati"},
      // "1O" for October read as 1: the window of 1978 ran backwards, and June took -1.
      {"1977,3,4,3.00,25,9,2.59,-2.00\r\n1978,2,4,3.00,1,1O,2.59,-2.00\r\n",
       "Il file LEGALI.FRA \xE8 danneggiato alla riga 2 (\"1O\" non \xE8 un numero): senza l'ora legale francese i "
       "fusi orari dell'importazione sarebbero sbagliati"},
      // A table cut after 1945 said nothing of 1978, and the birth of June took -1.
      {"1945,2,4,3.00,16,9,2.59,-2.00\r\n1945,16,9,2.00,16,9,23.59,-1.00\r\n",
       "Il file " + path + " ha alla riga 2 una nascita del 1978. Il file LEGALI.FRA finisce alla riga 2 con il 1945 "
       "e non dice nulla del 1978: senza l'ora legale francese i fusi orari dell'importazione sarebbero sbagliati"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("LEGALI.FRA");
    if (c.table) testing::WriteBytes("LEGALI.FRA", c.table);
    testing::WriteBytes("fileci", "an earlier job");
    EXPECT_EQ(ImportRawBirthFile(state, path), c.refusal);
    EXPECT_EQ(state.counts.totalCharts, 0);
    EXPECT_EQ(testing::ReadBytes("fileci"), "");
  }
}

TEST_F(RawFileTest, SubjectsAreCountedBeyondSixteenBits) {
  const std::string line = RawLine('F', "01011950120000", "48N50", "02E20") + "\n";
  std::string text;
  for (int n = 0; n < 40000; ++n) text += line;
  std::istringstream lines(text);
  ASSERT_EQ(ImportRawBirthFile(state, lines, "grande.raw", kStandardZonesOnly), std::nullopt);
  EXPECT_EQ(state.counts.totalCharts, 40000);
  EXPECT_EQ(std::filesystem::file_size("fileci"), 40000u * 175);
}

}  // namespace
}  // namespace zephon
