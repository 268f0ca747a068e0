/*
 * Checks the 54-byte place record from its encoding up to the lookup a user sees. The first tests
 * take the codec and the list line alone; the archive tests store records in a file in a temporary
 * folder and search it, with the answers to each message box queued in advance. The order of
 * queued answers therefore has to follow the order of records in the file, and a lookup that asks
 * more or less than expected shows up in the session.
 */
#include "archives/city_record.h"

#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "archives/archive_files.h"
#include "archives/archive_lists.h"
#include "archives/place_lookup.h"
#include "common/file_channels.h"
#include "common/packed_number.h"
#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using platform::MessageAnswer;
using testing::ReadBytes;
using testing::WriteBytes;

TEST(CityRecordTest, EveryByteSurvivesTheSubstitutionAndTheBlankIsStoredSubstituted) {
  std::string all_bytes;
  for (int code = 0; code < 256; ++code) all_bytes += static_cast<char>(code);
  // Applying the substitution twice gives back every byte, so one function serves for both
  // encoding and decoding.
  EXPECT_EQ(SubstitutePlaceName(SubstitutePlaceName(all_bytes)), all_bytes);
  // This and the next value both fit 255 minus the character code: the blank, 32, gives 223 and
  // "A", 65, gives 190.
  EXPECT_EQ(SubstitutePlaceName(" "), std::string(1, static_cast<char>(223)));
  EXPECT_EQ(SubstitutePlaceName("A"), std::string(1, static_cast<char>(190)));
}

TEST(CityRecordTest, RecordRoundTripPadsAndCutsTheNameAndKeepsTheNumbersExactly) {
  // The name has 36 characters, 6 more than its field holds.
  const CityRecord place{"San Giovanni in Persiceto di Bologna", -1.004, -0.4532, 41.554};
  const std::string bytes = EncodeCityRecord(place);
  ASSERT_EQ(bytes.size(), kCityRecordLength);
  // The numbers follow the 30 bytes of the name as doubles of 8 bytes each: 30 + 3 * 8 = 54.
  EXPECT_EQ(bytes.substr(30, 8), ConvertDoubleToBytes(-1.004));
  const auto back = DecodeCityRecord(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "San Giovanni in Persiceto di B");
  // Compared exactly, which holds because the doubles are stored as their bytes and never pass
  // through text.
  EXPECT_EQ(back->zone_hm, -1.004);
  EXPECT_EQ(back->longitude_hm, -0.4532);
  EXPECT_EQ(back->latitude_dm, 41.554);
  // Four bytes are no whole record, so decoding gives no value instead of a partly filled place.
  EXPECT_EQ(DecodeCityRecord(CityRecord{"Roma"}.name), std::nullopt);
}

TEST(CityRecordTest, PlaceListLineColumns) {
  EXPECT_EQ(PlaceListLine({"Roma", -0.5, -0.5, 41.55}),
            std::string("Roma") + std::string(26, ' ') + "    -.50    -.50   41.55");
  // Hundredths that round to 100 carry, so the line keeps 54 characters.
  EXPECT_EQ(PlaceListLine({"X", -0.999, 1.996, 41.9999}).substr(30), "   -1.00    2.00   42.00");
}

// Every test starts in a folder of its own without a place archive; Store adds records through the
// same path as the program.
class PlaceArchiveTest : public testing::TempFolderTest {
 protected:
  void Store(const PlaceBoxes& boxes) { AppendPlaceRecord(state, boxes); }
  std::optional<PlaceBoxes> LookUp(std::string_view typed) { return LookUpPlace(state, typed, '.'); }
  SystemState state;
  platform::HeadlessSession session;
};

TEST_F(PlaceArchiveTest, AStoreAfterAStrayTailWritesTheNextWholeRecordOverIt) {
  WriteBytes("daticitt.crt", EncodeCityRecord({"Roma", -1, -0.5, 41.55}) +
                                 EncodeCityRecord({"Milano", -1, -0.37, 45.28}) + "xy");
  // Two whole records end at byte 108. The new one must start there and cover the "xy", or every
  // later record would be read two bytes out of step.
  Store({"Torino", "-1", "-0,31", "45.04"});
  const std::string bytes = ReadBytes("daticitt.crt");
  ASSERT_EQ(bytes.size(), 3 * kCityRecordLength);
  const auto third = DecodeCityRecord(bytes.substr(108));
  ASSERT_TRUE(third);
  // Decoding keeps the padding, so callers that want the bare name have to trim it.
  EXPECT_EQ(third->name, PadOrCut("Torino", 30));
  EXPECT_EQ(third->longitude_hm, -0.31);  // the decimal comma is read as a point
}

