/*
 * Builds pen commands 1 to 4; any setting except 1 makes them all SP1.
 */
#include "plotter/plot_pens.h"

namespace zephon {

PenTable MakePenTable(int colourCharts) {
  PenTable pens;
  for (int entry = 1; entry <= 4; ++entry)
    pens.penCommands[static_cast<std::size_t>(entry)] = "SP" + std::to_string(colourCharts == 1 ? entry : 1);
  return pens;
}

}  // namespace zephon
