// Golden listings of drawings: one line per primitive in the drawer's own units,
// compared line by line with a file kept in the source tree.
#pragma once

#include <string>

#include "platform/drawing.h"

namespace zephon::testing {

// One line per primitive ("line x1 y1 x2 y2 #colour", "ellipse x y r radius ...",
// "text x y #colour size \"text\""); pictures are left out.
std::string Listing(const platform::Recording& recording);

std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);

// Compares `listing` with the file at `golden_path` and reports the first line that
// differs; with ZEPHON_UPDATE_GOLDEN set, writes the file first.
void ExpectGoldenListing(const std::string& golden_path, const std::string& listing);

// <stem>.svg of `drawing` on `background`, and <stem>.png when ImageMagick's convert
// is at hand.
void WriteSvgArtefact(const std::string& stem, const platform::Recording& drawing, double width_tw,
                      double height_tw, platform::Color background);

}  // namespace zephon::testing
