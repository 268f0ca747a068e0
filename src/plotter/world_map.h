// Program 5: the world map of planetary lines, "PLANISF.PLT" in the program folder, an
// HP-GL file for a pen plotter. For the Sun, Mercury to Pluto and the Moon at one birth
// it draws, over the longitudes from 160 west to 180 east and the latitudes from 58 south
// to 62 north, the vertical lines where each body culminates ("M") and anti-culminates
// ("F"), the curves where it rises ("A") and sets ("D"), and their letters, below a title
// block and with corner marks.
//
// The file: one group of HP-GL commands a line, CR LF; X 0 (longitude 160) to 10300
// (longitude -180), Y 580 (latitude -58) to 5069 (latitude 62), the title at Y 7300 and
// 7540. In order: the header (four text lines, five corner-mark lines), the MC and IC
// lines, the curves, the labels, "PU;".
//
// The old map is deleted when a run starts; the new one is written whole when it is
// complete, so a run that fails or is ended midway leaves no map at all. A missing or
// short "dati1.sys" or a map that cannot be written is told to the operator.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archives/subject_line.h"
#include "common/progress_display.h"
#include "common/system_state.h"
#include "plotter/hpgl_text.h"
#include "plotter/map_birth_data.h"

namespace zephon {

inline constexpr std::string_view kWorldMapFileName = "PLANISF.PLT";

// The nine header lines.
void WriteMapHeader(HpglText& plot, const MapBirthData& birth);

// The map of the birth on `boxes` (the input window's as the map starts), progress shown
// on `progress`: 0, then 0 to 100 along the bottom edge. Ends with every file of the
// program closed. The name of the file written; nothing when no map was written (the
// operator has been told why).
std::optional<std::string> PlotPlanetaryLinesMap(SystemState& state, ProgressDisplay& progress,
                                                 const SubjectBoxes& boxes);

// The plot of the map in memory, from the 144 numbers of "dati1.sys".
std::string MakeWorldMap(const std::vector<double>& element_lines, const MapBirthData& birth,
                         ProgressDisplay* progress);

}  // namespace zephon
