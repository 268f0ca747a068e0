/*
 * Runs the list windows' archive code against real files in a temporary folder: lists are filled
 * step by step, edited as a window would edit them, written back and compared byte for byte. The
 * list entries are the link between reading and rewriting, so what they carry besides the visible
 * line decides what survives. The search is driven through a scripted headless session, and the
 * last test interrupts a rewrite to check that the old file stays.
 */
#include "archives/archive_lists.h"

#include <gtest/gtest.h>

#include "archives/archive_files.h"
#include "archives/city_record.h"
#include "archives/subject_archive.h"
#include "common/file_channels.h"
#include "common/file_rewrite.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using platform::MessageAnswer;
using testing::ReadBytes;
using testing::WriteBytes;

class ArchiveListsTest : public testing::TempFolderTest {
 protected:
  // Drives the fill to its end, where Step returns no value, and collects the percentage reported
  // after each record.
  std::vector<int> FillPlaces(std::vector<PlaceListEntry>& entries) {
    PlaceListFill fill(state, entries);
    std::vector<int> percents;
    while (auto percent = fill.Step()) percents.push_back(*percent);
    return percents;
  }
  // The default width of 108 is that of the ordinary list; the narrower 106 is passed for the case
  // after an import.
  std::vector<int> FillSubjects(std::vector<SubjectListEntry>& entries, std::size_t width = 108) {
    SubjectListFill fill(state, entries, width);
    std::vector<int> percents;
    while (auto percent = fill.Step()) percents.push_back(*percent);
    return percents;
  }
  SystemState state;
  platform::HeadlessSession session;
};

TEST_F(ArchiveListsTest, PlaceListFillsOneRecordPerStep) {
  std::vector<PlaceListEntry> entries;
  EXPECT_TRUE(FillPlaces(entries).empty());  // a missing archive is an empty list
  EXPECT_FALSE(platform::FileExists("daticitt.crt")) << "listing created the archive";
  WriteBytes("daticitt.crt", EncodeCityRecord({"Roma", -0.5, -0.5, 41.55}) +
                                 EncodeCityRecord({"Milano", -1, -0.37, 45.28}) +
                                 EncodeCityRecord({"Bari", -1, -1.07, 41.07}));
  // One step per record, with percentages rounded down: 1 of 3 gives 33 and 2 of 3 gives 66.
  EXPECT_EQ(FillPlaces(entries), (std::vector<int>{33, 66, 100}));
  ASSERT_EQ(entries.size(), 3u);
  // The name fills the first 30 columns; each number then takes 8, right-aligned and without a
  // zero before the point.
  EXPECT_EQ(entries[0].line.substr(30), "    -.50    -.50   41.55");
  // The fill has to close its channel at the end, or the archive would still be open when it is
  // rewritten.
  EXPECT_FALSE(state.files.IsOpen(kPlaceArchiveChannel));
}

// Guards the loss of precision on deletion: the remaining records were written back
// from the list's two-decimal text, losing longitude seconds and rounding.
TEST_F(ArchiveListsTest, DeletingAPlaceKeepsTheOtherRecordsByteForByte) {
  // The numbers have more decimals than the list shows: -0.4936 appears with two only, so a record
  // rebuilt from the line could not match.
  const std::string first = EncodeCityRecord({"Roma", -1.004, -0.4936, 41.554});
  const std::string second = EncodeCityRecord({"Milano", -1, -0.37, 45.28});
  const std::string third = EncodeCityRecord({"Aosta", -1, -0.2912, 45.4449});
  WriteBytes("daticitt.crt", first + second + third);
  std::vector<PlaceListEntry> entries;
  FillPlaces(entries);
  // Removing the middle entry checks the neighbours on both sides.
  entries.erase(entries.begin() + 1);
  RewritePlaceArchive(entries);
  EXPECT_EQ(ReadBytes("daticitt.crt"), first + third);
  // An empty list must empty the archive, not leave the last contents standing.
  entries.clear();
  RewritePlaceArchive(entries);
  EXPECT_EQ(ReadBytes("daticitt.crt"), "");
}

TEST_F(ArchiveListsTest, SubjectListAlignsLinesAndRewritesThemAsShown) {
  std::vector<SubjectListEntry> entries;
  EXPECT_TRUE(FillSubjects(entries).empty());  // a missing archive is an empty list
  const std::string a(106, 'a'), b(106, 'b'), short_line(40, 'c');
  WriteBytes("DATINASCITA", a + "\r\n" + b + "\r\n" + short_line + "\r\n");
  const std::vector<int> percents = FillSubjects(entries);
  // The file has 108 + 108 + 42 = 258 bytes. The short third line must not push the percentage
  // past 100.
  EXPECT_EQ(percents, (std::vector<int>{50, 100, 100}));  // kept within the bar's range
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].line, "  " + a);
  // Lines are right-aligned in 108 columns: 106 characters get 2 blanks in front, 40 get 68.
  EXPECT_EQ(entries[2].line, std::string(68, ' ') + short_line);

  entries.erase(entries.begin());
  RewriteSubjectArchive(entries);
  // The padding is written too, so the file now holds the aligned lines and not the ones first
  // read.
  EXPECT_EQ(ReadBytes("DATINASCITA"), "  " + b + "\r\n" + std::string(68, ' ') + short_line + "\r\n");

  WriteBytes("DATINASCITA", "  " + b + "\r\n" + short_line + "\r\n");
  std::vector<SubjectListEntry> reloaded;
  FillSubjects(reloaded, 106);
  ASSERT_EQ(reloaded.size(), 1u);  // the 40-character line is left out after an import
  // At width 106 the stored line of 108 characters loses its two leading blanks, which leaves the
  // text itself.
  EXPECT_EQ(reloaded[0].line, b);
}

