/*
 * Writes the Italian text at the top of a chart listing, line by line. The orb labels and month
 * names are read from the ChartState, so FillMonthNamesAndOrbLabels has to run before
 * PrintListingHeader. For a natal chart the header ends with the column caption; for a return the
 * caption comes from PrintReturnLine, after the Greenwich moment. Both print functions write
 * nothing when the channel is not enabled.
 */
#include "engine/listing_header.h"

#include <string>

#include "common/italian_names.h"
#include "common/number_text.h"

namespace zephon {
namespace {

// In the order of aspectOrbs 1-9, each padded to ten characters so that the orbs after them line
// up from row to row.
constexpr const char* kAspectTexts[9] = {"congiunz. ", "semisest. ", "semiquadr.", "sestile   ", "quadrato  ",
                                         "trigono   ", "sesquiq.  ", "quinconce ", "opposiz.  "};
constexpr const char* kColumnCaption = "                   Longitudini                           Latitudini";

std::string LastCharacters(const std::string& text, std::size_t count) {
  return text.size() <= count ? text : text.substr(text.size() - count);
}

std::string DateText(const EngineDate& date) {
  return PlainNumberText(date.day) + "/" + PlainNumberText(date.month) + "/" + PlainNumberText(date.year);
}

void PrintOrbList(const OutputChannel& listing, const ChartState& chart, const Preferences& preferences) {
  std::string line;
  int on_line = 0;
  bool previous_wrote = false;
  bool any = false;
  for (int i = 1; i <= 9; ++i) {
    // The comma after a label is added on the next pass, and a line of four labels is printed
    // there. With all nine orbs set the lines hold 4, 4 and 1 labels.
    if (previous_wrote) {
      line += ", ";
      if (on_line == 4) {
        listing.Line(line);
        line.clear();
        on_line = 0;
      }
    }
    // A negative orb leaves the aspect out of the list; an orb of 0 is still listed.
    previous_wrote = preferences.aspectOrbs[i] >= 0;
    if (previous_wrote) {
      line += chart.orbLabels[i];
      ++on_line;
      any = true;
    }
  }
  // Without this test a list with every orb negative would print a lone period.
  if (any) listing.Line(line + ".");
}

std::string BirthDateLine(const ChartJob& job) {
  std::string line = (job.day == 1 || job.day == 8) ? "L' " : "Il ";
  line += NumberText(job.day) + " /" + NumberText(job.month) + " /" + NumberText(job.year);
  line += " alle ore " + NumberText(job.hour) + ".";
  // Two digits by cutting from the right: 5 gives "05", and 12 gives "012", cut to "12".
  line += LastCharacters("0" + PlainNumberText(job.minutes), 2);
  line += job.seconds < 10 ? " 0" : " ";
  line += PlainNumberText(job.seconds) + "\"";
  if (job.TimeUnknown()) line += " (non domificato)";
  if (job.SummerTime()) line += " (ora corretta estiva)";
  return line;
}

void PrintColumnCaption(const OutputChannel& listing) {
  listing.Lines(2);
  listing.Line(kColumnCaption);
  listing.Lines(2);
}

}  // namespace

void FillMonthNamesAndOrbLabels(ChartState& chart, const Preferences& preferences) {
  for (int m = 1; m <= 12; ++m) chart.monthNames[m] = MonthName(m);
  // orbLabels counts from 1 and kAspectTexts from 0, hence i - 1. The blanks in front pad an orb
  // of one digit: 8 becomes " 8".
  for (int i = 1; i <= 9; ++i)
    chart.orbLabels[i] =
        std::string(kAspectTexts[i - 1]) + LastCharacters("  " + NumberText(preferences.aspectOrbs[i]), 2) + " gradi";
}

void PrintListingHeader(const OutputChannel& listing, const ChartState& chart, const Preferences& preferences,
                        const ChartJob& job, ChartMode mode, const ListingMoment& birth) {
  if (!listing.enabled()) return;
  listing.Line(std::string(28, ' ') + "**ORVANTIC**");
  listing.Lines(3);
  listing.Line("Precisione dei calcoli: circa 1 secondo  di grado per il Sole, circa 5 secondi");
  listing.Line("per la Luna, circa 1 minuto per gli altri astri, per il Nodo, per l'Ascendente");
  listing.Line("e per il Medio Cielo. La precisione diminuisce per le date precedenti il 1900.");
  listing.Line();
  listing.Line("tolleranze per gli  aspetti  planetari :");
  listing.Line();
  PrintOrbList(listing, chart, preferences);
  listing.Lines(3);
  // \xE0 is the accented a of Latin-1 as one byte. A hex escape takes in every hex digit behind
  // it; here the colon ends it.
  if (mode == ChartModeSolarReturn)
    listing.Line("rivoluzione solare:anno" + NumberText(job.secondYear) + " -localit\xE0: " + job.secondPlace);
  if (mode == ChartModeLunarReturn)
    listing.Line("rivoluzione lunare:anno" + NumberText(job.secondYear) + " -mese " +
                 chart.monthNames[static_cast<int>(job.secondMonth)] + "-localit\xE0: " + job.secondPlace);
  listing.Line("Soggetto: " + job.name + " ");
  listing.Line("Nato/a a " + job.birthplace + " ");
  listing.Line(BirthDateLine(job));
  listing.Line();
  const DatedTime& lmt = birth.localMean;
  const DatedTime& gmt = birth.greenwich;
  // The minutes fill the two decimals and are not a fraction of the hour: 14 hours 5 minutes
  // prints as 14.05.
  listing.Line("ora locale:" + FormatNumber(lmt.hour + lmt.minutes / 100, " ##0.00    ") + " del " +
               DateText(lmt.date) + " * ora di Greenwich:    " + FormatNumber(gmt.hour + gmt.minutes / 100, "#0.00") +
               " del " + DateText(gmt.date));
  listing.Line("Longitudine:" + FormatNumber(birth.lonHM, " ##0.00 ") + "* Latitudine:" +
               FormatNumber(job.latitude_dm, " ##0.00 ") + "* Fuso Orario:" + FormatNumber(job.zone_hm, " ##0.00  "));
  if (mode == ChartModeNatal) PrintColumnCaption(listing);
}

void PrintReturnLine(const OutputChannel& listing, const ReturnMoment& moment) {
  if (!listing.enabled()) return;
  listing.Line("ora di greenwich della rivoluzione:" + PlainNumberText(moment.returnHour) + "." +
               (moment.returnMinute < 10 ? "0" : "") + PlainNumberText(moment.returnMinute) + " del " +
               DateText({moment.returnDay, moment.returnMonth, moment.returnYear}));
  PrintColumnCaption(listing);
}

}  // namespace zephon