TEST_F(PlaceArchiveTest, SearchOffersEveryNameHoldingTheKeyInRecordOrder) {
  for (const char* name : {"ROMA", "Milano", "Roma", "ROMAGNANO SESIA", "  ROMA"})
    Store({name, "-1,00", "-.5", "41.55"});
  // The answers go to "ROMA", "Roma" and "ROMAGNANO SESIA" in file order. The Yes ends the search,
  // so "  ROMA" is never offered.
  for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::No, MessageAnswer::Yes})
    session->ExpectMessage("Localit\xE0 trovata", answer);
  // Case and trailing blanks of the typed text do not count, and the key may be just a part of the
  // stored name.
  const auto found = LookUp("roma  ");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->place, "ROMAGNANO SESIA");
  // The boxes get at least two integer digits, "-01.00", while the message text below shows the
  // same zone as -1.00.
  EXPECT_EQ(found->zone, "-01.00");
  EXPECT_EQ(found->longitude, "-00.50");
  EXPECT_EQ(found->latitude, "41.55");
  const std::vector<platform::MessageRequest>& shown = session->ShownRequests();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].title, "Ricerca localit\xE0");
  EXPECT_EQ(shown[0].buttons, platform::MessageButtons::YesNoCancel);
  EXPECT_EQ(shown[0].text,
            "Localit\xE0 trovata: ROMA" + std::string(26, ' ') +
                "\r\n FUSO ORARIO : -1.00            LONGITUDINE : -0.50            LATITUDINE : 41.55");
}

// Guards records holding a NaN or 1E300: the NaN was cast to an int, the list line was
// "nan.0-2147483648" and longer than 54 characters, 1E300 was shown "+300.00", and "R"
// filled the boxes from them.
TEST_F(PlaceArchiveTest, DamagedRecordsAreListedWholeNeverUsedAndRewrittenAsTheyWere) {
  // A NaN and a number far too large stand for the two ways a stored double can be unusable; the
  // third record is sound.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::string records = EncodeCityRecord({"Roma Nan", -1, nan, 41.55}) +
                              EncodeCityRecord({"Roma Enorme", 1E300, -0.5, 41.55}) +
                              EncodeCityRecord({"Roma", -1, -0.5, 41.55});
  WriteBytes("daticitt.crt", records);
  std::vector<PlaceListEntry> entries;
  // The lambda shares ownership of the fill, so the fill lives as long as any copy of the lambda
  // does.
  RunToEnd([fill = std::make_shared<PlaceListFill>(state, entries)] { return fill->Step(); });
  ASSERT_EQ(entries.size(), 3u);
  // Seven asterisks after a blank fill the same 8 columns as a number, which keeps the line at 54
  // characters and the columns in place.
  EXPECT_EQ(entries[0].line.substr(30), "   -1.00 *******   41.55");
  EXPECT_EQ(entries[1].line.substr(30), " *******    -.50   41.55");
  for (const PlaceListEntry& entry : entries) EXPECT_EQ(entry.line.size(), kCityRecordLength);

  // Each damaged match is reported and passed over, and the search goes on to the sound record
  // after them.
  for (const char* name : {"Roma Nan", "Roma Enorme"})
    session->ExpectMessage(std::string("La localit\xE0 ") + name + " dell'archivio \xE8 danneggiata: non la posso usare.");
  session->ExpectMessage("Localit\xE0 trovata: Roma ", MessageAnswer::Yes);
  const auto found = LookUp("Roma");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->place, "Roma");
  session->CheckAllAnswered();

  RewritePlaceArchive(entries);
  // The entries carry the original record bytes, so even a number the list cannot show is written
  // back unchanged.
  EXPECT_EQ(ReadBytes("daticitt.crt"), records);
}

