/*
 * Checks the menu's fixed data and the pure functions over it, without opening a window: which
 * button a key picks, what the captions and help lines hold, and where each button stands. Buttons
 * are counted from 0 here. The key lookup takes a predicate telling which buttons are enabled, so
 * the tests can switch buttons off at will.
 */
#include "shell/menu_table.h"

#include <algorithm>
#include <initializer_list>

#include <gtest/gtest.h>

#include "platform/controls.h"

namespace zephon {
namespace {

bool AllTakePart(int) { return true; }

TEST(MenuTable, AcceleratorsPickTheLowestIndex) {
  // Case does not matter. '4' finds nothing although a caption may contain it, since only the
  // marked letter of a caption counts.
  const std::pair<char, std::optional<int>> cases[] = {
      {'e', 11}, {'E', 11}, {'m', 1}, {'g', 20}, {'n', 30}, {'2', 13}, {'0', 17},
      {'1', 23}, {'4', std::nullopt}, {'z', 34}, {'x', std::nullopt}, {'v', 0},
  };
  for (const auto& [key, button] : cases) EXPECT_EQ(MenuButtonForKey(key, AllTakePart), button) << key;
}

// Fault guarded: with ESOTERICO and ESTETICA disabled, "E" fell through to "&ESCI" and
// ended the program. The accelerator of a disabled button does nothing.
TEST(MenuTable, TheKeyOfADisabledButtonDoesNothing) {
  // The returned predicate copies the initializer_list but not its numbers, which live only until
  // the end of the full expression. Use it inside the call that builds it; do not store it.
  const auto enabled_but = [](std::initializer_list<int> disabled) {
    return [disabled](int index) { return std::find(disabled.begin(), disabled.end(), index) == disabled.end(); };
  };
  EXPECT_EQ(MenuButtonForKey('e', enabled_but({11, 15})), std::nullopt);
  EXPECT_EQ(MenuButtonForKey('e', enabled_but({11})), std::nullopt);
  EXPECT_EQ(MenuButtonForKey('m', enabled_but({1})), std::nullopt) << "not MEDICO";
  // Switching off other buttons does not disturb the key of an enabled one.
  EXPECT_EQ(MenuButtonForKey('e', enabled_but({15, 35})), 11);
}

TEST(MenuTable, CaptionsAndHeadings) {
  EXPECT_EQ(kMenuButtonTexts[12].caption, "C&HISEI?");
  EXPECT_EQ(platform::CaptionWithoutAccelerator("DA &0 A 12 ANNI"), "DA 0 A 12 ANNI");
  EXPECT_EQ(platform::AcceleratorLetter("VITA"), 0);
  EXPECT_EQ(kMenuButtonTexts[35].help, "PER USCIRE DA ZEPHON.");
  EXPECT_TRUE(kMenuButtonTexts[9].help.empty());
}

TEST(MenuTable, GridOnAScreenTwelveThousandTwipsWide) {
  // Six columns share 12000 twips, so the step is 2000; each button takes 1500 of it and starts
  // 200 in.
  const int lefts[] = {200, 2200, 4200, 6200, 8200, 10200};
  for (int column = 0; column < 6; ++column) {
    const TwipsRect rect = MenuButtonRect(column, 12000, 8600);
    EXPECT_EQ(rect.left, lefts[column]);
    EXPECT_EQ(rect.width, 1500);
    EXPECT_EQ(rect.top, 2000 + 84);  // (8600 - 1000) / 9 x 0.1, cut
  }
  EXPECT_EQ(MenuButtonRect(35, 12000, 8600).top, 2000 + 4306);  // row 5: 844.4 x 5.1
  EXPECT_EQ(MenuButtonRect(0, 12000, 8600).height, 633);
}

}  // namespace
}  // namespace zephon
