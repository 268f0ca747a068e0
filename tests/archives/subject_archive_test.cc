/*
 * Checks how a subject goes from the input boxes to the archive and back. The format tests work on
 * strings: the boxes become a line with fixed columns, or a last-subject record, and are read back
 * into boxes. The fixture tests take the same path through files in a temporary folder, with the
 * message answers queued before the search or store that asks for them. The last test needs only
 * boxes and answers, and tries dates and zones against the historical zone question.
 */
#include "archives/subject_archive.h"

#include <gtest/gtest.h>

#include "archives/archive_files.h"
#include "archives/city_record.h"
#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using platform::MessageAnswer;
using testing::ReadBytes;
using testing::WriteBytes;

// The defaults are in loose typed form, with single digits, a decimal comma and no zero before the
// point, so the tests see the padding and conversion at work.
SubjectBoxes Subject(std::string name, std::string year = "1960") {
  SubjectBoxes s;
  s.name = std::move(name);
  s.day = "3";
  s.month = "4";
  s.year = std::move(year);
  s.hour = "9";
  s.minutes = "5";
  s.seconds = "7";
  s.timeFlag = "S";
  s.place = "Roma";
  s.zone = "-1,00";
  s.longitude = "-.5";
  s.latitude = "41.55";
  return s;
}

TEST(SubjectLineTest, ColumnsOfAStoredSubject) {
  const std::string line = *FormatSubjectLine(Subject("Mario Rossi"));
  ASSERT_EQ(line.size(), kSubjectLineLength);
  // Name, blank and place fill offsets 0 to 62, and the date starts at 64. The seconds follow the
  // minutes without a separator, the flag S is stored as a small s, and the three numbers end the
  // line at 106 characters.
  EXPECT_EQ(line, PadOrCut("Mario Rossi", 32) + " " + PadOrCut("Roma", 30) +
                      " 03/04/1960 09.0507s  -1.00    -.50   41.55");
}

TEST(SubjectLineTest, YearsBelowOneThousandAndCarriedHundredthsKeepEveryColumnInPlace) {
  SubjectBoxes early = Subject("Antico", "800");
  early.latitude = "41.999";
  early.timeFlag = "N";
  const std::string line = *FormatSubjectLine(early);
  ASSERT_EQ(line.size(), kSubjectLineLength);
  // 41.999 rounds to 42.00 with the carry going into the whole part, the year 800 gets a leading
  // zero, and the flag N is stored as a blank.
  EXPECT_EQ(line.substr(64), "03/04/0800 09.0507   -1.00    -.50   42.00");
}

TEST(SubjectLineTest, ReadingAlignsTheLineOnItsEnd) {
  const std::string line = *FormatSubjectLine(Subject("Mario, Rossi"));
  // Only the last 106 characters count, so two blanks or other text in front change nothing. The
  // comma asked for as decimal sign applies to the numbers, and the one in the name stays as it
  // is.
  for (const std::string& stored : {line, "  " + line, std::string("junk") + line}) {
    const SubjectBoxes boxes = SubjectBoxesFromLine(stored, ',');
    EXPECT_EQ(boxes.name, "Mario, Rossi");
    EXPECT_EQ(boxes.place, "Roma");
    EXPECT_EQ(boxes.day + boxes.month + boxes.year, "03041960");
    EXPECT_EQ(boxes.hour + boxes.minutes + boxes.seconds, "090507");
    EXPECT_EQ(boxes.timeFlag, "S");
    EXPECT_EQ(boxes.zone, "-01,00");
    EXPECT_EQ(boxes.longitude, "-00,50");
    EXPECT_EQ(boxes.latitude, "41,55");
  }
  SubjectBoxes no_flag = Subject("X");
  no_flag.timeFlag = "N";
  // A subject stored without the flag comes back with four blanks, not with N or an empty text.
  EXPECT_EQ(SubjectBoxesFromLine(*FormatSubjectLine(no_flag), '.').timeFlag, "    ");
}

