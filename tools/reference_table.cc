/*
 * Chooses chart moments and writes each with its reference positions as one line of text. The
 * three public writers work alike: CreateTable opens the file and writes the heading, WriteMoment
 * asks the reference ephemeris for the positions of each moment, and the writer closes the file.
 * The random moments come from generators with fixed seeds, so a rerun of the same build gives the
 * same table. The caller must have opened the reference ephemeris first, as nothing here does it.
 */
#include "reference_table.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "reference_ephemeris.h"

namespace zephon::tools {
namespace {

constexpr int kOldMoments = 80;       // 1000 .. 1899, the century files
constexpr int kModernMoments = 240;   // 1900 .. 2100, the program's own theories

// The end year is exclusive: {1900, 2101} runs to 31 December 2100.
struct Span {
  int first_year, end_year, moments;
};

constexpr const char* kTimeColumns = "# jd_ut year month day hour minute latitude_deg east_longitude_deg\n";
constexpr const char* kTimeColumnsWithSeconds =
    "# jd_ut year month day hour minute second latitude_deg east_longitude_deg\n";
constexpr const char* kColumns =
    "# sun moon mercury venus mars jupiter saturn uranus neptune pluto mean_node mc asc chiron\n"
    "# cusp11 cusp12 cusp2 cusp3 (Placidus; Porphyry where the library finds no Placidus cusps)\n"
    "# Gregorian dates (proleptic before 15 October 1582), UT; apparent geocentric ecliptic\n"
    "# longitudes of date in degrees.\n";

enum class Clock { Minutes, Seconds };

// Ends the run if the file cannot be created, so callers use the result unchecked; they must close
// it. The clock given here must be the one given to WriteMoment, or the heading will not fit the
// columns.
std::FILE* CreateTable(const std::filesystem::path& path, const char* title, Clock clock = Clock::Minutes) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (!out) {
    std::fprintf(stderr, "cannot create %s\n", path.c_str());
    std::exit(1);
  }
  std::fprintf(out, "%s%s%s", title, clock == Clock::Seconds ? kTimeColumnsWithSeconds : kTimeColumns, kColumns);
  return out;
}

void WriteMoment(std::FILE* out, double jd, double lat, double lon, Clock clock = Clock::Minutes) {
  // The printed date is worked out from the Julian day itself, so the two cannot disagree about
  // the calendar.
  const DateTime date = CalendarFromJulianDay(jd);
  if (clock == Clock::Seconds) {
    // The hour comes back from a Julian day with a tiny error, so it is rounded to the nearest
    // second before it is split; cutting it off could print a second too few. 45247 seconds become
    // 12 34 7.
    const long second_of_day = std::lround(date.hour * 3600);
    std::fprintf(out, "%.6f %d %d %d %ld %ld %ld %.8f %.8f", jd, date.year, date.month, date.day,
                 second_of_day / 3600, second_of_day / 60 % 60, second_of_day % 60, lat, lon);
  } else {
    // Rounded for the same reason, to the minute: 754 minutes become 12 34.
    const long minute_of_day = std::lround(date.hour * 60);
    std::fprintf(out, "%.6f %d %d %d %ld %ld %.8f %.8f", jd, date.year, date.month, date.day, minute_of_day / 60,
                 minute_of_day % 60, lat, lon);
  }
  for (ReferenceBody body : kSunToPluto) std::fprintf(out, " %.6f", ApparentGeocentric(body, jd).longitude_deg);
  const ChartAngles angles = Angles(jd, lat, lon);
  // Chiron stands after the angles and not with the other bodies; the order here has to follow
  // kColumns.
  std::fprintf(out, " %.6f %.6f %.6f %.6f", ApparentGeocentric(ReferenceBody::MeanNode, jd).longitude_deg,
               angles.midheaven_deg, angles.ascendant_deg, ApparentGeocentric(ReferenceBody::Chiron, jd).longitude_deg);
  for (double cusp_deg : angles.cusps_deg) std::fprintf(out, " %.6f", cusp_deg);
  std::fprintf(out, "\n");
}

}  // namespace

