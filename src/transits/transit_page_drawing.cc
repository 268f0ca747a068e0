/*
 * Paints one page of the transit graph from the TransitPage that ComposeTransitPage returns.
 * DrawTransitGraphPage runs the steps in order: the frame, the time axis, then each row with its
 * ticks. The frame must come first, because it clears the window and places Label4 and Command1,
 * between which the rows are spread. The day positions of axis, grid and ticks all go through
 * TransitAxisX, which keeps them in line with one another.
 */
#include "transits/transit_page_drawing.h"

#include "common/window_look.h"
#include "platform/dialogs.h"
#include "wheel/print/chart_page.h"

namespace zephon {
namespace {

constexpr double kAxisLeft_tw = 4000;
constexpr double kAxisShortfall_tw = 4500;  // the window's width less the axis's length
constexpr double kHeaderRule_tw = 1300;
constexpr double kHeadingTop_tw = 1400;
constexpr double kLowerHeadingTop_tw = 1600;
constexpr double kAxisTextShift_tw = 60;  // the axis's digits stand a little left of their day
constexpr double kMonthTickHalfWidth_tw = 115;

const platform::Font kAxisFont{"Courier New", 9};

// The buttons left to right, each centred on a sixth of the window's width.
std::array<platform::CommandButton*, 5> ButtonsInRow(Form11& window) {
  return {&window.Command1, &window.Command2, &window.Command3, &window.Command4, &window.Command5};
}

}  // namespace

double TransitAxisX(double window_width_tw, int day_index, int day_count) {
  // In a window 12000 wide a month of 30 days gets 7500 / 30 = 250 a day, so day 10 stands at
  // 6500. day_count must not be 0.
  return kAxisLeft_tw + day_index * (window_width_tw - kAxisShortfall_tw) / day_count;
}

void DrawTransitPageFrame(Form11& window, const TransitPage& page) {
  const double w = window.Width(), h = window.Height();
  window.Cls();
  // Set before the centring below: Label2 sizes itself to its text, so its width is known only
  // once the caption is in.
  window.Label2.SetCaption(page.subjectLine);
  window.TileBackground(window.Image1);
  window.Label1.SetTop(100);
  CentreHorizontally(window.Label1, w);
  window.Label2.SetTop(900);
  CentreHorizontally(window.Label2, w);
  window.Label3.Move(0, kHeadingTop_tw);
  window.Label4.Move(w / 7.9 * 1.25, kHeadingTop_tw);
  const auto buttons = ButtonsInRow(window);
  // k starts at 1 because button k is centred on k sixths: at 12000 wide a button of 1455 starts
  // at 2000 - 727.5 = 1272.5. The buttons' top also bounds the rows, see DrawTransitRow.
  for (std::size_t k = 1; k <= buttons.size(); ++k)
    buttons[k - 1]->Move(w / 6 * static_cast<double>(k) - buttons[k - 1]->Width() / 2, h * 9 / 10);
  window.Line(0, kHeaderRule_tw, w, kHeaderRule_tw);
  window.SetFont(kAxisFont);
}

void DrawTransitAxis(Form11& window, const TransitPage& page) {
  const double w = window.Width();
  const int days = page.period.dayCount;
  if (!page.monthView) {
    PrintTextAt(window, (w - kAxisShortfall_tw) / 11 * 5 + kAxisLeft_tw - kAxisTextShift_tw, kHeadingTop_tw,
                "M  E  S  I");
    // Each month's number stands 15 days before the month's end: March ends on day 90 of an
    // ordinary year, so its 3 goes at day 75.
    for (int m = 1; m <= 12; ++m)
      PrintTextAt(window, TransitAxisX(w, page.monthTable[static_cast<std::size_t>(m)] - 15, days),
                  kLowerHeadingTop_tw, std::to_string(m));
    return;
  }
  // Numbers only the odd days, to leave room for the digits. The bound matches the grid loop in
  // DrawTransitRow: 30 days end at 31, 31 days at 33.
  for (int d = 1; d <= days + 2; d += 2) {
    const double x = TransitAxisX(w, d, days) - kAxisTextShift_tw;
    // Tens stand above units: day 17 prints 1 and, under it, 7. Below 10 the upper place stays
    // blank.
    if (d >= 10) PrintTextAt(window, x, kHeadingTop_tw, std::to_string(d / 10));
    PrintTextAt(window, x, kLowerHeadingTop_tw, std::to_string(d % 10));
  }
}

void DrawTransitRow(Form11& window, int label_index, const TransitPageRow& row, const TransitPage& page) {
  platform::Label& label = window.Label5[label_index];
  const double first_top = window.Label4.Top() + window.Label4.Height();
  // The space from Label4's foot to the buttons is cut into equal steps, however few rows the page
  // has. With first_top 1895 and the buttons at 8000 a step is about 339, so label_index 2 stands
  // near 2573.
  const double top = first_top + label_index * (window.Command1.Top() - first_top) / kTransitRowsPerPage;
  label.Move(0, top, kAxisLeft_tw);
  label.SetCaption(TransitRowCaption(row.row));
  label.SetVisible(true);
  const double height = label.Height(), mid = top + height / 2;
  const double w = window.Width();
  const int days = page.period.dayCount;
  if (!page.monthView) {
    for (int d = 0; d <= days; ++d) window.PSet(TransitAxisX(w, d, days), mid);
    // The table's entry 0 is 0, so a line also opens the axis; entry 12 closes it at the last day.
    for (int month_end : page.monthTable) {
      const double x = TransitAxisX(w, month_end, days);
      window.Line(x, top, x, top + height);
    }
  } else {
    for (int d = 1; d <= days + 2; d += 2) {
      // d and d - 1 together give every day its line, from day 0 on, although the loop steps by
      // two.
      for (int line_day : {d, d - 1}) {
        const double x = TransitAxisX(w, line_day, days);
        window.Line(x, top, x, top + height);
      }
    }
    window.Line(kAxisLeft_tw, mid, TransitAxisX(w, days + 1, days), mid);
  }
  // Ticks come after the grid so that they are painted over it.
  for (const TransitTick& tick : row.ticks) DrawTransitTick(window, tick, top, height, page);
}

void DrawTransitTick(Form11& window, const TransitTick& tick, double top, double height, const TransitPage& page) {
  const double x = TransitAxisX(window.Width(), tick.dayIndex, page.period.dayCount);
  const platform::Color colour = tick.retrograde ? kRetrogradeTickColour : kDirectTickColour;
  if (page.monthView) {
    // The box is 230 wide, centred on its day. At 12000 wide a day of a 31-day month takes about
    // 242, so boxes of neighbouring days stay just apart.
    window.Box(x - kMonthTickHalfWidth_tw, top, x + kMonthTickHalfWidth_tw, top + height, colour, true);
  } else {
    window.Line(x, top, x, top + height, colour);
  }
}

void DrawTransitGraphPage(SystemState& state, Form11& window) {
  TransitGraphState& graph = state.transitGraph;
  // The node may be dropped only once for each TakeNatalPoints: a second shift would put Pluto
  // over Neptune. Enlarging the first page also starts at row 0, and the zoomView test keeps it
  // out.
  if (graph.transitRow == 0 && graph.zoomView == 0) DropNatalNode(graph);
  const TransitPage page = ComposeTransitPage(state);
  DrawTransitPageFrame(window, page);
  DrawTransitAxis(window, page);
  const int drawn = static_cast<int>(page.rows.size());
  for (int i = 0; i < drawn; ++i) DrawTransitRow(window, i, page.rows[static_cast<std::size_t>(i)], page);
  // The captions are reused from page to page, so those of a fuller page before this one would
  // otherwise stay on view.
  if (page.rowsRanOut)
    for (int i = drawn; i < kTransitRowsPerPage; ++i) window.Label5[i].SetVisible(false);
  window.Refresh();
  if (!page.message.empty()) platform::MsgBox(page.message);
}

}  // namespace zephon