TEST(SubjectLineTest, LastSubjectRoundTrip) {
  const std::string record = FormatLastSubjectRecord(Subject("Mario Rossi"));
  ASSERT_EQ(record.size(), kLastSubjectRecordLength);
  // Each number has 8 columns and stays as typed, except that a decimal comma becomes a point; the
  // archive line would round it to two decimals. The flag comes last, as character 108.
  EXPECT_EQ(record.substr(83), "-1.00   -.5     41.55   S");
  const SubjectBoxes back = SubjectBoxesFromLastSubject(record, '.');
  EXPECT_EQ(back.name, "Mario Rossi");
  EXPECT_EQ(back.place, "Roma");
  EXPECT_EQ(back.year, "1960");
  EXPECT_EQ(back.seconds, "7");
  EXPECT_EQ(back.zone, "-01.00");
  EXPECT_EQ(back.longitude, "-00.50");
  EXPECT_EQ(back.timeFlag, "S");
  SubjectBoxes rome = Subject("Mario Rossi");
  rome.longitude = "-.4956";
  EXPECT_EQ(SubjectBoxesFromLastSubject(FormatLastSubjectRecord(rome), '.').longitude, "-00.4956")
      << "the last subject comes back as typed, like a recalled place";
}

class SubjectArchiveTest : public testing::TempFolderTest {
 protected:
  SubjectSearchResult Search(std::string_view typed) { return SearchSubjectArchive(state, typed, '.'); }
  SystemState state;
  platform::HeadlessSession session;
};

TEST_F(SubjectArchiveTest, AMissingArchiveIsEmptyAndTheFirstStoreCreatesIt) {
  EXPECT_EQ(Search("Rossi").outcome, SubjectSearchOutcome::NotFound);
  AppendSubjectLine(state, Subject("Mario Rossi"));
  AppendSubjectLine(state, Subject("Anna Bianchi"));
  const std::string bytes = ReadBytes("DATINASCITA");
  EXPECT_EQ(bytes.size(), 2 * 108u);
  EXPECT_EQ(bytes.substr(106, 2), "\r\n");
}

// Guards lines that were not 106 characters: a year before Christ took five ("-0044")
// and "Giulio Cesare" came back as "iulio Cesare"; hour 100 or year 12345 did the same.
TEST_F(SubjectArchiveTest, EveryStoredLineIsWholeOrNotStoredWithTheBoxNamed) {
  SubjectBoxes caesar = Subject("Giulio Cesare", "-44");
  caesar.day = "12";
  caesar.month = "07";
  ASSERT_TRUE(AppendSubjectLine(state, caesar));
  const std::string stored = ReadBytes("DATINASCITA");
  ASSERT_EQ(stored.size(), kSubjectLineLength + 2);
  const SubjectBoxes back = SubjectBoxesFromLine(stored.substr(0, kSubjectLineLength), '.');
  EXPECT_EQ(back.name, "Giulio Cesare");
  EXPECT_EQ(back.place, "Roma");
  // The year has four columns, sign included, so -44 is stored as -044 and the name in front keeps
  // its place.
  EXPECT_EQ(back.day + "/" + back.month + "/" + back.year, "12/07/-044");
  EXPECT_EQ(back.latitude, "41.55");

  // Each row names one box through a pointer to member, a value that is refused for it, and the
  // caption the message must show. Both 12345 and -1000 need five characters, one more than the
  // year column has.
  const struct {
    std::string SubjectBoxes::*box;
    const char* value;
    const char* caption;
  } unfit[] = {
      {&SubjectBoxes::hour, "100", "ora"},          {&SubjectBoxes::year, "12345", "anno"},
      {&SubjectBoxes::year, "-1000", "anno"},       {&SubjectBoxes::day, "-5", "giorno"},
      {&SubjectBoxes::zone, "99999", "fuso orario"}, {&SubjectBoxes::latitude, "10000", "latitudine"},
  };
  for (const auto& row : unfit) {
    SubjectBoxes subject = Subject("Mario Rossi");
    subject.*row.box = row.value;
    session->ExpectMessage(std::string("Soggetto non registrato: il valore della casella \"") + row.caption +
                           "\" non entra nell'archivio.");
    EXPECT_FALSE(AppendSubjectLine(state, subject)) << row.value;
  }
  EXPECT_EQ(ReadBytes("DATINASCITA"), stored) << "nothing appended";
}

