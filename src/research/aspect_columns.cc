/*
 * Fills a research row with the separations between pairs of chart points and prints the blank
 * lines that go with them on the listing. A table built on first use maps each pair to its column
 * by name, and the pair loop looks columns up there while counting pairs for the spacing.
 */
#include "research/aspect_columns.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "common/italian_names.h"
#include "common/numeric.h"
#include "common/text_case.h"

namespace zephon {
namespace {

bool IsNode(int position) { return AspectPointAt(position) == AspectPoint::Node; }

// Indices are 1-based with i < j; the other cells, and pairs with the node, stay -1. A pair whose
// name matches no column throws, so a renamed column shows up on the first lookup instead of
// losing data.
std::array<std::array<int, kAspectPointCount + 1>, kAspectPointCount + 1> MakeAspectColumns() {
  std::array<std::array<int, kAspectPointCount + 1>, kAspectPointCount + 1> columns{};
  for (auto& row : columns) row.fill(-1);
  for (int i = 1; i < kAspectPointCount; ++i) {
    for (int j = i + 1; j <= kAspectPointCount; ++j) {
      if (IsNode(i) || IsNode(j)) continue;
      const std::string first = UpperCase1252(kAspectPointNames[static_cast<std::size_t>(i)].substr(0, 4));
      const std::string second = UpperCase1252(kAspectPointNames[static_cast<std::size_t>(j)].substr(0, 5));
      const std::optional<int> column = FindResearchColumn(first + "_" + TrimBlanks(second));
      if (!column) throw std::logic_error("no research column for " + first + "_" + second);
      columns[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = *column;
    }
  }
  return columns;
}

bool LeftOutWithoutBirthTime(const ChartState& chart, int position) {
  return chart.timeUnknown == 1 && IsAngle(AspectPointAt(position));
}

}  // namespace

int AspectColumn(int i, int j) {
  static const auto columns = MakeAspectColumns();
  return columns[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

std::string SeparationText(double separation_deg) {
  // Whole degrees from 0 to 360: the digits PlainNumberText writes, at a fraction of its cost.
  const std::string digits = std::to_string(static_cast<long long>(separation_deg));
  return digits.size() < 2 ? "0" + digits : digits;
}

void ListAspectsToResearchRow(const ChartState& chart, const OutputChannel& listing, ResearchRow& row) {
  // The empty lines follow the chart listing's: one after each first point, one more
  // after an odd number of pairs so far, one before a first point after one of two pairs
  // or more.
  double half_pairs = 0;
  int previous_pairs = 0;
  for (int i = 1; i < kAspectPointCount; ++i) {
    if (LeftOutWithoutBirthTime(chart, i)) continue;
    if (previous_pairs >= 2) listing.Line();
    int pairs = 0;
    for (int j = i + 1; j <= kAspectPointCount; ++j) {
      if (LeftOutWithoutBirthTime(chart, j)) continue;
      // Cut before folding. Only values above 190 fold: 191 becomes 169, while 185 stays 185.
      double separation = Fix(std::fabs(chart.Longitude(AspectPointAt(j)) - chart.Longitude(AspectPointAt(i))));
      if (separation > 190) separation = 360 - separation;
      // Node pairs have no column but still count here, since they affect the blank lines.
      ++pairs;
      half_pairs += 0.5;
      if (const int column = AspectColumn(i, j); column >= 0) row.SetText(column, SeparationText(separation));
    }
    listing.Line();
    if (half_pairs != Fix(half_pairs)) listing.Line();
    // Rounding up makes the next parity test depend on that point's pairs alone: three pairs take
    // 6 to 7.5, a line is printed, and the next point starts from 8.
    half_pairs = Int(half_pairs + 0.5);
    previous_pairs = pairs;
  }
}

}  // namespace zephon
