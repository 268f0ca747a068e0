#include "shell/map_progress_window.h"

#include <gtest/gtest.h>

#include "platform/headless.h"

namespace zephon {
namespace {

TEST(Form18Test, OpensOnThePreviousMapsPercentageAndKeepsTheNewOne) {
  platform::HeadlessSession session;
  int percent = 5;
  std::vector<std::string> seen;
  Form18 window(percent, [&](ProgressDisplay& display) {
    auto& shown = dynamic_cast<Form18&>(display);
    seen.push_back(shown.Label2.Caption());
    display.ShowProgress(40);
    display.ShowProgress(100);
    seen.push_back(shown.Label2.Caption());
  });
  window.ShowModal();
  EXPECT_EQ(seen, (std::vector<std::string>{"  5% FATTO", "100% FATTO"}));
  EXPECT_EQ(percent, 100);
  EXPECT_FALSE(window.IsLoaded());
  EXPECT_EQ(window.Caption(), "Elaborazione in Corso");
  EXPECT_EQ(OpeningMapProgressText(100), "100% FATTO");
  EXPECT_EQ(OpeningMapProgressText(0), "  0% FATTO");
}

}  // namespace
}  // namespace zephon
