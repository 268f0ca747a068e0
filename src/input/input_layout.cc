/*
 * Computes a rectangle for each control of the input window from the screen size, without touching
 * the controls themselves. Sizes come first, from the design table and, on a large screen, the
 * larger widths; then the row tops; then the left edges, worked out row by row from the widths.
 * Later steps read what earlier ones stored in the layout's map, so a width changed late would not
 * reach the left edges already computed from it. The name row sets the block width over which the
 * other data rows are spread.
 */
#include "input/input_layout.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {
namespace {

struct DesignSize {
  const char* name;
  double width;
  double height;
};

constexpr double kBoxHeight = 285;
constexpr double kLabelHeight = 255;
constexpr double kButtonHeight = 255;

// The names here are the keys of the layout map; a name used in a row or a placement below must
// have an entry, as Placer looks it up unchecked.
constexpr DesignSize kDesignSizes[] = {
    {"Label5", 6015, 855},       {"Label6", 5715, 375},       {"Label11", 570, 195},
    {"Label1", 3975, 195},       {"Text1", 3015, kBoxHeight}, {"Command2", 315, kButtonHeight},
    {"Command4", 315, kButtonHeight}, {"Label2", 2625, kLabelHeight},
    {"Text2(0)", 315, kBoxHeight}, {"Text2(1)", 315, kBoxHeight}, {"Text2(2)", 465, kBoxHeight},
    {"Label3", 2295, kLabelHeight}, {"Label8", 315, 375},
    {"Text3(0)", 315, kBoxHeight}, {"Text3(1)", 315, kBoxHeight}, {"Text3(2)", 315, kBoxHeight},
    {"Label4", 3015, kLabelHeight}, {"Text4", 2865, kBoxHeight},
    {"Command1", 315, kButtonHeight}, {"Command5", 315, kButtonHeight},
    {"Label13", 1365, kLabelHeight}, {"Text6", 915, kBoxHeight},
    {"Label12", 1215, kLabelHeight}, {"Text7", 915, kBoxHeight},
    {"Label10", 1185, kLabelHeight}, {"Text9", 915, kBoxHeight},
    {"Label9", 5415, kLabelHeight}, {"Text8(0)", 315, kBoxHeight},
    {"Text8(1)", 315, kBoxHeight}, {"Text8(2)", 465, kBoxHeight}, {"Combo1", 2535, 315},
    {"Label7", 3735, kLabelHeight}, {"Text5", 2865, kBoxHeight},
    {"Command3", 375, kButtonHeight}, {"Command6", 315, kButtonHeight},
    {"Label18", 1365, kLabelHeight}, {"Text15", 915, kBoxHeight},
    {"Label19", 1215, kLabelHeight}, {"Text16", 915, kBoxHeight},
    {"Label20", 1065, kLabelHeight}, {"Text17", 945, kBoxHeight},
    {"Command8", 1515, kButtonHeight}, {"Command9", 1515, kButtonHeight},
    {"command7", 1515, 256},     {"Label14", 8895, kLabelHeight},
};

// Buttons grow by a factor on a large screen, in both directions, while the controls of
// kLargeWidths take a fixed new width and keep their height.
constexpr const char* kButtons[] = {"Command1", "Command2", "Command3", "Command4", "Command5",
                                    "Command6", "command7", "Command8", "Command9"};

struct LargeWidth {
  const char* name;
  double width;
};

constexpr LargeWidth kLargeWidths[] = {
    {"Text1", 4371},    {"Text2(0)", 450},  {"Text2(1)", 450},  {"Text2(2)", 700},
    {"Text3(0)", 450},  {"Text3(1)", 450},  {"Text3(2)", 450},  {"Text4", 4150},
    {"Text5", 4150},    {"Text6", 1050},    {"Text7", 1050},    {"Text9", 1050},
    {"Text8(0)", 450},  {"Text8(1)", 450},  {"Text8(2)", 700},  {"Text15", 1050},
    {"Text16", 1050},   {"Text17", 1050},   {"Label1", 6015},   {"Label2", 3825},
    {"Label3", 3300},   {"Label4", 4455},   {"Label7", 5655},   {"Label8", 301},
    {"Label9", 8175},   {"Label10", 1425},  {"Label11", 6015},  {"Label12", 1695},
    {"Label13", 1725},  {"Label18", 1725},  {"Label19", 1695},  {"Label20", 1425},
};

// The rows of controls, top to bottom; a row's controls take its top.
struct Row {
  // Distance below kFirstRowTop in row steps; it need not be whole, as the 9.6 of the status line
  // shows.
  double k;
  std::initializer_list<const char*> names;
};

const Row kRows[] = {
    {1, {"Label11"}},
    {2, {"Label1", "Text1", "Command2", "Command4"}},
    {3, {"Label2", "Text2(0)", "Text2(1)", "Text2(2)", "Label3", "Label8", "Text3(0)", "Text3(1)",
         "Text3(2)"}},
    {4, {"Label4", "Text4", "Command1", "Command5"}},
    {5, {"Label13", "Text6", "Label12", "Text7", "Label10", "Text9"}},
    {6, {"Label9", "Text8(0)", "Text8(1)", "Text8(2)", "Combo1"}},
    {7, {"Label7", "Text5", "Command3", "Command6"}},
    {8, {"Label18", "Text15", "Label19", "Text16", "Label20", "Text17"}},
    {9, {"Command8", "Command9", "command7"}},
    {9.6, {"Label14"}},
};

constexpr double kFirstRowTop = 1200;
// The height below the first top is cut into 11 steps and the lowest row stands at 9.6, which
// leaves 1.4 steps under its top.
constexpr double kRowSpans = 11;
constexpr double kStatusLeft = 120;

class Placer {
 public:
  explicit Placer(Form4Layout& layout) : layout_(layout) {}

