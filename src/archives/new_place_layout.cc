/*
 * Computes the rectangles of the new-place window from the screen size without touching a control;
 * Form10::LayOut applies them. Sizes are chosen first, by IsLargeScreen, because the positions
 * that follow are built from widths and right edges already set. The period row fixes the block
 * width and left edge, and the next two rows share out as gaps what their own controls leave of
 * that width.
 */
#include "archives/new_place_layout.h"

#include <cmath>

namespace zephon {
namespace {

// (a - b) \ 2: the difference rounded to whole twips, then halved without remainder.
double HalfDifference(double a, double b) {
  // nearbyint settles ties by the current rounding mode, to even by default, and the integer
  // division then drops the half toward zero: a difference of 7 gives 3, one of -7 gives -3.
  return static_cast<double>(static_cast<long>(std::nearbyint(a - b)) / 2);
}

}  // namespace

NewPlaceLayout LayOutNewPlaceWindow(double screen_width, double screen_height, double window_height,
                                    double title_width) {
  const bool large = IsLargeScreen(screen_width, screen_height);
  NewPlaceLayout l;
  l.window = {0, HalfDifference(screen_height, window_height), screen_width, window_height};
  const double button_width = large ? 2 * 1515 : 1515;
  const double button_height = large ? 1.5 * 255 : 255;
  const double small_width = large ? 2 * 315 : 315;
  // The height 0 is not applied: Form10::LayOut moves the title by left and top alone.
  l.label1 = {0, 70, title_width, 0};
  l.hScroll1 = {0, 0, 6615, 375};
  l.label9 = {0, 0, large ? 8175.0 : 5415.0, 255};
  l.text8 = {TwipsRect{0, 0, large ? 450.0 : 315.0, 285}, TwipsRect{0, 0, large ? 450.0 : 315.0, 285},
             TwipsRect{0, 0, large ? 700.0 : 465.0, 285}};
  l.label7 = {0, 0, large ? 5655.0 : 3765.0, 255};
  l.text5 = {0, 0, large ? 4150.0 : 2865.0, 285};
  l.command3 = {0, 0, small_width, button_height};
  l.command6 = {0, 0, small_width, button_height};
  l.label18 = {0, 0, large ? 1725.0 : 1365.0, 255};
  l.text15 = {0, 0, large ? 1050.0 : 915.0, 285};
  l.label19 = {0, 0, large ? 1695.0 : 1215.0, 255};
  l.text16 = {0, 0, large ? 1050.0 : 915.0, 285};
  l.label20 = {0, 0, large ? 1425.0 : 1065.0, 255};
  l.text17 = {0, 0, large ? 1050.0 : 945.0, 285};
  l.command8 = {0, 0, button_width, button_height};
  l.command1 = {0, 0, button_width, button_height};
  l.command7 = {0, 0, button_width, large ? 1.5 * 256 : 256};
  l.fieldFontPoints = large ? 12 : 8;

  const double width = l.window.width;
  const double u = window_height / 6;
  l.label1.left = HalfDifference(width, l.label1.width);
  l.hScroll1.left = HalfDifference(width, l.hScroll1.width);
  l.hScroll1.top = u;

  // On a small screen this is 5415 + 315 + 315 + 465 + 1500 = 8010, so a width of 12000 puts the
  // block at (12000 - 8010) / 2 = 1995.
  const double block = l.label9.width + l.text8[0].width + l.text8[1].width + l.text8[2].width + 1500;
  const double left = HalfDifference(width, block);

  // Row 2: the period prompt and its three boxes.
  l.label9.left = left;
  // The gap is 1455 of the 1500 reserved, so the last box ends 45 twips inside the block.
  l.text8[0].left = l.label9.Right() + 1500 * 9.7 / 10;
  l.text8[1].left = l.text8[0].Right();
  l.text8[2].left = l.text8[1].Right();
  for (TwipsRect* box : {&l.label9, &l.text8[0], &l.text8[1], &l.text8[2]}) box->top = 2 * u;

  // Row 3: the place.
  const double gap3 = block - (l.label7.width + l.text5.width + l.command3.width + l.command6.width);
  l.label7.left = left;
  // With small sizes gap3 is 8010 - 7260 = 750: 375 goes before the box, 250 after it, and 125
  // stays free at the right.
  l.text5.left = l.label7.Right() + gap3 / 2;
  l.command3.left = l.text5.Right() + gap3 / 3;
  l.command6.left = l.command3.Right();
  for (TwipsRect* box : {&l.label7, &l.text5, &l.command3, &l.command6}) box->top = 3 * u;

  // Row 4: zone, longitude, latitude, ending at the block's right edge.
  const double s = (block - (l.label18.width + l.text15.width + l.label19.width + l.text16.width +
                             l.label20.width + l.text17.width)) /
                   7;
  // The five gaps take 1 + 2 + 1 + 2 + 1 = 7 shares of `s`, the wider ones parting one prompt and
  // box pair from the next. Small sizes give 1590 / 7, about 227 twips a share.
  l.label18.left = left;
  l.text15.left = l.label18.Right() + s;
  l.label19.left = l.text15.Right() + 2 * s;
  l.text16.left = l.label19.Right() + s;
  l.label20.left = l.text16.Right() + 2 * s;
  l.text17.left = l.label20.Right() + s;
  for (TwipsRect* box : {&l.label18, &l.text15, &l.label19, &l.text16, &l.label20, &l.text17})
    box->top = 4 * u;

  // Row 5: the buttons.
  l.command8.left = left;
  // Mirrors the left margin, then stands 100 twips further in.
  l.command7.left = width - left - l.command7.width - 100;
  l.command1.left = HalfDifference(width, l.command1.width);
  for (TwipsRect* box : {&l.command8, &l.command1, &l.command7}) box->top = 5 * u;
  return l;
}

}  // namespace zephon