TEST_F(ArchiveListsTest, ALineTooLongForTheListIsWrittenBackWhole) {
  // 9 + 106 = 115 characters, 7 more than the list shows.
  const std::string long_line = "important" + std::string(106, 'z');
  WriteBytes("DATINASCITA", long_line + "\r\n");
  std::vector<SubjectListEntry> entries;
  FillSubjects(entries);
  EXPECT_EQ(entries[0].line.size(), 108u);
  // The entry must keep the stored line beside the one cut to 108, since the rewrite can get the
  // missing characters from nowhere else.
  RewriteSubjectArchive(entries);
  EXPECT_EQ(ReadBytes("DATINASCITA"), long_line + "\r\n");
}

// A subject deleted from the list takes its stored coordinates with it: the subjects
// left, an identical line among them, keep their own.
TEST_F(ArchiveListsTest, DeletingASubjectKeepsTheStoredCoordinatesInStep) {
  // The longitudes of the two Rossi entries differ only beyond the second decimal, so their lines
  // read the same and only the stored coordinates tell them apart.
  const auto subject = [](const char* name, const char* longitude) {
    return SubjectBoxes{name, "3", "4", "1960", "9", "5", "7", "", "Milano", "-1", longitude, "45.28"};
  };
  for (const SubjectBoxes& typed : {subject("Mario Rossi", "-.3644"), subject("Mario Rossi", "-.3640"),
                                    subject("Anna Bianchi", "-.3601")})
    ASSERT_TRUE(AppendSubjectLine(state, typed));
  std::vector<SubjectListEntry> entries;
  FillSubjects(entries);
  ASSERT_EQ(entries.size(), 3u);
  entries.erase(entries.begin());
  RewriteSubjectArchive(entries);

  std::vector<SubjectListEntry> reread;
  FillSubjects(reread);
  ASSERT_EQ(reread.size(), 2u);
  // -0.364 belongs to the second Rossi. Coordinates looked up by line text or by old position
  // would give the deleted subject's -0.3644.
  EXPECT_EQ(reread[0].exact->longitude_hm, -0.364);
  EXPECT_EQ(reread[1].exact->longitude_hm, -0.3601);
}

TEST_F(ArchiveListsTest, SearchOffersEachHitUntilCancel) {
  const std::vector<std::string> lines = {"Roma  -1", "Milano", "CASTEL ROMANO", "roma nord"};
  std::vector<int> selected;
  session->ExpectInput("Localit\xE0 da ricercare:", "roma");
  // Retry moves on to the next hit and Cancel stops at the present one, so "roma nord" is never
  // offered although it matches too.
  session->ExpectMessage("Localit\xE0 trovata: Roma", MessageAnswer::Retry);
  session->ExpectMessage("Localit\xE0 trovata: CASTEL ROMANO", MessageAnswer::Cancel);
  SearchList(lines, kPlaceListSearch, [&](int i) { selected.push_back(i); });
  // Each hit is selected as it is offered, by its index in the list; "Milano" at index 1 is passed
  // over. Upper and lower case count as equal.
  EXPECT_EQ(selected, (std::vector<int>{0, 2}));
  EXPECT_EQ(session->ShownRequests()[1].text, "Localit\xE0 trovata: CASTEL ROMANO");
  EXPECT_EQ(session->ShownRequests().size(), 2u);

  for (const char* answer : {"torino", ""}) {
    // The session keeps every request shown, so the count before the search is needed to see that
    // exactly one box was added.
    const std::size_t before = session->ShownRequests().size();
    session->ExpectInput("", answer);
    session->ExpectMessage("Condizione non trovata");
    SearchList(lines, kSubjectListSearch, [](int) {});
    ASSERT_EQ(session->ShownRequests().size(), before + 1);
    EXPECT_EQ(session->ShownRequests().back().text, "Condizione non trovata");
  }
}

// Guards the loss of an archive when a rewrite stops midway.
TEST_F(ArchiveListsTest, AnInterruptedRewriteLeavesTheOldArchiveIntact) {
  WriteBytes("daticitt.crt", EncodeCityRecord({"Roma", -1, -0.5, 41.55}));
  const std::string before = ReadBytes("daticitt.crt");
  EXPECT_THROW(RewriteFileSafely("daticitt.crt",
                                 [](RewriteWriter& writer) {
                                   // Something has to be written before the throw, so that the old
                                   // archive is tested against a rewrite already under way.
                                   writer.Write("half a record");
                                   throw std::runtime_error("interrupted");
                                 }),
               std::runtime_error);
  // The exception reaches the caller, the archive is unchanged and the temporary file is removed.
  EXPECT_EQ(ReadBytes("daticitt.crt"), before);
  EXPECT_FALSE(std::filesystem::exists(RewriteTemporaryName("daticitt.crt")));

  // The new file cannot be written (a folder stands where it would go).
  std::filesystem::create_directory(RewriteTemporaryName("daticitt.crt"));
  // The folder occupies the temporary's name, so the rewrite fails before it can touch the
  // archive, and the caller gets a FileError.
  EXPECT_THROW(RewritePlaceArchive({}), platform::FileError);
  EXPECT_EQ(ReadBytes("daticitt.crt"), before);
}

}  // namespace
}  // namespace zephon