  // The name must be in the map, since the result of find is used untested. The reference stays
  // valid while other entries are changed, as std::map does not move its elements.
  TwipsRect& At(std::string_view name) { return layout_.controls.find(name)->second; }
  double Width(std::string_view name) { return At(name).width; }

  // Width left of the block once the named controls are laid end to end. It is negative when they
  // are wider than the block, and gaps taken from it then become overlaps.
  double Spare(double block_width, std::initializer_list<const char*> names) {
    double used = 0;
    for (const char* name : names) used += Width(name);
    return block_width - used;
  }

  // Places `name` at the right edge of `previous` plus `gap`.
  void After(std::string_view previous, std::string_view name, double gap = 0) {
    // Reads the previous control's right edge, so placements must run from left to right.
    At(name).left = At(previous).Right() + gap;
  }

  // Places `names` one after another from `left`, each after the previous plus `gap`.
  void Chain(double left, std::initializer_list<const char*> names, double gap = 0) {
    bool first = true;
    for (const char* name : names) {
      At(name).left = first ? left : left + gap;
      left = At(name).Right();
      first = false;
    }
  }

 private:
  Form4Layout& layout_;
};

}  // namespace

const TwipsRect& Form4Layout::operator[](std::string_view name) const {
  const auto found = controls.find(name);
  if (found == controls.end()) throw std::out_of_range("no control " + std::string(name));
  return found->second;
}

double CentredLeft(double window_width, double width) {
  return std::floor((window_width - width) / 2);
}

