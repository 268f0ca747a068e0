// The golden plots as Debian's HP-GL converter reads them: every command understood,
// and a PNG of each left in the build folder to look at.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "plot_fixture.h"

namespace zephon {
namespace {

struct Conversion {
  int exitStatus = -1;
  std::string output;
};

Conversion ConvertToPng(const std::filesystem::path& plot, const std::filesystem::path& png) {
  // The plotting area is 10000 x 7200 plotter units; any other makes the circles ellipses.
  const std::string command =
      "hp2xx -m png -W 10000 -H 7200 -d 150 -f '" + png.string() + "' '" + plot.string() + "' 2>&1";
  Conversion result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  const int status = pclose(pipe);
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(Hp2xxTest, EveryGoldenPlotConvertsWithNothingIgnored) {
  if (std::system("command -v hp2xx >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "hp2xx is not installed (scripts/install-deps)";
  int converted = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ZEPHON_PLOTTER_GOLDEN_DIR)) {
    if (entry.path().extension() != ".plt") continue;
    const std::filesystem::path png =
        std::filesystem::path(ZEPHON_PLOTTER_ARTEFACT_DIR) / (entry.path().stem().string() + ".png");
    std::filesystem::remove(png);
    const Conversion result = ConvertToPng(entry.path(), png);
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(result.exitStatus, 0) << name << "\n" << result.output;
    EXPECT_NE(result.output.find("HPGL command(s) ignored: 0"), std::string::npos) << name << "\n" << result.output;
    EXPECT_NE(result.output.find("Unexpected event(s):  0"), std::string::npos) << name << "\n" << result.output;
    EXPECT_TRUE(std::filesystem::exists(png)) << name;
    ++converted;
  }
  EXPECT_GE(converted, 3);
}

}  // namespace
}  // namespace zephon
