/*
 * Produces the planetary lines map, from the element file and the birth boxes to the finished plot
 * file. PlotPlanetaryLinesMap handles the files and the messages, while MakeWorldMap builds the
 * whole text in memory through one MapRun that carries plot, positions, labels and progress from
 * step to step. The text reaches the disk only once it is complete.
 */
#include "plotter/world_map.h"

#include "common/file_rewrite.h"
#include "common/number_text.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "plotter/map_labels.h"
#include "plotter/map_lines.h"
#include "plotter/map_positions.h"

namespace zephon {
namespace {

// Common ending of the three failure messages. The blank after the escape also ends it, since a
// hex escape takes in every hex digit that follows.
constexpr std::string_view kNotDrawn = ": il geolineario non \xE8 stato disegnato.";

// The numbers of the element file's lines (CR LF, LF or CR), each its leading number;
// nothing when the file holds fewer than 144 lines.
std::optional<std::vector<double>> ElementLines(std::string_view contents) {
  std::vector<double> lines;
  std::size_t at = 0;
  // Stops at the required count, so further lines are ignored. A blank line still counts as a
  // line, and one from which no number can be read gives 0 instead of failing the file.
  while (at < contents.size() && lines.size() < kMapElementsLines) {
    const std::size_t end = contents.find_first_of("\r\n", at);
    const std::size_t stop = end == std::string_view::npos ? contents.size() : end;
    lines.push_back(ReadWrittenNumber(contents.substr(at, stop - at)).value_or(0.0));
    at = stop;
    if (at < contents.size() && contents[at] == '\r') ++at;
    if (at < contents.size() && contents[at] == '\n') ++at;
  }
  if (lines.size() < kMapElementsLines) return std::nullopt;
  return lines;
}

// The pen command decides what happens on the way to the point: PU moves there, PD draws a line
// from the previous point.
void PutCornerMark(HpglText& plot, std::string_view pen, double x, double y) {
  plot.Put(pen).Put(";PA").Item(x).Put(",").Item(y).Line(";");
}

}  // namespace

void WriteMapHeader(HpglText& plot, const MapBirthData& birth) {
  plot.Put("SP4;PU;PA15,7540;LB").Label("*** GEOLINEARIO ***").EndLine();
  plot.Put("PU;PA15,7300;LB").Label(" (da -58 a +62 gradi)").EndLine();
  plot.Put("PU;PA3800,7540;LB").Label(birth.name).EndLine();
  const CalendarDate& date = birth.headerDate;
  plot.Put("PU;PA3800,7300;LB")
      .Label(birth.place + "," + PlainNumberText(date.day) + "/" + PlainNumberText(date.month) + "/" +
             PlainNumberText(date.year) + " alle ore " + FormatNumber(birth.headerTime_hm, "00.00"))
      .EndLine();
  // An L at the bottom-left corner of the sheet, a mark at the top of its left side.
  PutCornerMark(plot, "PU", 0, 700);
  PutCornerMark(plot, "PD", 0, 0);
  PutCornerMark(plot, "PD", 700, 0);
  PutCornerMark(plot, "PU", 0, 7650);
  // Draws the upper mark from 7650 down to 6950 and leaves the pen down.
  PutCornerMark(plot, "PD", 0, 6950);
}

std::string MakeWorldMap(const std::vector<double>& element_lines, const MapBirthData& birth,
                         ProgressDisplay* progress) {
  MapRun run;
  run.progress = progress;
  run.positions = ComputeMapPositions(element_lines, birth.greenwichDate, birth.greenwichTime_hm);
  WriteMapHeader(run.plot, birth);
  // Must come before WriteMapLabels, which gets run.labels as this call leaves it.
  DrawMapLines(run);
  WriteMapLabels(run.plot, run.labels);
  return run.plot.Text();
}

std::optional<std::string> PlotPlanetaryLinesMap(SystemState& state, ProgressDisplay& progress,
                                                 const SubjectBoxes& boxes) {
  // The old map goes first: ended at any point, the run leaves no map at all.
  state.files.CloseAll();
  platform::DeleteFile(kWorldMapFileName);
  progress.ShowProgress(0);
  const std::optional<std::string> contents = platform::ReadWholeFile(kMapElementsFileName);
  const std::optional<std::vector<double>> elements = contents ? ElementLines(*contents) : std::nullopt;
  std::optional<std::string> written;
  // A missing file leaves elements empty too, so this test has to come before the one for a short
  // file.
  if (!contents) {
    platform::MsgBox("Manca il file \"" + std::string(kMapElementsFileName) + "\"" + std::string(kNotDrawn));
  } else if (!elements) {
    platform::MsgBox("Il file \"" + std::string(kMapElementsFileName) + "\" finisce prima del previsto" +
                     std::string(kNotDrawn));
  } else {
    // The map is computed inside the writer callback, so a FileError raised there or in the
    // writing ends in the same message, with the result still empty. Other exceptions pass on to
    // the caller.
    try {
      RewriteFileSafely(kWorldMapFileName, [&](RewriteWriter& writer) {
        writer.Write(MakeWorldMap(*elements, ReadMapBirthData(boxes), &progress));
      });
      written = std::string(kWorldMapFileName);
    } catch (const platform::FileError&) {
      platform::MsgBox("Impossibile scrivere il file \"" + std::string(kWorldMapFileName) + "\"" +
                       std::string(kNotDrawn));
    }
  }
  state.files.CloseAll();
  return written;
}

}  // namespace zephon