TEST_F(PlaceArchiveTest, FindingPlacesGivesEveryMatchAndAsksNothing) {
  for (const char* name : {"ROMA", "Milano", "Roma", "ROMAGNANO SESIA"}) Store({name, "-1,00", "-.5", "41.55"});
  std::vector<std::string> names;
  // The names come back padded to the field's width and are trimmed for the comparison.
  for (const CityRecord& place : FindPlaces(state, "ROMA").places) names.push_back(TrimTrailingBlanks(place.name));
  EXPECT_EQ(names, (std::vector<std::string>{"ROMA", "Roma", "ROMAGNANO SESIA"}));
  EXPECT_TRUE(session->ShownRequests().empty());
  // The archive has to be closed again even though no user choice ended the search.
  EXPECT_FALSE(state.files.IsOpen(kPlaceArchiveChannel));
}

TEST_F(PlaceArchiveTest, LeadingBlanksOfTheTypedPlaceStayInTheKey) {
  for (const char* name : {"ROMA", "  ROMA"}) Store({name, "-1", "-.5", "41.55"});
  // One blank belongs to the message and two to the stored name. The plain "ROMA" is not offered,
  // because the key still begins with two blanks.
  session->ExpectMessage("Localit\xE0 trovata:   ROMA", MessageAnswer::Yes);
  EXPECT_EQ(LookUp("  Roma")->place, "  ROMA");
  EXPECT_EQ(session->ShownRequests().size(), 1u);
}

TEST_F(PlaceArchiveTest, NoOnEveryHitOrCancelOrNoArchiveAcceptsNothing) {
  // Queued for the first lookup, which finds no archive.
  session->ExpectMessage(EmptyPlaceArchiveMessage());
  EXPECT_EQ(LookUp("Roma"), std::nullopt);  // no archive yet: created empty
  Store({"Roma", "-1", "-.5", "41.55"});
  Store({"Roma", "-1", "-.5", "41.55"});
  // The two No answers use up both records in the first lookup; the Cancel ends the second one at
  // its first hit.
  for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::No, MessageAnswer::Cancel})
    session->ExpectMessage("Localit\xE0 trovata: Roma", answer);
  EXPECT_EQ(LookUp("Roma"), std::nullopt);
  EXPECT_EQ(LookUp("Roma"), std::nullopt);
  session->CheckAllAnswered();
  EXPECT_FALSE(state.files.IsOpen(kPlaceArchiveChannel));
}

// Fault guarded: a place the archive lacks, or an empty archive, was met with silence.
TEST_F(PlaceArchiveTest, NoMatchIsToldWithHowToAddAPlace) {
  session->ExpectMessage(EmptyPlaceArchiveMessage());
  EXPECT_EQ(LookUp("Roma"), std::nullopt);  // no archive yet
  // With one record stored the archive is no longer empty, so a failed search must now give the
  // unknown-place message.
  Store({"Roma", "-1", "-.5", "41.55"});
  for (const char* typed : {"Parigi", " parigi "}) {
    session->ExpectMessage(UnknownPlaceMessage(typed));
    EXPECT_EQ(LookUp(typed), std::nullopt) << typed;
  }
  session->CheckAllAnswered();
  // The message quotes the typed name without its outer blanks, although the lookup received them.
  EXPECT_EQ(UnknownPlaceMessage(" parigi "),
            "Nell'archivio non c'\xE8 nessuna localit\xE0 \"parigi\". Per aggiungerla: scrivere nome, fuso orario, "
            "longitudine e latitudine e premere M accanto alla localit\xE0; oppure sceglierla dalla tabella delle "
            "localit\xE0 del mondo (barra di scorrimento della finestra NUOVA LOCALITA', che si apre dal grafico con "
            "MOLRIV o RIV. L.) e premere M.");
  EXPECT_EQ(session->ShownRequests().front().title, "Ricerca localit\xE0");
}

TEST_F(PlaceArchiveTest, AnEmptyOrBlankPlaceFillsAnEmptyNameAndZeroes) {
  // Nothing is stored here, yet a blank place counts as found: the result has a value, with zeroes
  // in the number boxes, and no message about the absent archive appears.
  for (const char* typed : {"", "   "}) {
    const auto filled = LookUp(typed);
    ASSERT_TRUE(filled);
    EXPECT_EQ(filled->place, "");
    EXPECT_EQ(filled->zone, "00.00");
    EXPECT_EQ(filled->latitude, "00.00");
  }
  EXPECT_TRUE(session->ShownRequests().empty());
}

}  // namespace
}  // namespace zephon
