// The plotter's glyph files "dati4.sys" (the signs) and "dati3.sys" (the bodies), the
// input written as both: the twelve sign glyphs and each body's glyph on the innermost
// ring are plotted, or refused with a GlyphFileError naming the file; every pen move of a glyph
// is two whole numbers written in digits, within a plotter's -32768 to 32767.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/file_channels.h"
#include "fuzz_support.h"
#include "platform/files.h"
#include "plotter/plot_pens.h"
#include "plotter/plotter_glyphs.h"
#include "plotter/plotter_planets.h"

namespace {

using zephon::fuzz::Require;

// The ring whose glyphs are drawn largest: were a pen move out of reach, it would be there.
const zephon::GlyphLevel& kInnermostRing = zephon::kGlyphLevels[1];

// One whole number in its print-item form (" 20 ", "-11 ") at `at`, which it passes.
void RequireWholeItem(std::string_view text, std::size_t& at) {
  Require(at < text.size() && (text[at] == ' ' || text[at] == '-'), "uno spostamento senza il posto del segno");
  const bool negative = text[at++] == '-';
  const std::size_t digits = at;
  double value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) value = 10 * value + (text[at] - '0');
  Require(at > digits && at < text.size() && text[at] == ' ', "uno spostamento che non e' un numero intero in cifre");
  ++at;
  const double signed_value = negative ? -value : value;
  Require(signed_value >= -32768 && signed_value <= 32767, "uno spostamento fuori dalla portata del plotter");
}

// Every "PR" of the plot: two whole items separated by a comma.
void RequireWholeMoves(std::string_view text) {
  for (std::size_t at = text.find("PR"); at != std::string_view::npos; at = text.find("PR", at)) {
    at += 2;
    RequireWholeItem(text, at);
    Require(at < text.size() && text[at] == ',', "uno spostamento senza la virgola");
    RequireWholeItem(text, ++at);
  }
}

void RequireNamed(const zephon::GlyphFileError& error, std::string_view file_name) {
  Require(std::string_view(error.what()).find("\"" + std::string(file_name) + "\"") != std::string_view::npos,
          "un errore dei simboli che non nomina il file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  const std::string bytes = fuzz::Bytes(data, size);
  fuzz::WriteFile(kSignGlyphFileName, bytes);
  fuzz::WriteFile(kBodyGlyphFileName, bytes);
  platform::FileChannels files;
  HpglText signs;
  try {
    SignGlyphReader reader(files);
    for (int sign = 0; sign < 12; ++sign) reader.PlotSignGlyph(signs);
  } catch (const GlyphFileError& error) {
    RequireNamed(error, kSignGlyphFileName);
  }
  files.CloseAll();
  RequireWholeMoves(signs.Text());

  const PenTable pens = MakePenTable(1);
  for (std::size_t body = 0; body < kPlotBodyCodes.size(); body += 2) {
    HpglText glyph;
    try {
      PlotPlanetGlyph(glyph, files, pens, kPlotBodyCodes.substr(body, 2), 15.0 * static_cast<double>(body),
                      kInnermostRing);
    } catch (const GlyphFileError& error) {
      RequireNamed(error, kBodyGlyphFileName);
    }
    files.CloseAll();
    RequireWholeMoves(glyph.Text());
  }
  return 0;
}
