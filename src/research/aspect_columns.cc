#include "research/aspect_columns.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "common/number_text.h"
#include "common/numeric.h"
#include "common/text_case.h"

namespace zephon {
namespace {

constexpr int kAspectPoints = 13;
constexpr int kNode = 11;
constexpr int kAscendant = 6;
constexpr int kMidheaven = 7;

// The names of the aspect points, 1 Sun .. 13 Pluto.
constexpr std::array<std::string_view, kAspectPoints + 1> kPointNames = {
    "",      "Sole",    "Luna",  "Mercurio", "Venere",      "Marte",   "Ascendente",
    "Medio Cielo", "Giove", "Saturno", "Urano", "Nodo Lunare", "Nettuno", "Plutone"};

std::array<std::array<int, kAspectPoints + 1>, kAspectPoints + 1> MakeAspectColumns() {
  std::array<std::array<int, kAspectPoints + 1>, kAspectPoints + 1> columns{};
  for (auto& row : columns) row.fill(-1);
  for (int i = 1; i < kAspectPoints; ++i) {
    for (int j = i + 1; j <= kAspectPoints; ++j) {
      if (i == kNode || j == kNode) continue;
      const std::string first = UpperCase1252(kPointNames[static_cast<std::size_t>(i)].substr(0, 4));
      const std::string second = UpperCase1252(kPointNames[static_cast<std::size_t>(j)].substr(0, 5));
      const std::optional<int> column = FindResearchColumn(first + "_" + TrimBlanks(second));
      if (!column) throw std::logic_error("no research column for " + first + "_" + second);
      columns[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = *column;
    }
  }
  return columns;
}

bool LeftOutWithoutBirthTime(const ChartState& chart, int point) {
  return chart.timeUnknown == 1 && (point == kAscendant || point == kMidheaven);
}

}  // namespace

int AspectColumn(int i, int j) {
  static const auto columns = MakeAspectColumns();
  return columns[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

std::string SeparationText(double separation_deg) {
  const std::string digits = PlainNumberText(separation_deg);
  return digits.size() < 2 ? "0" + digits : digits;
}

void ListAspectsToResearchRow(const ChartState& chart, const OutputChannel& listing, ResearchRow& row) {
  const auto& points = chart.chartPoints;
  // The empty lines follow the chart listing's: one after each first point, one more
  // after an odd number of pairs so far, one before a first point after one of two pairs
  // or more.
  double half_pairs = 0;
  int previous_pairs = 0;
  for (int i = 1; i < kAspectPoints; ++i) {
    if (LeftOutWithoutBirthTime(chart, i)) continue;
    if (previous_pairs >= 2) listing.Line();
    int pairs = 0;
    for (int j = i + 1; j <= kAspectPoints; ++j) {
      if (LeftOutWithoutBirthTime(chart, j)) continue;
      double separation = Fix(std::fabs(points[static_cast<std::size_t>(j)] - points[static_cast<std::size_t>(i)]));
      if (separation > 190) separation = 360 - separation;
      ++pairs;
      half_pairs += 0.5;
      if (const int column = AspectColumn(i, j); column >= 0) row.SetText(column, SeparationText(separation));
    }
    listing.Line();
    if (half_pairs != Fix(half_pairs)) listing.Line();
    half_pairs = Int(half_pairs + 0.5);
    previous_pairs = pairs;
  }
}

}  // namespace zephon
