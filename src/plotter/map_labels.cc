/*
 * Turns the crossings recorded in the tables into label positions and writes the pen moves and
 * letters. An entry of 0 means that the slot has no crossing: it gets no label and pushes no other
 * one aside. Slots 1 to 10 stand for the rising or MC line of a body, 11 to 20 for its setting or
 * IC line.
 */
#include "plotter/map_labels.h"

#include <cstdlib>
#include <utility>

#include "common/numeric.h"
#include "plotter/map_lines.h"

namespace zephon {
namespace {

constexpr int kSlots = 20;
constexpr int kEdgeColumn_units = 120;
constexpr int kEdgeNearness_units = 260;
constexpr int kLetterOffset_units = 72;
constexpr int kAxisNearness_deg = 4;

std::string_view BodyLetter(int slot) { return kMapBodyLetters[slot <= 10 ? slot : slot - 10]; }
int KindIndex(int slot) { return slot <= 10 ? 1 : 2; }

// Crossing latitudes (Int(latitude + 60)) turned into the Y of the crossing; 0 stays empty.
SlotTable CrossingYs(const SlotTable& crossings) {
  // Entry 60 is latitude 0 and gives Y 2700.
  SlotTable ys{};
  for (int s = 1; s <= kSlots; ++s)
    ys[s] = crossings[s] <= 0 ? 0 : static_cast<int>(ProjectLatitudeToMapY(crossings[s] - 60));
  return ys;
}

// One sweep: each earlier slot whose crossing lies within 260 units moves slot s one
// column by `column_step`.
SlotTable EdgeLabelXs(const SlotTable& ys, int first_x, int column_step) {
  SlotTable xs{};
  for (int s = 1; s <= kSlots; ++s) {
    // The column depends on how many earlier slots lie near: right-edge crossings at Y 1000, 1100
    // and 1200 get X 10200, 10080 and 9960.
    xs[s] = first_x;
    for (int t = 1; t < s; ++t)
      if (ys[s] != 0 && ys[t] != 0 && std::abs(ys[s] - ys[t]) <= kEdgeNearness_units) xs[s] += column_step;
  }
  return xs;
}

void WriteEdgeLabels(HpglText& plot, const SlotTable& ys, const SlotTable& xs) {
  for (int s = 1; s <= kSlots; ++s) {
    if (ys[s] == 0) continue;
    plot.Put("pu;pa").Number(xs[s]).Put(",").Number(ys[s] - kLetterOffset_units).EndLine();
    plot.Put(";si.12,.25;lb").Label(BodyLetter(s)).EndLine();
    plot.Put("pu;pa").Number(xs[s]).Put(",").Number(ys[s] + kLetterOffset_units).EndLine();
    plot.Put(";si.12,.25;lb").Label(kHorizonLineLabels[KindIndex(s)]).EndLine();
  }
}

void WriteTopLabels(HpglText& plot, const SlotTable& crossings) {
  SlotTable keys = crossings, slots{};
  // Swapped along with the keys below, so that slots[p] still names the line whose crossing is
  // keys[p].
  for (int s = 1; s <= kSlots; ++s) slots[s] = s;
  // Stable: equal keys keep ascending slot order; empty keys come first.
  for (int pass = 1; pass <= kSlots; ++pass)
    for (int p = kSlots - 1; p >= 1; --p)
      if (keys[p] > keys[p + 1]) {
        std::swap(keys[p], keys[p + 1]);
        std::swap(slots[p], slots[p + 1]);
      }
  int count = 0;
  for (int p = 1; p <= kSlots; ++p) count += keys[p] != 0;
  if (count == 0) return;
  // The width is shared out evenly: 4 crossings give a spacing of 2500 and labels at 1250, 3750,
  // 6250 and 8750. The return above keeps a count of 0 away from this division.
  const int spacing = 10000 / count;
  int label_x = spacing / 2;
  // From the westernmost crossing, at the left of the map, eastwards.
  for (int p = kSlots; p >= 1; --p) {
    if (keys[p] == 0) continue;
    const int s = slots[p];
    plot.Put("PU;PA")
        .Number(ProjectLongitudeToMapX(keys[p] - 180))
        .Put(",")
        .Number(ProjectLatitudeToMapY(kMapTopEdge))
        .EndLine();
    plot.Put(";PD;PA").Number(label_x).Put(",").Number(6350).Line(";");
    plot.Put("PU;PA").Number(label_x - 100).Put(",").Number(6400);
    plot.Put(";SI.12,.25;LB")
        .Label(std::string(kHorizonLineLabels[KindIndex(s)]) + std::string(BodyLetter(s)))
        .EndLine();
    label_x += spacing;
  }
}

void WriteBottomLabels(HpglText& plot, const SlotTable& axis_longitudes) {
  SlotTable a = axis_longitudes;
  for (int s = 1; s <= kSlots; ++s)
    for (int t = 1; t < s; ++t) {
      if (a[s] == 0 || a[t] == 0) continue;
      // With equal entries the later slot moves: 100 and 100 become 100 and 96.
      int d = std::abs(a[s] - a[t]);
      if (d > 180) d = 360 - d;
      // The line further east (the smaller entry) moves 4 degrees further east.
      if (d <= kAxisNearness_deg) (a[s] > a[t] ? a[t] : a[s]) -= kAxisNearness_deg;
      // An entry moved to 0 would count as empty and lose its label, and one below 0 would lie off
      // the map: 3 beside 5 becomes -1 and then 1.
      for (int* entry : {&a[s], &a[t]})
        if (*entry <= 0) *entry = 1;
    }
  for (int s = 1; s <= kSlots; ++s) {
    if (a[s] == 0) continue;
    // The 180 added when the entry was stored is taken off again. Entry 339 is longitude 159, X 30
    // less 20 = 10, close to the left edge at X 0.
    const double x = ProjectLongitudeToMapX(a[s] - 180) - 20;
    // The letters of a line at the left edge go inside the map, above its bottom edge.
    const bool at_left_edge = a[s] > 338;
    const double body_y = ProjectLatitudeToMapY(at_left_edge ? -55.5 : -60);
    const double kind_y = ProjectLatitudeToMapY(at_left_edge ? -58 : -62.5);
    plot.Put("PU;PA").Number(x).Put(",").Number(body_y).Put(";SI.12,.25;LB").Label(BodyLetter(s)).EndLine();
    plot.Put("PU;PA").Number(x).Put(",").Number(kind_y).EndLine();
    plot.Put(";SI.12,.25;LB").Label(kAxisLineLabels[KindIndex(s)]).EndLine();
  }
}

}  // namespace

void WriteMapLabels(HpglText& plot, const MapLabelTables& tables) {
  const SlotTable right_ys = CrossingYs(tables.rightEdgeCrossings);
  // Both edges start their labels 100 units inside the map, whose X runs from 0 to 10300, and put
  // further columns inwards.
  WriteEdgeLabels(plot, right_ys, EdgeLabelXs(right_ys, 10200, -kEdgeColumn_units));
  const SlotTable left_ys = CrossingYs(tables.leftEdgeCrossings);
  WriteEdgeLabels(plot, left_ys, EdgeLabelXs(left_ys, 100, kEdgeColumn_units));
  WriteTopLabels(plot, tables.topEdgeCrossings);
  WriteBottomLabels(plot, tables.axisLineLongitudes);
  plot.Line("PU;");
}

}  // namespace zephon
