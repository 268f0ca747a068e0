/*
 * Turns one computed chart of the job into an HP-GL file. PlotChartHpgl reads the record, derives
 * a file name that does not collide with those of earlier records, and has WriteChartPlot build
 * the text from state.chart, which must already hold this record's results. The text is complete
 * in memory before it goes to the file writer, and a failure ends in a message and an empty
 * result.
 */
#include "plotter/plot_chart.h"

#include <cmath>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/file_rewrite.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/text_case.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "plotter/plot_pens.h"
#include "plotter/plotter_glyphs.h"
#include "plotter/plotter_planets.h"
#include "plotter/plotter_wheel.h"
#include "wheel/wheel_header.h"

namespace zephon {
namespace {

namespace f = chart_record;

constexpr std::size_t kStemLength = 8;

// The cast matters where char is signed: accented letters would be negative there and count as
// control characters.
bool UnsafeInFileName(char c) { return c == '/' || c == '\\' || c == '.' || static_cast<unsigned char>(c) < 32; }

void WriteHeader(HpglText& out, const PenTable& pens, const std::string& record, const ReturnMoment& moment) {
  // IN resets the plotter to its defaults, so it has to precede the pen choice and the scaling.
  out.Put("IN;").Put(pens.Pen(2)).Line(";");
  out.Line(pens.Pen(2));
  out.Put("SC-15,15,-15,15;PU;PA-15,13;LB").Label(ChartHeaderLine1(record, moment)).Line(";PU;PA-15,-13");
  out.Put("LB").Label(Birthplace(record) + "," + NumberText(FieldNumber(record, f::kDay)) + "/" +
                      NumberText(FieldNumber(record, f::kMonth)) + "/" + NumberText(FieldNumber(record, f::kYear)));
  out.EndLine();
  out.Line("PU;PA-15,-14;");
  out.Put("LBalle ore").Label(PlotTimeText(FieldNumber(record, f::kHour), FieldNumber(record, f::kMinutes)));
  out.EndLine();
  if (TimeFlagOf(record) == "S") out.Put("SC-15,15,-15,15;PU;PA-10,-14;LB").Label("(ora corretta estiva)").EndLine();
}

// "di Rossi", or the record's number for a chart without a name.
std::string SubjectOfMessage(const std::string& record, int record_number) {
  const std::string name = TrimBlanks(SubjectName(record));
  return name.empty() ? "del tema " + std::to_string(record_number) : "di " + name;
}

// Unreadable records are skipped. The stems come from the same name field as the current chart's,
// so equal names do meet in PlotFileName.
std::vector<std::string> EarlierStems(int record_number) {
  std::vector<std::string> stems;
  for (int n = 1; n < record_number; ++n)
    if (const auto earlier = platform::ReadFileRecord(kJobFileName, kChartRecordLength, n))
      stems.push_back(PlotFileStem(FieldText(*earlier, f::kName)));
  return stems;
}

}  // namespace

// Padding comes first, so front() exists even for an empty name, which becomes eight blanks and
// thus "output". "A/B.C" becomes "A_B_C" and three blanks.
std::string PlotFileStem(std::string_view name) {
  std::string stem = PadOrCut(TrimTrailingBlanks(name), kStemLength);
  if (stem.front() == ' ') return "output";
  for (char& c : stem)
    if (UnsafeInFileName(c)) c = '_';
  return stem;
}

std::string PlotFileName(std::string_view stem, const std::vector<std::string>& earlier_stems) {
  const std::string key = UpperCase1252(stem);
  // Starts at 1 for this chart itself: two earlier equal stems give 3 and the suffix "_3".
  int uses = 1;
  for (const std::string& earlier : earlier_stems)
    if (UpperCase1252(earlier) == key) ++uses;
  return std::string(stem) + (uses > 1 ? "_" + std::to_string(uses) : "") + ".plt";
}

std::string PlotTimeText(double hour, double minutes) {
  // 14 h 30 gives 14.3, and the missing digit is added below to make 14.30. 9 h 5 gives 9.05 and
  // needs nothing. Below 1 the leading character is replaced by a blank and a 0, as in " 0.05".
  const double h = hour + Fix(minutes + 0.5) / 100;
  std::string text = NumberText(h);
  if (h == Fix(h)) return text;
  const std::size_t point = text.find('.');
  if (point != std::string::npos && text.size() - point - 1 == 1) text += "0";
  if (std::fabs(ReadNumber(text)) < 1) text.replace(0, 1, " 0");
  return text;
}

void WriteChartPlot(SystemState& state, const std::string& record, HpglText& out) {
  ChartState& chart = state.chart;
  const PenTable pens = MakePenTable(state.preferences.colourCharts);
  chart.timeUnknown = TimeFlagOf(record) == "N" ? 1 : 0;
  // Without a birth time the axis and the houses are left out, but the first cusp still orients
  // the ticks, the sign ring and the divisions.
  const bool houses = chart.timeUnknown != 1;
  const double mc = chart.houseCusps[1];
  WriteHeader(out, pens, record, chart.returnMoment);
  PlotInnerCircle(out, pens);
  PlotOuterCircle(out, pens);
  if (houses) PlotMidheavenAxis(out, pens);
  PlotFiveDegreeTicks(out, pens, mc);
  PlotSignRing(out, pens, mc, state.files);
  PlotAspectLines(out, pens, chart, state.preferences.aspectOrbs);
  PlotSignDivisions(out, pens, mc);
  if (houses) PlotHouses(out, pens, chart.houseCusps);
  PlotPlanets(out, pens, chart, state.files);
  out.Line("PU;");
}

std::optional<std::string> PlotChartHpgl(SystemState& state) {
  const int record_number = state.job.dispatchIndex;
  const std::optional<std::string> record = ReadChartRecord(state.files, record_number);
  if (!record) {
    platform::MsgBox("Manca il tema " + std::to_string(record_number) +
                     " nel file \"fileci\": il grafico per plotter non \xE8 stato scritto.");
    state.files.CloseAll();
    return std::nullopt;
  }
  const std::string file_name = PlotFileName(PlotFileStem(FieldText(*record, f::kName)), EarlierStems(record_number));
  const auto not_written = [&](const std::string& reason) {
    platform::MsgBox(reason + ": il grafico per plotter " + SubjectOfMessage(*record, record_number) +
                     " non \xE8 stato scritto.");
  };
  std::optional<std::string> written;
  try {
    RewriteFileSafely(file_name, [&](RewriteWriter& writer) {
      // Built whole before Write, so a glyph error thrown midway leaves the writer without any
      // text.
      HpglText plot;
      WriteChartPlot(state, *record, plot);
      writer.Write(plot.Text());
    });
    written = file_name;
  } catch (const GlyphFileError& error) {
    // OpenGlyphFile converts its FileError to GlyphFileError, so a glyph file that cannot be
    // opened is named here and not reported as an unwritable plot.
    not_written(error.what());
  } catch (const platform::FileError&) {
    not_written("Impossibile scrivere il file \"" + file_name + "\"");
  }
  // Also closes a glyph file left open when an exception cut the plot short.
  state.files.CloseAll();
  return written;
}

}  // namespace zephon
