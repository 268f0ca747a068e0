// The layering of src/: each part includes its own headers and those of the parts below
// it, nothing above or beside it. Every folder shares the one include root, so without
// this test only the linker could notice an include that runs the wrong way, and not
// one whose header needs nothing linked. docs/ARCHITECTURE.md draws the same table.
#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "source_tree.h"

namespace zephon {
namespace {

// Each part with the parts it lies on directly. "program" is the files at the top of
// src/; "Qt" the Qt headers.
struct Part {
  std::string name;
  std::vector<std::string> liesOn;
};
const std::vector<Part> kParts = {
    {"platform", {}},
    {"platform/qt", {"platform", "Qt"}},
    {"common", {"platform"}},
    {"common windows", {"common"}},
    {"engine", {"common"}},
    {"input", {"engine", "common windows"}},
    {"archives", {"common windows"}},
    {"reports/natal", {"common"}},
    {"reports/forecast", {"common"}},
    {"research", {"input"}},
    {"wheel", {"engine", "archives"}},
    {"wheel/print", {"wheel"}},
    {"transits", {"wheel/print"}},
    {"plotter", {"wheel"}},
    {"shell", {"input", "research", "transits", "plotter", "reports/natal", "reports/forecast"}},
    {"program", {"shell", "platform/qt"}},
};

// The files of common/ built into the windows' library (zephon_window_look), which
// the engine and the reports never link.
const std::set<std::string> kCommonWindowFiles = {"common/file_picker", "common/settings_window",
                                                  "common/typed_text", "common/window_look"};

// The part of a file named from src/ ("wheel/print/chart_page.h"); empty for none.
std::string PartOf(const std::string& path) {
  if (path.find('/') == std::string::npos) return "program";
  if (kCommonWindowFiles.count(path.substr(0, path.rfind('.')))) return "common windows";
  std::string part;
  for (const Part& p : kParts)
    if (path.starts_with(p.name + "/") && p.name.size() > part.size()) part = p.name;
  return part;
}

const Part* FindPart(const std::string& name) {
  const auto found = std::find_if(kParts.begin(), kParts.end(), [&](const Part& p) { return p.name == name; });
  return found == kParts.end() ? nullptr : &*found;
}

// Every part that `name` lies on, directly or through others.
std::set<std::string> PartsBelow(const std::string& name) {
  std::set<std::string> below;
  std::vector<std::string> pending = {name};
  while (!pending.empty()) {
    const Part* part = FindPart(pending.back());
    pending.pop_back();
    if (!part) continue;
    for (const std::string& lower : part->liesOn)
      if (below.insert(lower).second) pending.push_back(lower);
  }
  return below;
}

// "file:line: ..." for each include of `text` (the file `path`, named from src/) that
// runs up or sideways.
std::vector<std::string> ForbiddenIncludes(const std::string& path, const std::string& text) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  const std::string part = PartOf(path);
  const std::set<std::string> below = PartsBelow(part);
  std::vector<std::string> forbidden;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::smatch include;
    if (line.find("include") == std::string::npos || !std::regex_search(line, include, kInclude)) continue;
    const std::string header = include[2];
    std::string target;
    if (include[1] == "\"") target = PartOf(header);
    else if (header.starts_with("Q")) target = "Qt";
    else continue;  // the standard library and the system
    if (target == part || below.count(target)) continue;
    forbidden.push_back("src/" + path + ":" + std::to_string(number) + ": " + part + " includes " + header +
                        (target.empty() ? ", which is in no part" : ", of " + target + ", which is not below it"));
  }
  return forbidden;
}

TEST(IncludeRules, EveryIncludeOfSrcRunsDownward) {
  const std::vector<std::string> files = testing::SourceFiles();
  ASSERT_GT(files.size(), 100u) << "src/ not found at " << ZEPHON_SOURCE_DIR;
  for (const std::string& path : files) {
    EXPECT_NE(PartOf(path), "") << "src/" << path << " lies in no part of the table";
    for (const std::string& message : ForbiddenIncludes(path, testing::ReadSource(path))) ADD_FAILURE() << message;
  }
}

TEST(IncludeRules, AnIncludeUpOrSidewaysIsNamedByFileAndLine) {
  struct Case {
    std::string path, text;
    std::vector<std::string> forbidden;
  };
  const Case cases[] = {
      {"engine/solar_theory.cc", "#include \"engine/solar_theory.h\"\n\n#include \"common/numeric.h\"\n", {}},
      {"engine/x.cc", "#include <cmath>\n#include \"shell/menu_window.h\"\n",
       {"src/engine/x.cc:2: engine includes shell/menu_window.h, of shell, which is not below it"}},
      {"engine/x.h", "  #  include \"common/window_look.h\"\n",
       {"src/engine/x.h:1: engine includes common/window_look.h, of common windows, which is not below it"}},
      {"reports/natal/x.cc", "#include \"reports/forecast/day_rules.h\"\n",
       {"src/reports/natal/x.cc:1: reports/natal includes reports/forecast/day_rules.h, of reports/forecast, "
        "which is not below it"}},
      {"wheel/x.cc", "#include \"wheel/print/chart_page.h\"\n",
       {"src/wheel/x.cc:1: wheel includes wheel/print/chart_page.h, of wheel/print, which is not below it"}},
      {"transits/x.cc", "#include \"archives/subject_line.h\"\n#include \"platform/form.h\"\n", {}},
      {"common/x.cc", "#include <QString>\n", {"src/common/x.cc:1: common includes QString, of Qt, which is not below it"}},
      {"platform/qt/x.cc", "#include <QString>\n", {}},
      {"shell/x.cc", "#include \"tools/texts/slot_map.h\"\n",
       {"src/shell/x.cc:1: shell includes tools/texts/slot_map.h, which is in no part"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ForbiddenIncludes(c.path, c.text), c.forbidden) << c.path;
}

}  // namespace
}  // namespace zephon