void WriteReferenceTable(const std::filesystem::path& path) {
  std::FILE* out = CreateTable(path, "# Reference positions for the tests, made by tools/ (zephon_make_data reference).\n");
  // The standard fixes the generator's numbers but not how the distributions use them, so another
  // standard library may give other moments from the same seed.
  std::mt19937 random(12);
  const Span spans[2] = {{1000, 1900, kOldMoments}, {1900, 2101, kModernMoments}};
  for (const Span& span : spans) {
    const double first = JulianDay(span.first_year, 1, 1, 0), end = JulianDay(span.end_year, 1, 1, 0);
    // Both ends of the distribution can be drawn, hence the -1. From 1900 to 2101 there are 73414
    // days, so 0 to 73413 is drawn and the last day is 31 December 2100.
    std::uniform_int_distribution<long> day(0, static_cast<long>(end - first) - 1);
    std::uniform_int_distribution<int> minute_of_day(0, 1439);
    std::uniform_real_distribution<double> latitude(-60, 60), longitude(-180, 180);
    for (int moment = 0; moment < span.moments; ++moment) {
      // The draws follow a fixed order: minute, day, latitude, longitude. Changing it, or adding a
      // draw, changes the moments that follow.
      const int minutes = minute_of_day(random);
      const double jd = first + static_cast<double>(day(random)) + minutes / 1440.0;
      // Whole minutes of latitude and whole seconds of time of longitude, as a chart
      // record holds them.
      const double lat = std::round(latitude(random) * 60) / 60, lon = std::round(longitude(random) * 240) / 240;
      WriteMoment(out, jd, lat, lon);
    }
  }
  std::fclose(out);
}

void WritePolarReferenceTable(const std::filesystem::path& path) {
  std::FILE* out = CreateTable(
      path, "# Polar reference positions for the tests, made by tools/ (zephon_make_data polar-reference):\n"
            "# 15 January 1988 every two hours at 18 57 east, from 66 to 89 54 north and south.\n");
  // Whole minutes of latitude, as a chart record holds them; 69 39 is Tromso.
  constexpr double kLatitudes_deg[] = {66, 66.6, 67, 68, 69.65, 70, 72, 75, 78, 80, 83, 85, 88, 89.9};
  constexpr double kEastLongitude_deg = 18.95;
  // 2 hemispheres, 14 latitudes and the 12 odd hours from 1 to 23 make 336 lines.
  for (const double hemisphere : {1.0, -1.0})
    for (const double latitude_deg : kLatitudes_deg)
      for (int hour_ut = 1; hour_ut < 24; hour_ut += 2)
        WriteMoment(out, JulianDay(1988, 1, 15, hour_ut), hemisphere * latitude_deg, kEastLongitude_deg);
  std::fclose(out);
}

void WriteSecondsReferenceTable(const std::filesystem::path& path) {
  std::FILE* out = CreateTable(
      path,
      "# Reference positions at clock times with seconds, made by tools/ (zephon_make_data seconds-reference):\n"
      "# moments of 1900 to 2049, the years of the engine's theories, whose seconds the bodies must\n"
      "# count; and days of January and February, with the days around them, of the years 1000\n"
      "# to 1600, where the Gregorian calendar and the Julian one's leap days part.\n",
      Clock::Seconds);
  std::mt19937 random(56);
  std::uniform_int_distribution<int> second_of_day(0, 86399), second_of_minute(1, 59);
  std::uniform_real_distribution<double> latitude(-60, 60), longitude(-180, 180);
  // Whole minutes of latitude and whole seconds of time of longitude, as a chart record
  // holds them; never a whole minute of clock, which the other table covers.
  const auto write = [&](int year, int month, int day) {
    // Cuts the time to its minute and adds 1 to 59 seconds: 45296 becomes 45240, and with 7 added
    // 45247, which is 12:34:07.
    const int second = second_of_day(random) / 60 * 60 + second_of_minute(random);
    // A second of time is 15 seconds of arc, or 1/240 degree: longitude 12.3456 becomes 2963 / 240
    // = 12.345833.
    const double lat = std::round(latitude(random) * 60) / 60, lon = std::round(longitude(random) * 240) / 240;
    WriteMoment(out, JulianDay(year, month, day, second / 3600.0), lat, lon, Clock::Seconds);
  };
  const double first = JulianDay(1900, 1, 1, 0), end = JulianDay(2050, 1, 1, 0);
  std::uniform_int_distribution<long> modern_day(0, static_cast<long>(end - first) - 1);
  for (int moment = 0; moment < 160; ++moment) {
    // Only the date of the drawn day is kept; the lambda adds a time of its own.
    const DateTime date = CalendarFromJulianDay(first + static_cast<double>(modern_day(random)));
    write(date.year, date.month, date.day);
  }
  struct MonthDay {
    int month, day;
  };
  // 16 days in each of 7 century years, less the one left out for the year 1000, make 111 lines
  // after the 160 modern ones. For 1100 the last entry means 31 December 1099.
  constexpr MonthDay kDays[] = {{1, 1}, {1, 2},  {1, 5},  {1, 6},  {1, 11}, {1, 12}, {1, 13}, {1, 20},
                                {1, 31}, {2, 1}, {2, 14}, {2, 27}, {2, 28}, {3, 1},  {3, 2},  {12, 31}};
  // 31 December is the eve of the century year; the table starts on 1 January 1000.
  for (int year = 1000; year <= 1600; year += 100)
    for (const MonthDay& d : kDays)
      if (d.month != 12 || year > 1000) write(d.month == 12 ? year - 1 : year, d.month, d.day);
  std::fclose(out);
}

}  // namespace zephon::tools
