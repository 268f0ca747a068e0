// Where the transit graph stands: shared by the transit window's buttons, the page
// drawn on the window and the printed page, and kept for the whole run.
//
// The graph is 324 rows (9 transiting bodies x 12 natal points x 3 aspect families)
// shown 18 drawn rows a page; a page covers the whole year (a column per month) or one
// month of it (a column per day).
#pragma once

#include <array>

namespace zephon {

struct TransitGraphState {
  int transitRow = 0;    // the last row drawn (0 none yet, 324 the graph is finished)
  int pageStartRow = 0;  // transitRow when the page on show began: its rows follow it
  int zoomView = 0;      // 0 the year view, 1 the month view
  int zoomMonth = 0;     // the month of the month view; 0 is read as 1
  int workYear = 0;      // the year analysed, 1900 to 2050
  // zoomView, zoomMonth and workYear as the page on show was drawn.
  int lastPageZoom = 0;
  int lastPageMonth = 0;
  int lastPageYear = 0;
  // The graph's own copy of the chart's thirteen points in aspect order (index 0
  // unused), taken when the window opens; once the node is dropped, natal point n
  // (1 Sun .. 12 Pluto) is natalPoints[n]. The chart itself is never touched.
  std::array<double, 14> natalPoints{};
};

}  // namespace zephon