TEST_F(SubjectArchiveTest, LookupsWithScriptedAnswers) {
  // The second line has two blanks in front, as imported lines do, and must be found like the
  // first.
  WriteBytes("DATINASCITA", *FormatSubjectLine(Subject("Mario Rossi")) + "\r\n  " +
                                *FormatSubjectLine(Subject("Rossana Verdi", "1975")) + "\r\n");
  session->ExpectMessage("Soggetto trovato: MARIO ROSSI", MessageAnswer::No);
  session->ExpectMessage("Soggetto trovato: ROSSANA VERDI", MessageAnswer::Yes);
  session->ExpectMessage(std::string(kRecalledCoordinatesNote));  // Roma is not in the place archive
  SubjectSearchResult result = Search("ross");
  EXPECT_EQ(result.outcome, SubjectSearchOutcome::Accepted);
  EXPECT_EQ(result.boxes.name, "Rossana Verdi");
  EXPECT_EQ(result.boxes.year, "1975");
  EXPECT_EQ(session->ShownRequests()[0].title, "Ricerca soggetto");
  EXPECT_EQ(session->ShownRequests()[0].text,
            "Soggetto trovato: " + PadOrCut("MARIO ROSSI", 32) + "\r\n NATO/A A " + PadOrCut("Roma", 30) +
                " IL 03/04/1960\r\n FUSO ORARIO : -1.00  LONGITUDINE : -0.50  LATITUDINE : 41.55");

  // Cancel ends the search at once, without offering Rossana Verdi. No moves on to the next match,
  // and after the last one the result is the same as for no match.
  session->ExpectMessage("Soggetto trovato: MARIO ROSSI", MessageAnswer::Cancel);
  EXPECT_EQ(Search("ross").outcome, SubjectSearchOutcome::Cancelled);
  session->ExpectMessage("Soggetto trovato: MARIO ROSSI", MessageAnswer::No);
  session->ExpectMessage("Soggetto trovato: ROSSANA VERDI", MessageAnswer::No);
  EXPECT_EQ(Search("ross").outcome, SubjectSearchOutcome::NotFound);
  // Only the name is searched, not the place.
  EXPECT_EQ(Search("Roma").outcome, SubjectSearchOutcome::NotFound);
  // Three messages come from the first search, one from the cancelled search and two from the one
  // refused twice; the search for Roma adds none.
  EXPECT_EQ(session->ShownRequests().size(), 6u);
  EXPECT_EQ(kSubjectNotFoundStatus, "Soggetto non trovato" + std::string(60, ' '));
}

// Fault guarded: the line keeps coordinates to two decimals, so a subject stored with
// 9E11 (-.3644) came back as -.36 and its Midheaven moved 12 minutes without a word. A
// recall takes the exact values of the birthplace in the place archive whose coordinates
// the line holds rounded; without one it keeps the line's and says so.
TEST_F(SubjectArchiveTest, ARecalledSubjectTakesItsBirthplaceExactCoordinates) {
  struct Case {
    CityRecord place;  // in the place archive; no name: none stored
    std::string_view longitude;
    bool noted;
  };
  const Case cases[] = {
      {{"Torino", -1, -0.3644, 45.04}, "-00.3644", false},
      {{"TORINO", -1, -0.3644, 45.04}, "-00.3644", false},  // any case
      {{"Torino", -1, -0.3100, 45.04}, "-00.36", true},     // another longitude
      {{"Torino", -1, -0.3644, 45.10}, "-00.36", true},     // another latitude
      {{"Torino Nord", -1, -0.3644, 45.04}, "-00.36", true},  // another name
      {{"", 0, 0, 0}, "-00.36", true},
  };
  SubjectBoxes stored = Subject("Mario Rossi");
  stored.place = "Torino";
  stored.longitude = "-.3644";
  stored.latitude = "45.04";
  for (const Case& c : cases) {
    // Both files are written again for each case, so a place from the row before cannot supply the
    // coordinates. The line holds -.3644 as -.36: a place at -0.3644 rounds to that and matches,
    // one at -0.3100 does not.
    WriteBytes("DATINASCITA", *FormatSubjectLine(stored) + "\r\n");
    WriteBytes("daticitt.crt", c.place.name.empty() ? "" : EncodeCityRecord(c.place));
    session->ExpectMessage("Soggetto trovato: MARIO ROSSI", MessageAnswer::Yes);
    if (c.noted) session->ExpectMessage(std::string(kRecalledCoordinatesNote));
    const SubjectSearchResult result = Search("rossi");
    session->CheckAllAnswered();
    EXPECT_EQ(result.boxes.longitude, c.longitude) << c.place.name << " " << c.place.longitude_hm;
    EXPECT_EQ(result.boxes.zone + " " + result.boxes.latitude, "-01.00 45.04");
  }
}

