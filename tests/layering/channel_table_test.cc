// The channel table of common/file_channels.h is the one place that numbers a channel:
// its compile-time check sees only the files listed there, so a number given anywhere
// else (as "transiti.tmp" once had channel 6 from its own header, the summer-time
// table's) passes it unseen. This test reads src/ and names the file and line of a
// channel number given outside the table, and of a name in the table given a number
// another name already has.
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "source_tree.h"

namespace zephon {
namespace {

constexpr const char* kChannelTable = "common/file_channels.h";

// A name that holds "channel" given a number: "kReportChannel = 7", "channel{13}".
// 0 is no channel ("int channel_ = 0;").
struct NamedChannel {
  int line = 0;
  std::string name, channel;
};

std::vector<NamedChannel> NamedChannels(const std::string& text) {
  static const std::regex kNamedNumber(R"(\b(\w*[Cc]hannel\w*)\s*[={]\s*(\d+)\b)");
  std::vector<NamedChannel> named;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::smatch match;
    if (std::regex_search(line, match, kNamedNumber) && match[2] != "0") named.push_back({number, match[1], match[2]});
  }
  return named;
}

// "file:line: ..." for each channel number that `text` (the file `path`, named from
// src/) gives outside the table: a named one, or a number handed to a FileChannels call
// in place of a name. In the table itself, each name given a number that an earlier
// name has.
std::vector<std::string> StrayChannelNumbers(const std::string& path, const std::string& text) {
  static const std::regex kNumberInCall(
      R"(\.(Open|Close|IsOpen|FileNameOf|Print|PrintLine|Flush|Eof|LineInput|InputItem|Lof|Get|Put|RecordCount)\(\s*(\d+)\s*[,)])");
  const auto where = [&path](int line) { return "src/" + path + ":" + std::to_string(line) + ": "; };
  std::vector<std::string> stray;
  std::map<std::string, NamedChannel> first_of;  // by number
  for (const NamedChannel& c : NamedChannels(text)) {
    if (path != kChannelTable) {
      stray.push_back(where(c.line) + c.name + " is given channel " + c.channel + " outside " + kChannelTable);
    } else if (const auto [first, fresh] = first_of.try_emplace(c.channel, c); !fresh) {
      stray.push_back(where(c.line) + c.name + " is given channel " + c.channel + ", which " + first->second.name +
                      " has (line " + std::to_string(first->second.line) + ")");
    }
  }
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::smatch match;
    if (std::regex_search(line, match, kNumberInCall))
      stray.push_back(where(number) + match[1].str() + " on channel " + match[2].str() +
                      ", a number instead of a name of " + kChannelTable);
  }
  return stray;
}

TEST(ChannelTable, EveryChannelIsNumberedInTheTableAndEachNumberOnce) {
  const std::vector<std::string> files = testing::SourceFiles();
  ASSERT_GT(files.size(), 100u) << "src/ not found at " << ZEPHON_SOURCE_DIR;
  // The table must still read as this test reads it.
  ASSERT_GT(NamedChannels(testing::ReadSource(kChannelTable)).size(), 10u) << "no channel names read in " << kChannelTable;
  for (const std::string& path : files)
    for (const std::string& message : StrayChannelNumbers(path, testing::ReadSource(path))) ADD_FAILURE() << message;
}

TEST(ChannelTable, AChannelNumberedElsewhereOrTwiceIsNamedByFileAndLine) {
  struct Case {
    std::string path, text;
    std::vector<std::string> stray;
  };
  const Case cases[] = {
      // The fault this test was written for.
      {"reports/forecast/transit_day_table.h",
       "inline constexpr int kTransitDayRecordLength = 81;\n"
       "// Shared with \"LEGALI.ITA\", which is never open while a forecast runs.\n"
       "inline constexpr int kTransitTableChannel = 6;\n",
       {"src/reports/forecast/transit_day_table.h:3: kTransitTableChannel is given channel 6 outside "
        "common/file_channels.h"}},
      {"plotter/x.cc", "  const int channel{13};\n  int channel_ = 0;\n",
       {"src/plotter/x.cc:1: channel is given channel 13 outside common/file_channels.h"}},
      {"archives/x.cc", "  files.Open(kPlaceArchiveChannel, name, mode);\n  files_.Open(1, name, mode);\n",
       {"src/archives/x.cc:2: Open on channel 1, a number instead of a name of common/file_channels.h"}},
      {"shell/x.cc", "  state.files.PrintLine(7);\n  out.Print(\"AMEDCASE.MED\", 5);\n",
       {"src/shell/x.cc:1: PrintLine on channel 7, a number instead of a name of common/file_channels.h"}},
      {"common/file_channels.h",
       "inline constexpr int kSummerTimeChannel = 6;\n"
       "inline constexpr int kReportChannel = 7;\n"
       "inline constexpr int kTransitTableChannel = 6;\n",
       {"src/common/file_channels.h:3: kTransitTableChannel is given channel 6, which kSummerTimeChannel has "
        "(line 1)"}},
      {"common/file_channels.h", "inline constexpr int kReportChannel = 7;\ninline constexpr int kJobChannel = 8;\n",
       {}},
  };
  for (const Case& c : cases) EXPECT_EQ(StrayChannelNumbers(c.path, c.text), c.stray) << c.path;
}

}  // namespace
}  // namespace zephon
