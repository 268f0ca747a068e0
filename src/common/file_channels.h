// Every file of the program folder that is opened on a numbered channel, with its
// channel: one table, so that no number serves two files that can be open at once.
// A file opened on a channel is closed again after its operation, except the report
// file, which stays open on the report channel all through a run. A new file takes
// a free number and a row of kChannelFiles; files read whole or by record without a
// channel ("dati.sys", "KKK.sys", the century files) are not listed.
#pragma once

#include <string_view>

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

inline constexpr int kPlaceArchiveChannel = 1;
inline constexpr std::string_view kPlaceArchiveName = "daticitt.crt";

inline constexpr int kSubjectArchiveChannel = 2;
inline constexpr std::string_view kSubjectArchiveName = "DATINASCITA";

// A report saved as a text file, named after its subject by the operator.
inline constexpr int kSavedReportChannel = 3;

inline constexpr int kStartupSettingsChannel = 4;
inline constexpr std::string_view kStartupSettingsName = "kzephon.ini";

// The chart exchange file: the engine appends a block per chart for the programs that
// need several charts at once; every dispatch step starts without it.
inline constexpr int kGrafoChannel = 5;
inline constexpr std::string_view kChartExchangeFileName = "grafo";

// The legal-time tables take turns: the Italian summer time, read by the input window,
// and the French legal time, read by the fixed-column research import.
inline constexpr int kSummerTimeChannel = 6;
inline constexpr std::string_view kSummerTimeFileName = "LEGALI.ITA";
inline constexpr std::string_view kFrenchLegalTimeFileName = "LEGALI.FRA";

// The report channel takes turns among the listings and reports: "LIST", into which
// the engine and every report print; "LIST1", the listing of a pair's first chart;
// "temp" and "tmp", listings nobody shows; and any text file shown in the viewer.
inline constexpr int kReportChannel = 7;
inline constexpr std::string_view kReportFileName = "LIST";
inline constexpr std::string_view kFirstChartListingName = "LIST1";
inline constexpr std::string_view kUnshownListingName = "temp";
inline constexpr std::string_view kResearchListingName = "tmp";

inline constexpr int kJobChannel = 8;
inline constexpr std::string_view kJobFileName = "fileci";

inline constexpr int kPrinterChoiceChannel = 9;
inline constexpr std::string_view kPrinterChoiceFileName = "printer.ini";

// The preference files of one record layout take turns: the general preferences and
// the condition search's.
inline constexpr int kPreferenceChannel = 10;
inline constexpr std::string_view kPreferenceFileName = "PREFEREN.INI";
inline constexpr std::string_view kConditioPreferenceFileName = "prefetr2.ini";

inline constexpr int kEphemerisChannel = 11;
inline constexpr std::string_view kEphemerisFileName = "effe.dat";

inline constexpr int kLastSubjectChannel = 12;
inline constexpr std::string_view kLastSubjectName = "ultimo";

// The plotter's glyph files: the signs stay open through the ring of a plotted wheel
// while the bodies' file is opened again for every body.
inline constexpr int kSignGlyphChannel = 13;
inline constexpr std::string_view kSignGlyphFileName = "dati4.sys";
inline constexpr int kBodyGlyphChannel = 14;
inline constexpr std::string_view kBodyGlyphFileName = "dati3.sys";

inline constexpr int kTransitPreferenceChannel = 15;
inline constexpr std::string_view kTransitPreferenceFileName = "PREFETRA.INI";

inline constexpr int kCouplePreferenceChannel = 16;
inline constexpr std::string_view kCouplePreferenceFileName = "PREFEREN.cop";

// The year forecast's table of the transits of each day (reports/forecast/transit_day_table.h).
inline constexpr int kTransitTableChannel = 17;
inline constexpr std::string_view kTransitTableFileName = "transiti.tmp";

struct ChannelFile {
  int channel = 0;
  std::string_view name;    // empty for a file the operator names
  bool takesTurns = false;  // shares its channel with files never open at the same time
};

inline constexpr ChannelFile kChannelFiles[] = {
    {kPlaceArchiveChannel, kPlaceArchiveName},
    {kSubjectArchiveChannel, kSubjectArchiveName},
    {kSavedReportChannel, {}},
    {kStartupSettingsChannel, kStartupSettingsName},
    {kGrafoChannel, kChartExchangeFileName},
    {kSummerTimeChannel, kSummerTimeFileName, true},
    {kSummerTimeChannel, kFrenchLegalTimeFileName, true},
    {kReportChannel, kReportFileName, true},
    {kReportChannel, kFirstChartListingName, true},
    {kReportChannel, kUnshownListingName, true},
    {kReportChannel, kResearchListingName, true},
    {kJobChannel, kJobFileName},
    {kPrinterChoiceChannel, kPrinterChoiceFileName},
    {kPreferenceChannel, kPreferenceFileName, true},
    {kPreferenceChannel, kConditioPreferenceFileName, true},
    {kEphemerisChannel, kEphemerisFileName},
    {kLastSubjectChannel, kLastSubjectName},
    {kSignGlyphChannel, kSignGlyphFileName},
    {kBodyGlyphChannel, kBodyGlyphFileName},
    {kTransitPreferenceChannel, kTransitPreferenceFileName},
    {kCouplePreferenceChannel, kCouplePreferenceFileName},
    {kTransitTableChannel, kTransitTableFileName},
};

constexpr bool NoChannelServesTwoFilesOpenAtOnce() {
  for (const ChannelFile& a : kChannelFiles)
    for (const ChannelFile& b : kChannelFiles)
      if (&a != &b && a.channel == b.channel && !(a.takesTurns && b.takesTurns)) return false;
  return true;
}
static_assert(NoChannelServesTwoFilesOpenAtOnce());

// Closes the report channel and opens `name` on it for output, empty.
void OpenReportFile(platform::FileChannels& files, std::string_view name = kReportFileName);

// Closes the chart exchange file if open, empties it and deletes it.
void DiscardChartExchangeFile(platform::FileChannels& files);

}  // namespace zephon
