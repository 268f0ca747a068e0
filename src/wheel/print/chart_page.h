// The printed chart page shared by the four printed wheels: the chart printer named in
// "printer.ini", a landscape page measured in fractions of a millimetre, the printer's
// palette, the rounded frame, the chart record for the header, and the end of the page.
//
// Page units: after SetUpChartPage one unit is 1/pageScale millimetre, x to the right
// from the left edge of the printable area, y down from its top.
#pragma once

#include <optional>
#include <string>

#include "common/system_state.h"
#include "platform/drawing.h"
#include "platform/printer.h"

namespace zephon {

// The printer's palette: black everywhere, and in colour blue at 1, green at 2, red at
// 4 and blue at 5. Entry 16 is left as it was.
void FillPrinterPalette(ColourTable& colourTable, int colourCharts);

// Makes current the first installed printer whose device name holds the stored chart
// printer name (capitals and surrounding blanks aside), or the last installed printer
// when none does. Without any printer the operator is told so and nothing is returned.
platform::Printer* SelectChartPrinter(platform::FileChannels& files);

// Landscape, millimetres times `pageScale`, pen 4 device pixels wide, `font` when given,
// and the palette from colourCharts.
void SetUpChartPage(SystemState& state, platform::Printer& printer, double pageScale,
                    const std::optional<platform::Font>& font);

// The rounded frame `margin` units inside the printable area, corners of radius 10, in
// the printer's drawing colour.
void DrawPageFrame(platform::Printer& printer, double margin);

// Ends the document, so the page goes to the printer, and gives the printer back as the
// text printouts expect it: portrait, in twips, thin black lines. A page written into a
// file (the PDF printer) is followed by a message naming the file.
void EndChartPage(platform::Printer& printer);

// After a failure: whatever of the document is open is ended (a failure of the printer
// itself is ignored here) and the printer is given back as EndChartPage gives it.
void AbandonChartPage(platform::Printer& printer);

// Reads job record `record_number` for a header and takes from it what the wheel
// follows: programCode and the chart's timeUnknown (flag "N"). A missing record reads
// as blanks.
std::string ReadHeaderRecord(SystemState& state, int record_number);

// The three header lines of a one-chart page at (2m, 2m), (2m, SH - 3m), (2m, SH - 2m)
// in palette colour 4: the chart line, the birthplace and date, the birth time.
void PrintChartHeader(SystemState& state, platform::Printer& printer, const std::string& record, double margin);

// The second and third lines of that header.
std::string PrintedBirthPlaceLine(const std::string& record);
std::string PrintedBirthTimeLine(const std::string& record);

// Prints `text` with its top left corner at (x, y) in the printer's font and colour.
void PrintTextAt(platform::DrawingSurface& surface, double x, double y, const std::string& text);

}  // namespace zephon
