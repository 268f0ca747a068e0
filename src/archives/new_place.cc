/*
 * Loads the place, and for returns the period, of a chart from the job file into boxes, and writes
 * the edited boxes back as a 175-character record. Opening and rewriting both pick their source
 * through ReadShownRecord, so they agree on the chart even where a program keeps charts in pairs.
 * The record is built from fixed-width pieces, because fields are found by their column: a change
 * of one width shifts everything after it.
 */
#include "archives/new_place.h"

#include <cmath>

#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/program_table.h"

namespace zephon {
namespace {

namespace field = chart_record;

// A field for which FixToInt gives no value counts as 0, which the opening takes for a date not
// set.
int WholeAt(std::string_view record, ChartRecordField f) {
  return FixToInt(FieldNumber(record, f)).value_or(0);
}

// Record `number` as 175 characters; a missing record reads as blanks.
std::string ReadJobRecord(SystemState& state, int number) {
  return PadOrCut(ReadChartRecord(state.files, number).value_or(""), kChartRecordLength);
}

// The record the window stands on: the current one, or for a program of chart pairs the
// pair's first chart where the current record does not hold what the mode changes.
std::string ReadShownRecord(SystemState& state, PlaceMode mode) {
  const int current = state.job.currentRecord;
  std::string record = ReadJobRecord(state, current);
  if (!ShowsChartPairs(TraitsOf(state.job.programCode))) return record;
  const bool first_chart = mode == PlaceMode::OwnPlace ||
                           (mode == PlaceMode::SolarReturns && ChartKindOfRecord(record) == ChartKind::Natal);
  return first_chart ? ReadJobRecord(state, current - 1) : record;
}

std::string RightAlignedNumber(int value, std::size_t width) {
  return RightAligned(NumberText(value), width);
}

}  // namespace

// The sign is taken off before formatting and put back last, so that the added zero lands between
// sign and point: -0.5 goes through .5 and 0.5.
std::string ShortNumberText(double x) {
  std::string text = PlainNumberText(std::fabs(x));
  if (!text.empty() && text.front() == '.') text.insert(text.begin(), '0');
  return x < 0 ? "-" + text : text;
}

NewPlaceOpening OpenNewPlace(SystemState& state, PlaceMode mode, const TodayTexts& today) {
  const std::string record = ReadShownRecord(state, mode);
  NewPlaceOpening opening;
  opening.kind = ChartKindOfRecord(record);
  const auto number = [&](ChartRecordField f) { return ShortNumberText(FieldNumber(record, f)); };
  const auto own_place = [&] {
    opening.boxes.place = TrimBlanks(FieldText(record, field::kBirthplace));
    opening.boxes.zone = number(field::kZone);
    opening.boxes.longitude = number(field::kLongitude);
    opening.boxes.latitude = number(field::kLatitude);
  };
  if (mode == PlaceMode::OwnPlace) {
    own_place();
  } else {
    opening.boxes.place = TrimBlanks(FieldText(record, field::kSecondPlace));
    opening.boxes.zone = number(field::kSecondZone);
    opening.boxes.longitude = number(field::kSecondLongitude);
    opening.boxes.latitude = number(field::kSecondLatitude);
    opening.boxes.day = std::to_string(WholeAt(record, field::kSecondDay));
    opening.boxes.month = std::to_string(WholeAt(record, field::kSecondMonth));
    opening.boxes.year = std::to_string(WholeAt(record, field::kSecondYear));
    // Day and month must both be zero for the default, the first of today's month; a date with
    // only one of them zero is kept.
    if (ReadNumber(opening.boxes.day) == 0 && ReadNumber(opening.boxes.month) == 0) {
      opening.boxes.day = "1";
      opening.boxes.month = today.month;
    }
    if (ReadNumber(opening.boxes.year) == 0) opening.boxes.year = today.year;
    // Replaces all four place boxes, not just the name, so that the birthplace is never paired
    // with another place's coordinates. The period stays as read.
    if (opening.boxes.place.empty()) own_place();
  }
  // The numbers are read back from the box texts, not from the record, so that
  // CoordinatesLookUnchanged later compares values that went through the same formatting.
  opening.loaded = {opening.boxes.place, ReadNumber(opening.boxes.zone), ReadNumber(opening.boxes.longitude),
                    ReadNumber(opening.boxes.latitude)};
  opening.title = mode == PlaceMode::OwnPlace ? "PLANISFERO" : "MOLRIV";
  opening.yearShown = mode != PlaceMode::OwnPlace;
  opening.dayAndMonthShown = mode == PlaceMode::LunarReturn;
  opening.scrollShown = mode != PlaceMode::OwnPlace;
  // The label follows the kind of the record shown, not the mode.
  opening.periodLabel = opening.kind == ChartKind::LunarReturn ? kLunarPeriodLabel : kSolarPeriodLabel;
  return opening;
}

CivilMoment ToGreenwichTime(CivilMoment local, double zone_hm) {
  if (zone_hm == 0) return local;
  // Zone hours and minutes are summed as minutes: zone -1 adds -60, so 0:30 local becomes 23:30 of
  // the day before.
  const double zone_minutes = Int(MinutesPart(zone_hm) + 0.5);
  return AddMinutes(local, static_cast<long long>(60 * Fix(zone_hm) + zone_minutes));
}

// Each return mode tests a single box; the own place has no period and is never refused.
std::optional<PeriodRefusal> RefuseBlankPeriod(PlaceMode mode, const NewPlaceBoxes& boxes) {
  if (mode == PlaceMode::SolarReturns && TrimBlanks(boxes.year).empty())
    return PeriodRefusal{"Inserire l'anno della rivoluzione solare", PeriodBox::Year};
  if (mode == PlaceMode::LunarReturn && TrimBlanks(boxes.day).empty())
    return PeriodRefusal{"Inserire il giorno da cui cercare la rivoluzione lunare", PeriodBox::Day};
  return std::nullopt;
}

bool CoordinatesLookUnchanged(const NewPlaceBoxes& boxes, const LoadedPlace& loaded) {
  // Compares numbers, not texts, so 41,55 and 41.55 count as the same value.
  const auto value = [](const std::string& text) { return ReadNumber(ReplaceCommaWithDot(text)); };
  return TrimTrailingBlanks(boxes.place) != TrimTrailingBlanks(loaded.place) &&
         value(boxes.zone) == loaded.zone_hm && value(boxes.longitude) == loaded.longitude_hm &&
         value(boxes.latitude) == loaded.latitude_dm;
}

std::string BuildNewPlaceRecord(std::string_view shown, PlaceMode mode, const NewPlaceBoxes& boxes) {
  const std::string record = PadOrCut(shown, kChartRecordLength);
  const std::string longitude = PadOrCut(ReplaceCommaWithDot(boxes.longitude), 8);
  const std::string latitude = PadOrCut(ReplaceCommaWithDot(boxes.latitude), 8);
  if (mode != PlaceMode::OwnPlace) {
    const bool solar = mode == PlaceMode::SolarReturns;
    // The first 110 characters stay as they were; 30 + 3 + 3 + 5 + 8 + 8 + 8 = 65 more complete
    // the 175. Solar returns blank the day and month whatever the boxes hold.
    return record.substr(0, 110) + PadOrCut(boxes.place, 30) + PadOrCut(solar ? "" : boxes.day, 3) +
           PadOrCut(solar ? "" : boxes.month, 3) + PadOrCut(boxes.year, 5) +
           PadOrCut(ReplaceCommaWithDot(boxes.zone), 8) + longitude + latitude;
  }
  const CivilMoment local{WholeAt(record, field::kDay), WholeAt(record, field::kMonth),
                           WholeAt(record, field::kYear), WholeAt(record, field::kHour),
                           WholeAt(record, field::kMinutes)};
  // Uses the zone of the record, in which the birth moment was written, not the one typed for the
  // new place. The result is stored with zone 00.00, so a second pass through here does not shift
  // the time again.
  const CivilMoment greenwich = ToGreenwichTime(local, FieldNumber(record, field::kZone));
  // An unknown birth time stays unknown, so the moved chart gains no houses.
  const bool time_unknown = TimeFlagOf(record) == "N";
  const std::string flag = time_unknown ? "N" : " ";
  const std::string seconds = PlainNumberText(std::fabs(FieldNumber(record, field::kSeconds)));
  // The pieces up to the latitude are 35 + 30 + 1 + 3 + 3 + 5 + 3 + 3 + 3 + 8 + 8 + 8 = 110
  // characters. The blanks after them clear the second place and its period.
  return record.substr(0, 35) + PadOrCut(boxes.place, 30) + flag + RightAlignedNumber(greenwich.day, 3) +
         RightAlignedNumber(greenwich.month, 3) + RightAlignedNumber(greenwich.year, 5) +
         RightAlignedNumber(greenwich.hour, 3) + RightAlignedNumber(greenwich.minute, 3) +
         PadOrCut(seconds, 3) + "  00.00 " + longitude + latitude +
         std::string(kChartRecordLength - 110, ' ');
}

void RewriteNewPlaceRecord(SystemState& state, PlaceMode mode, const NewPlaceBoxes& boxes) {
  const std::string shown = ReadShownRecord(state, mode);
  // Must follow ReadShownRecord, which needs the code held until now to tell whether the program
  // works on chart pairs.
  state.job.programCode = WholeAt(shown, field::kProgramCode);
  const std::string record = BuildNewPlaceRecord(shown, mode, boxes);
  state.files.Open(kJobChannel, kJobFileName, platform::OpenMode::Random, kChartRecordLength);
  // Goes to currentRecord even when the chart shown came from the record before: with 6 current,
  // record 5 may be the source but stays untouched.
  state.files.Put(kJobChannel, state.job.currentRecord, record);
  state.files.Close(kJobChannel);
}

}  // namespace zephon
