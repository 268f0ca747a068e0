// What the new-place window reads from and writes to the job file "fileci": the place
// (and, for returns, the period) of the chart shown in the chart window.
//
// Modes (set by the chart window's place buttons):
//   1 the chart's own place: the birth moment is kept, written in Greenwich time with
//     zone 0, and the new place replaces the birthplace;
//   2 the place and year of the solar returns;
//   3 the place and start date of a lunar return.
// The two-chart program keeps its charts in pairs; while its chart window is open
// `currentRecord` is the pair's second record. In mode 1, and in mode 2 when that
// record is a natal chart, the window shows and writes the pair's first chart into
// the second record; in mode 3 it shows and writes the second record's own chart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "archives/archive_files.h"
#include "common/chart_record.h"
#include "common/civil_date.h"
#include "common/system_state.h"

namespace zephon {

enum class PlaceMode { OwnPlace = 1, SolarReturns = 2, LunarReturn = 3 };

// The window's boxes: the period (Text8 0, 1, 2), the place (Text5) and its zone,
// longitude and latitude (Text15, Text16, Text17).
struct NewPlaceBoxes {
  std::string day;
  std::string month;
  std::string year;
  std::string place;
  std::string zone;
  std::string longitude;
  std::string latitude;
};

// The place and numbers the window showed when it opened.
struct LoadedPlace {
  std::string place;
  double zone_hm = 0;
  double longitude_hm = 0;
  double latitude_dm = 0;
};

struct NewPlaceOpening {
  NewPlaceBoxes boxes;
  LoadedPlace loaded;
  ChartKind kind = ChartKind::Natal;  // of the record shown
  std::string title;                  // "PLANISFERO" or "MOLRIV"
  std::string periodLabel;
  bool yearShown = false;
  bool dayAndMonthShown = false;
  bool scrollShown = false;
};

inline constexpr std::string_view kSolarPeriodLabel = "RICERCA PERIODO DELLA RIVOLUZIONE SOLARE (AAAA)";
inline constexpr std::string_view kLunarPeriodLabel =
    "RICERCA PERIODO DELLA RIVOLUZIONE LUNARE DAL (GG,MM,AAAA)";

// Reads the chart's record and works out what the window shows.
NewPlaceOpening OpenNewPlace(SystemState& state, PlaceMode mode, const TodayTexts& today);

// "-1", "-0.5", "41.55", "0": no blanks, no trailing zeros, a 0 before the point.
std::string ShortNumberText(double x);

// The local birth moment in Greenwich time, for a zone in hours.minutes of time, west
// positive, in the civil calendar (common/civil_date.h). The zone's minutes are added
// rounded to a whole minute, a half upward.
CivilMoment ToGreenwichTime(CivilMoment local, double zone_hm);

// A period box that the mode needs and that is blank: the message and which box.
enum class PeriodBox { Day, Year };
struct PeriodRefusal {
  std::string message;
  PeriodBox box;
};
std::optional<PeriodRefusal> RefuseBlankPeriod(PlaceMode mode, const NewPlaceBoxes& boxes);

// True when the place name was changed but zone, longitude and latitude read as they
// were at opening (the window then warns kUnchangedCoordinatesWarning).
bool CoordinatesLookUnchanged(const NewPlaceBoxes& boxes, const LoadedPlace& loaded);
inline constexpr std::string_view kUnchangedCoordinatesWarning = "Non hai modificato Long. Lat. e Fuso.";

// The 175 characters written for the record `shown` (as read) in `mode`.
std::string BuildNewPlaceRecord(std::string_view shown, PlaceMode mode, const NewPlaceBoxes& boxes);

// Reads the chart's record again, builds the new one and writes it at `currentRecord`.
void RewriteNewPlaceRecord(SystemState& state, PlaceMode mode, const NewPlaceBoxes& boxes);

}  // namespace zephon