TEST_F(SubjectArchiveTest, ABlankNameFillsFromABlankLineWithoutSearching) {
  // No archive exists in this test, so the accepted boxes come from a blank line: two blanks for
  // the day, and 00.00 for the zone.
  const SubjectSearchResult result = Search("   ");
  EXPECT_EQ(result.outcome, SubjectSearchOutcome::Accepted);
  EXPECT_EQ(result.boxes.name, "");
  EXPECT_EQ(result.boxes.day, "  ");
  EXPECT_EQ(result.boxes.zone, "00.00");
  EXPECT_EQ(result.boxes.timeFlag, "    ");
  EXPECT_TRUE(session->ShownRequests().empty());
}

TEST_F(SubjectArchiveTest, RecallingTheLastSubject) {
  EXPECT_FALSE(RecallLastSubject(state, '.'));  // missing "ultimo"
  // A whole record has 108 characters, and a file cut to 100 is treated like a missing one, so no
  // half-read subject reaches the boxes.
  WriteBytes("ultimo", FormatLastSubjectRecord(Subject("Mario Rossi")).substr(0, 100));
  EXPECT_FALSE(RecallLastSubject(state, '.'));  // short "ultimo"
  WriteLastSubject(state, Subject("Mario Rossi"));
  EXPECT_EQ(ReadBytes("ultimo").size(), kLastSubjectRecordLength);
  const auto recalled = RecallLastSubject(state, '.');
  ASSERT_TRUE(recalled);
  EXPECT_EQ(recalled->name, "Mario Rossi");
  EXPECT_EQ(recalled->latitude, "41.55");
}

// The question also fixes the text expected back: "rome" stands for -.5, which is 50 minutes, and
// "longitude" for the longitude in the same row.
struct ZoneCase {
  int day, month, year;
  std::string zone, longitude;
  std::optional<std::string> question;  // "longitude", "rome" or none
};

TEST_F(SubjectArchiveTest, HistoricalZoneQuestions) {
  // The rows sit on the limits: 21 September 1866 still offers the birthplace longitude as zone,
  // 22 September 1866 to 31 October 1893 offer -.5, and 1 November 1893 asks nothing. There is no
  // question either when the zone already has the offered value, compared as a number: -0,37
  // equals -0.37, and -00,50 equals -.5.
  const std::vector<ZoneCase> cases = {
      {21, 9, 1866, "-1", "-0.37", "longitude"},     {21, 9, 1866, "-0,37", "-0.37", std::nullopt},
      {22, 9, 1866, "-1", "-0.37", "rome"},          {15, 6, 1892, "-1", "-0.37", "rome"},
      {31, 10, 1893, "-1", "-0.37", "rome"},         {1, 11, 1893, "-1", "-0.37", std::nullopt},
      {1, 1, 1880, "-00,50", "-0.37", std::nullopt}, {1, 1, 1880, "-.5", "-0.37", std::nullopt},
  };
  for (const ZoneCase& c : cases) {
    // Requests pile up over the rows in one session, so each row counts from where the one before
    // stopped.
    const std::size_t before = session->ShownRequests().size();
    if (c.question) session->ExpectMessage("Per la data immessa", MessageAnswer::Yes);
    SubjectBoxes boxes = Subject("X", std::to_string(c.year));
    boxes.day = std::to_string(c.day);
    boxes.month = std::to_string(c.month);
    boxes.zone = c.zone;
    boxes.longitude = c.longitude;
    const auto corrected = OfferHistoricalZoneCorrection(boxes);
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year) +
                 " zone " + c.zone);
    if (!c.question) {
      EXPECT_EQ(session->ShownRequests().size(), before);
      EXPECT_FALSE(corrected);
      continue;
    }
    ASSERT_EQ(session->ShownRequests().size(), before + 1);
    EXPECT_EQ(session->ShownRequests().back().title, "CORREZIONE DATA");
    EXPECT_EQ(session->ShownRequests().back().default_button, 2);
    EXPECT_EQ(corrected, *c.question == "rome" ? std::string("-.5") : c.longitude);
  }
}

}  // namespace
}  // namespace zephon
