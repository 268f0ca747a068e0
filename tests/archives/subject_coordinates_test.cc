#include "archives/subject_coordinates.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// The line of a subject born in Milano with the longitude typed.
std::string MilanoLine(const std::string& name, const std::string& longitude) {
  SubjectBoxes boxes{name, "3", "4", "1960", "9", "5", "7", "", "Milano", "-1", longitude, "45.28"};
  return *FormatSubjectLine(boxes);
}

std::string Shown(const std::optional<ExactCoordinates>& exact) {
  if (!exact) return "line";
  SubjectBoxes boxes;
  PutCoordinates(boxes, *exact, '.');
  return boxes.zone + " " + boxes.longitude + " " + boxes.latitude;
}

class SubjectCoordinatesTest : public testing::TempFolderTest {};

// Identical lines (a subject stored twice, or by an older version and again) each keep
// their own values, in the archive's order, also around lines that have none.
TEST_F(SubjectCoordinatesTest, IdenticalLinesKeepTheirOwnValuesInOrder) {
  const std::string rossi = MilanoLine("Mario Rossi", "-.3644");
  const std::string bianchi = MilanoLine("Anna Bianchi", "-.3644");
  const std::vector<ArchivedSubject> archive = {
      {"  " + rossi, std::nullopt},               // an older line: no values
      {rossi, ExactCoordinates{-1, -0.3644, 45.28}},
      {bianchi, ExactCoordinates{-1, -0.3601, 45.2799}},
      {rossi, std::nullopt},
      {rossi, ExactCoordinates{-1, -0.364, 45.28}},
      {rossi, std::nullopt},                      // after the last with values: no entry needed
  };
  RewriteStoredCoordinates(archive);
  EXPECT_EQ(ReadBytes("DATINASCITA.DEC"), rossi + "\r\n" + rossi + " -1.00 -0.3644 45.28\r\n" + bianchi +
                                              " -1.00 -0.3601 45.2799\r\n" + rossi + "\r\n" + rossi +
                                              " -1.00 -0.364 45.28\r\n");
  StoredCoordinates stored;
  std::vector<std::string> recalled;
  for (const ArchivedSubject& subject : archive) recalled.push_back(Shown(stored.NextLine(subject.line)));
  EXPECT_EQ(recalled, (std::vector<std::string>{"line", "-01.00 -00.3644 45.28", "-01.00 -00.3601 45.2799", "line",
                                                "-01.00 -00.364 45.28", "line"}));

  RewriteStoredCoordinates({{rossi, std::nullopt}, {bianchi, std::nullopt}});
  EXPECT_FALSE(platform::FileExists("DATINASCITA.DEC")) << "no values, no file";
}

// A reader never trusts the file: whatever it holds, a line gets values it holds rounded
// or its own.
TEST_F(SubjectCoordinatesTest, ADamagedFileGivesTheLinesOwnValues) {
  const std::string line = MilanoLine("Mario Rossi", "-.3644");
  const struct {
    const char* what;
    std::optional<std::string> file;  // nothing: no file
    std::string recalled;
  } cases[] = {
      {"whole", line + " -1 -0.3644 45.28\r\n", "-01.00 -00.3644 45.28"},
      {"LF and no last line end", line + " -1 -0.3644 45.28\n" + line, "-01.00 -00.3644 45.28"},
      {"missing", std::nullopt, "line"},
      {"empty", "", "line"},
      {"cut inside the key", line.substr(0, 50) + "\r\n", "line"},
      {"bare key", line + "\r\n", "line"},
      {"two values", line + " -1 -0.3644\r\n", "line"},
      {"four values", line + " -1 -0.3644 45.28 7\r\n", "line"},
      {"letters", line + " -1 -0.36x4 45.28\r\n", "line"},
      {"binary", line + " \xFF\x01\x80 -0.3644 45.28\r\n", "line"},
      {"beyond a double", line + " -1 -0." + std::string(400, '3') + "1 45.28\r\n", "line"},
      {"not what the line holds", line + " -1 -0.4000 45.28\r\n", "line"},
      {"another line's", MilanoLine("Mario Bianchi", "-.3644") + " -1 -0.3644 45.28\r\n", "line"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("DATINASCITA.DEC");
    if (c.file) WriteBytes("DATINASCITA.DEC", *c.file);
    StoredCoordinates stored;
    EXPECT_EQ(Shown(stored.NextLine(line)), c.recalled) << c.what;
  }
}

}  // namespace
}  // namespace zephon
