/*
 * Reads glyph strokes item by item and writes them as relative pen moves. ReadPlotterGlyph checks
 * a record through RecordItems, and both plotting routines take further records until one does not
 * carry the continuation mark. Sign glyphs are consumed in sequence from one open file, so their
 * reader must be called in file order; body glyphs are searched by code from the start on each
 * call. Bad or missing data surfaces as GlyphFileError.
 */
#include "plotter/plotter_glyphs.h"

#include <charconv>
#include <cmath>

#include "common/file_channels.h"
#include "common/numeric.h"
#include "plotter/plot_directions.h"
#include "platform/files.h"

namespace zephon {
namespace {

using platform::Quoted;

std::string EndsEarly(std::string_view file_name) {
  return "Il file " + Quoted(file_name) + " finisce prima del previsto";
}

std::string InRecord(std::string_view file_name, int record_number) {
  return "Nel file " + Quoted(file_name) + " il tratto " + std::to_string(record_number);
}

// The item read whole as a number: nothing when anything but a number stands in it.
std::optional<double> ItemNumber(std::string_view item) {
  double value = 0;
  const char* const end = item.data() + item.size();
  const auto [stop, error] = std::from_chars(item.data(), end, value);
  // The stop test refuses trailing text such as "12x", and isfinite refuses "inf" and "nan", which
  // from_chars accepts. A leading plus sign is refused as well.
  if (item.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

class RecordItems {
 public:
  RecordItems(platform::FileChannels& files, int channel, std::string_view file_name, int record_number)
      : files_(files), channel_(channel), file_name_(file_name), record_number_(record_number) {}

  // Inside a record the end of the file is an error; only ReadPlotterGlyph, before the id, takes
  // it as a normal end.
  std::string Next() {
    std::optional<std::string> item = files_.InputItem(channel_);
    if (!item) throw GlyphFileError(EndsEarly(file_name_));
    return *item;
  }

  double NextNumber() { return NextNumberItem().value; }

  double NextOffset() {
    const NumberItem offset = NextNumberItem();
    if (std::fabs(offset.value) > kMaxGlyphOffset)
      throw GlyphFileError(InRecord(file_name_, record_number_) + " ha uno spostamento troppo grande (" +
                           Quoted(offset.text) + ", al massimo " + std::to_string(static_cast<int>(kMaxGlyphOffset)) +
                           ")");
    return offset.value;
  }

  // Accepts 1 to 50, whole: 0, 2.5 and 51 throw. The lower limit lets PlotPlanetGlyph use
  // points.front() unchecked, and the upper one bounds the resize in ReadPlotterGlyph.
  int NextPointCount() {
    const std::string item = Next();
    const std::optional<double> value = ItemNumber(item);
    if (!value || *value != std::floor(*value) || *value < 1)
      throw GlyphFileError(InRecord(file_name_, record_number_) + " ha un numero di punti non valido (" + Quoted(item) +
                           ")");
    if (*value > kMaxGlyphStrokePoints)
      throw GlyphFileError(InRecord(file_name_, record_number_) + " ha " + item + " punti (al massimo " +
                           std::to_string(kMaxGlyphStrokePoints) + ")");
    return static_cast<int>(*value);
  }

 private:
  // Keeps the text beside the value so that NextOffset can quote an excessive offset as it stands
  // in the file.
  struct NumberItem {
    std::string text;
    double value;
  };

  NumberItem NextNumberItem() {
    std::string item = Next();
    const std::optional<double> value = ItemNumber(item);
    if (!value)
      throw GlyphFileError(InRecord(file_name_, record_number_) + " ha un numero illeggibile (" + Quoted(item) + ")");
    return {std::move(item), *value};
  }

  platform::FileChannels& files_;
  int channel_;
  std::string_view file_name_;
  int record_number_;
};

// floor(scale x offset): whole plotter units of one offset.
double Scaled(double offset, double scale) { return Int(scale * offset); }

}  // namespace

void OpenGlyphFile(platform::FileChannels& files, int channel, std::string_view file_name) {
  if (!platform::FileExists(file_name)) throw GlyphFileError("Manca il file " + Quoted(file_name));
  try {
    files.Open(channel, file_name, platform::OpenMode::Input);
  } catch (const platform::FileError& error) {
    throw GlyphFileError(error.what());
  }
}

std::optional<PlotterGlyph> ReadPlotterGlyph(platform::FileChannels& files, int channel, std::string_view file_name,
                                             int& record_number) {
  std::optional<std::string> id = files.InputItem(channel);
  if (!id) return std::nullopt;
  // Counted once the id is read, so an error names the record being read, starting at 1.
  ++record_number;
  RecordItems items(files, channel, file_name, record_number);
  PlotterGlyph record;
  record.id = std::move(*id);
  const int count = items.NextPointCount();
  const double cont = items.NextNumber();
  // Any number but 9 is stored as 0 and ends the glyph.
  record.cont = cont == kGlyphContinues ? kGlyphContinues : 0;
  record.points.resize(static_cast<std::size_t>(count));
  for (GlyphOffset& point : record.points) {
    point.dx = items.NextOffset();
    point.dy = items.NextOffset();
  }
  return record;
}

SignGlyphReader::SignGlyphReader(platform::FileChannels& files) : files_(files) {
  OpenGlyphFile(files_, kSignGlyphChannel, kSignGlyphFileName);
}

void SignGlyphReader::PlotSignGlyph(HpglText& out) {
  constexpr double kSignScale = 20;
  for (;;) {
    out.Line("PU;");
    const std::optional<PlotterGlyph> record =
        ReadPlotterGlyph(files_, kSignGlyphChannel, kSignGlyphFileName, records_read_);
    if (!record) throw GlyphFileError(EndsEarly(kSignGlyphFileName));
    for (std::size_t s = 0; s < record->points.size(); ++s) {
      const GlyphOffset& point = record->points[s];
      out.Put(s == 0 ? "PU;PR" : "PD;PR").Item(Scaled(point.dx, kSignScale)).Put(",");
      out.Item(Scaled(point.dy, kSignScale)).Put(";").EndLine();
    }
    if (record->cont != kGlyphContinues) return;
  }
}

void PlotPlanetGlyph(HpglText& out, platform::FileChannels& files, const PenTable& pens, std::string_view code,
                     double angle_deg, const GlyphLevel& level) {
  OpenGlyphFile(files, kBodyGlyphChannel, kBodyGlyphFileName);
  // The anchor radius is fixed at 5000, so the window alone sets how far out the glyph stands: a
  // half-width of 1000 puts 5000 at the window's edge, 2000 puts it halfway out.
  const double width = 5.0 * level.halfWidth, height = 5.0 * level.halfHeight;
  out.Put("SC").Item(-width).Put(",").Item(width).Put(",").Item(-height).Put(",").Item(height).Put(";");
  out.Put(pens.Pen(2)).EndLine();
  // The offsets are taken as floor(5000 x d / s), multiplied before dividing.
  const auto scaled = [&level](double offset) { return Int(5000 * offset / level.strokeDivisor); };
  int records_read = 0;
  bool found = false;
  for (;;) {
    const std::optional<PlotterGlyph> record =
        ReadPlotterGlyph(files, kBodyGlyphChannel, kBodyGlyphFileName, records_read);
    // After a first match the glyph was still waiting for a further stroke, so the file is cut
    // short; without one the code is absent.
    if (!record && found) throw GlyphFileError(EndsEarly(kBodyGlyphFileName));
    if (!record) throw GlyphFileError("Nel file " + Quoted(kBodyGlyphFileName) + " manca il simbolo " + Quoted(code));
    // Skipped records have been read and checked in full, so a damaged one stops the search even
    // if it belongs to another body.
    if (record->id != code) continue;
    found = true;
    out.Line("PU");
    out.Put("PU;PA");
    // Each stroke returns to the anchor by an absolute move, so its first offset does not depend
    // on where the previous stroke ended.
    PutPoint(out, PointOfDirection(angle_deg, 5000));
    const GlyphOffset& first = record->points.front();
    out.Put(";PU;PR").Item(scaled(first.dx)).Put(",").Item(scaled(first.dy)).EndLine();
    for (std::size_t p = 1; p < record->points.size(); ++p) {
      const GlyphOffset& point = record->points[p];
      out.Put("PD;PR").Item(scaled(point.dx)).Put(",").Item(scaled(point.dy)).EndLine();
    }
    if (record->cont != kGlyphContinues) return;
  }
}

}  // namespace zephon
