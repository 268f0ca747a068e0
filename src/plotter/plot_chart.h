// Program 3: the chart wheel of each queued chart as an HP-GL file for a pen plotter
// with up to four pens, named after the subject. Nothing is shown on screen.
//
// The file, in the program folder: the subject's first eight name characters, blank-
// padded ("Rossi   .plt"), or "output.plt" for a name that starts with a blank. A
// "/", "\", "." or control character among the eight becomes "_", so that the name is
// always a plain file of the folder. When earlier charts of the same job gave the same
// name (compared without regard to case, as files are found), this one gets "_2", "_3"
// and so on before ".plt" (a natal chart and its return keep both files); a file left
// by an earlier job is replaced.
//
// The plot: a header (title, birth data, time), the circles, the Midheaven axis, the
// ticks, the sign glyph ring, the aspect lines, the sign divisions, the houses and the
// eleven body glyphs over rings, then "PU;". A plot that cannot be finished (a glyph
// file missing or damaged, the record gone, the file not writable) is not written at
// all: the operator is told why, naming the file and the subject, and the job goes on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/system_state.h"
#include "plotter/hpgl_text.h"

namespace zephon {

// The first eight characters of `name` (trailing blanks removed), blank-padded, made
// safe; "output" when that starts with a blank.
std::string PlotFileStem(std::string_view name);

// The file of a chart with `stem` after the stems of the job's earlier charts:
// stem + ".plt", or stem + "_n.plt" when n - 1 earlier stems are the same.
std::string PlotFileName(std::string_view stem, const std::vector<std::string>& earlier_stems);

// "alle ore" time of the header: hour + whole minutes / 100 as a number text, minutes
// always in two digits (" 14.30", " 9.05", " 0.05"), a whole hour without decimals.
std::string PlotTimeText(double hour, double minutes);

// The whole plot of job record `record` into `out`, from state.chart as the engine left
// it and the preferences' pens and orbs. Sets chart.timeUnknown from the record and
// leaves chart.chartPoints holding the plotted directions. Throws GlyphFileError.
void WriteChartPlot(SystemState& state, const std::string& record, HpglText& out);

// The program's step for record job.dispatchIndex, right after the engine computed it.
// Ends with every file of the program closed, the report file included. Returns the
// name of the file written; nothing when the plot was not written.
std::optional<std::string> PlotChartHpgl(SystemState& state);

}  // namespace zephon
