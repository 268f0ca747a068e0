// The transit graph's page on the transit window, in the window's twips: the subject
// line and the column headings over a time axis, then a caption and a grid for each
// row of the page, with a tick on each day a row's aspect holds: red while the body
// moves forward, green while it moves backward.
//
// The time axis puts day i of the period (0 the day before it) at
// X(i) = 4000 + i (W - 4500) / dayCount, W the window's width: day 0 at 4000, the last
// day at W - 500; the captions stand left of 4000.
#pragma once

#include "common/system_state.h"
#include "transits/transit_page.h"
#include "transits/transit_window.h"

namespace zephon {

inline constexpr platform::Color kDirectTickColour = platform::Rgb(255, 0, 0);
inline constexpr platform::Color kRetrogradeTickColour = platform::Rgb(0, 144, 0);

// Draws the page that follows transitRow (ComposeTransitPage). The first page after
// the window opens (transitRow 0 in the year view) first drops the node from the
// graph's natal points. A page that cannot be drawn shows its message.
void DrawTransitGraphPage(SystemState& state, Form11& window);

// Its steps: the cleared window with its background, the header and the buttons; the
// time axis; one row on caption `label_index`; one tick of a row whose caption stands
// at `top` and is `height` high.
void DrawTransitPageFrame(Form11& window, const TransitPage& page);
void DrawTransitAxis(Form11& window, const TransitPage& page);
void DrawTransitRow(Form11& window, int label_index, const TransitPageRow& row, const TransitPage& page);
void DrawTransitTick(Form11& window, const TransitTick& tick, double top, double height, const TransitPage& page);

// X(i) of a window `window_width_tw` wide.
double TransitAxisX(double window_width_tw, int day_index, int day_count);

}  // namespace zephon