Form4Layout ComputeForm4Layout(double screen_width, double screen_height) {
  Form4Layout layout;
  for (const DesignSize& size : kDesignSizes)
    layout.controls[size.name] = {0, 0, size.width, size.height};
  Placer p(layout);

  if (IsLargeScreen(screen_width, screen_height)) {
    // Done before any position is worked out, since the centring and the spare widths depend on
    // the final sizes.
    for (const char* button : kButtons) {
      p.At(button).width *= 2;
      p.At(button).height *= 1.5;
    }
    for (const LargeWidth& large : kLargeWidths) p.At(large.name).width = large.width;
    // The whole width inside the window, less the status line's margin on both sides.
    p.At("Label14").width = screen_width - platform::kFormBorderWidthTwips - 2 * kStatusLeft;
    layout.font_size = kLargeFontSize;
  }

  layout.window = {0, 0, screen_width, screen_height - 400};
  const double window_width = layout.window.width;
  p.At("Label5").top = 100;
  p.At("Label6").top = 900;
  for (const char* title : {"Label5", "Label6", "Label11"})
    p.At(title).left = CentredLeft(window_width, p.Width(title));

  // On a screen 11520 twips high the window gets 11120, the step is 9920 / 11 = 901.8, and row 2
  // starts at 1200 + 1803.6 = 3003.6.
  const double row_step = (layout.window.height - kFirstRowTop) / kRowSpans;
  for (const Row& row : kRows)
    for (const char* name : row.names) p.At(name).top = kFirstRowTop + row.k * row_step;

  // Command1 is as wide as Command4 in both layouts, so this is the full length of the name row:
  // 3975 + 100 + 3015 + 315 + 315 = 7720 at the design sizes.
  const double block = p.Width("Label1") + 100 + p.Width("Text1") + p.Width("Command1") +
                       p.Width("Command2");
  const double L = std::floor((window_width - block) / 2);

  // The block's 100 twips go between the name's prompt and its box, which the prompt
  // would touch otherwise.
  p.At("Label1").left = L;
  p.After("Label1", "Text1", 100);
  p.After("Text1", "Command2");
  p.After("Command2", "Command4");

  // The rows share out their spare width by the window's design fractions (2/14 and
  // 9/14, 9.5/10, 1/5.15, 9.7/10, 1/2 and 1/3). They do not add up to the whole and
  // look like slips, but they are what the window has always shown: "tidier" ones
  // would move every box by some twips.

  const double d3 = p.Spare(block, {"Label2", "Text2(0)", "Text2(1)", "Text2(2)", "Label3", "Label8",
                                    "Text3(0)", "Text3(1)", "Text3(2)"});
  p.At("Label2").left = L;
  // At the design sizes the spare is 7720 - 7275 = 445, so the gaps are 63.6, 63.6 and 286.1, and
  // the row ends 31.8 short of the block.
  p.After("Label2", "Text2(0)", 2 * d3 / 14);
  p.After("Text2(0)", "Text2(1)");
  p.After("Text2(1)", "Text2(2)");
  p.After("Text2(2)", "Label3", 2 * d3 / 14);
  p.After("Label3", "Label8", 9 * d3 / 14);
  p.After("Label8", "Text3(0)");
  p.After("Text3(0)", "Text3(1)");
  p.After("Text3(1)", "Text3(2)");

  const double d4 = p.Spare(block, {"Label4", "Text4", "Command1", "Command5"});
  p.At("Label4").left = L;
  p.After("Label4", "Text4", 9.5 * d4 / 10);
  p.After("Text4", "Command1");
  p.After("Command1", "Command5");

  const double d5 = p.Spare(block, {"Label13", "Text6", "Label12", "Text7", "Label10", "Text9"});
  // Six controls have five gaps between them, each 1210 / 5.15 = 235 at the design sizes.
  p.Chain(L, {"Label13", "Text6", "Label12", "Text7", "Label10", "Text9"}, d5 / 5.15);

  // Combo1 stands in place of the period boxes, so it takes no width of its own.
  const double d6 = p.Spare(block, {"Label9", "Text8(0)", "Text8(1)", "Text8(2)"});
  p.At("Label9").left = L;
  p.After("Label9", "Text8(0)", 9.7 * d6 / 10);
  p.After("Text8(0)", "Text8(1)");
  p.After("Text8(1)", "Text8(2)");
  // Width before left, because the list is aligned by its right edge with Text8(2) and reaches
  // leftwards from there.
  p.At("Combo1").width = p.Width("Text5");
  p.At("Combo1").left = p.At("Text8(2)").Right() - p.Width("Combo1");

  const double d7 = p.Spare(block, {"Label7", "Text5", "Command3", "Command6"});
  p.At("Label7").left = L;
  p.After("Label7", "Text5", d7 / 2);
  p.After("Text5", "Command3", d7 / 3);
  p.After("Command3", "Command6");

  // This row takes the gap of the birth place row rather than one from its own spare, so its first
  // five controls start exactly below those of that row.
  p.Chain(L, {"Label18", "Text15", "Label19", "Text16", "Label20", "Text17"}, d5 / 5.15);

  p.At("Command8").left = L;
  p.At("Command9").left =
      std::floor(window_width / 2) - std::floor(p.Width("Command9") / 2);
  // Its right edge falls 100 twips inside the right margin, which is L wide like the left one.
  p.At("command7").left = window_width - L - p.Width("command7") - 100;
  p.At("Label14").left = kStatusLeft;
  return layout;
}

}  // namespace zephon
