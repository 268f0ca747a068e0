#include "engine/compute_chart.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/numeric.h"
#include "common/program_table.h"
#include "engine/aspects_listing.h"
#include "engine/century_files.h"
#include "engine/chart_angles.h"
#include "engine/chart_job.h"
#include "engine/chart_output.h"
#include "engine/chiron_file.h"
#include "engine/delta_t.h"
#include "engine/exchange_block.h"
#include "engine/house_listing.h"
#include "engine/listing_header.h"
#include "engine/lunar_theory.h"
#include "engine/orbital_elements.h"
#include "engine/placidus.h"
#include "engine/planet_theory.h"
#include "engine/positions_listing.h"
#include "engine/return_search.h"
#include "engine/solar_theory.h"
#include "engine/time_counts.h"

namespace zephon {
namespace {

constexpr const char* kNoReturnMessage = "Non posso calcolare per questa data";
constexpr const char* kNotFiniteMessage = "Le posizioni calcolate non sono numeri validi: non posso calcolare il tema.";

// Element values at the edge of what the file allows, or a date far from any the
// theories know, can still give a position or a cusp that is not a number; such a
// chart is refused rather than listed.
bool AllFinite(const std::array<double, 46>& points, const IntermediateCusps& cusps) {
  for (const double value : points)
    if (!std::isfinite(value)) return false;
  for (const double cusp : {cusps.eleventh_deg, cusps.twelfth_deg, cusps.second_deg, cusps.third_deg})
    if (!std::isfinite(cusp)) return false;
  return true;
}

// The moment a chart is computed for. Its one time of day, with every fraction (a
// birth's typed seconds, a return's found seconds), gives both day counts: the bodies'
// and the sidereal time's.
struct GreenwichMoment {
  EngineDate date;
  double timeOfDay_h = 0;  // Greenwich hours, 0 .. below 24
};

// The time argument of the Sun, the Moon and the planets: the first day count at
// Terrestrial Time. Everything else of the chart stays on the Greenwich clock.
double TheoryDayCount(const GreenwichMoment& moment, const MonthStartDays& month_start) {
  return TerrestrialDayCount(FirstDayCount(moment.date, moment.timeOfDay_h, month_start));
}

struct SunAndMoon {
  SunResult sun;
  double moon_deg = 0;
};

SunAndMoon ComputeSunAndMoon(double day_count, bool with_moon) {
  const double t = day_count / 36525;
  const MoonMeanElements mean = ComputeMoonMeanElements(day_count, t);
  SunAndMoon out;
  out.sun = ComputeSunLongitude(t, mean.node_deg);
  if (with_moon) out.moon_deg = ComputeMoonLongitude(mean, out.sun, t);
  return out;
}

class ChartComputation {
 public:
  // What the operator is told about a chart made all the same goes to `notices`. With
  // `positions` the run stops after the positions (stage 1 of the chart points) and
  // leaves out Lilith, Chiron and the Vertex, as the research run wants it.
  ChartComputation(SystemState& state, const ChartJob& job, const OrbitalElementsTable& table, ChartMode mode,
                   const ChartOutput& output, std::vector<std::string>& notices,
                   ChartPositions* positions = nullptr)
      : state_(state), chart_(state.chart), job_(job), table_(table), mode_(mode), output_(output),
        positions_(positions), notices_(notices) {}

  // The message of the failure that stopped the chart; nothing when it was made.
  std::optional<std::string> Run();

 private:
  // The message of the failure, as Run gives it.
  std::optional<std::string> ComputeFromMoment(const GreenwichMoment& moment, double lonDeg, double latitude_dm);

  SystemState& state_;
  ChartState& chart_;
  const ChartJob& job_;
  const OrbitalElementsTable& table_;
  ChartMode mode_;
  const ChartOutput& output_;
  ChartPositions* positions_;
  std::vector<std::string>& notices_;
};

std::optional<std::string> ChartComputation::Run() {
  const double minutes = FoldSeconds(job_.minutes, job_.seconds);
  const PlaceLongitude birth_longitude = ConvertLongitude(job_.longitude_hms);
  const EngineDate local_date{job_.day, job_.month, job_.year};
  ListingMoment birth;
  birth.localMean = LocalMeanTime(local_date, job_.hour, minutes, job_.zone_hm, birth_longitude.lonHM);
  birth.greenwich = GreenwichTime(local_date, job_.hour, minutes, job_.zone_hm);
  birth.lonHM = birth_longitude.lonHM;
  const GreenwichMoment birth_moment{birth.greenwich.date, birth.greenwich.timeOfDay_h};

  if (mode_ == ChartModeNatal) {
    PrintListingHeader(output_.listing, chart_, state_.preferences, job_, mode_, birth);
    return ComputeFromMoment(birth_moment, birth_longitude.lonDeg, job_.latitude_dm);
  }

  // The search runs before anything is printed, so a return that cannot be found
  // leaves neither a listing nor a block behind.
  const double birth_count = TheoryDayCount(birth_moment, table_.monthStartDays);
  const SunAndMoon at_birth = ComputeSunAndMoon(birth_count, mode_ == ChartModeLunarReturn);
  const double target = mode_ == ChartModeLunarReturn ? at_birth.moon_deg : at_birth.sun.apparentLongitude_deg;
  const EngineDate base{job_.secondDay, mode_ == ChartModeSolarReturn ? job_.month : job_.secondMonth, job_.secondYear};
  const bool lunar = mode_ == ChartModeLunarReturn;
  const auto longitude_at = [&](double days) {
    const double whole_days = std::floor(days);
    const SunAndMoon sm = ComputeSunAndMoon(
        TheoryDayCount({ShiftDateByDays(base, whole_days), 24 * (days - whole_days)}, table_.monthStartDays), lunar);
    return lunar ? sm.moon_deg : sm.sun.apparentLongitude_deg;
  };
  const std::optional<ReturnSample> sample = FindReturn(
      target, longitude_at, lunar ? kMoonFastestDailyMotion_deg : kSunFastestDailyMotion_deg, kReturnSearchDayLimit);
  if (!sample) return std::string(kNoReturnMessage);
  // The chart is cast for the moment found; the listing gives its minute, truncated.
  const GreenwichMoment found{ShiftDateByDays(base, sample->dayOffset), sample->timeOfDay_h};
  const double hour = Fix(found.timeOfDay_h);
  chart_.returnMoment = {hour, Fix((found.timeOfDay_h - hour) * 60), found.date.day, found.date.month,
                         found.date.year};
  PrintListingHeader(output_.listing, chart_, state_.preferences, job_, mode_, birth);
  PrintReturnLine(output_.listing, chart_.returnMoment);
  WriteReturnHead(output_.exchange, chart_.returnMoment);
  return ComputeFromMoment(found, ConvertLongitude(job_.secondLongitude_hms).lonDeg, job_.secondLatitude_dm);
}

std::optional<std::string> ChartComputation::ComputeFromMoment(const GreenwichMoment& moment, double lonDeg, double latitude_dm) {
  auto& points = chart_.chartPoints;
  const double day_count = TheoryDayCount(moment, table_.monthStartDays);
  const double t = day_count / 36525;
  chart_.workYear = static_cast<int>(moment.date.year);
  const SunAndMoon sm = ComputeSunAndMoon(day_count, true);

  const SecondDayCount second = ComputeSecondDayCount(moment.date, moment.timeOfDay_h);
  const double t2 = second.dayCount2 / 36525;
  if (!positions_ && TraitsOf(state_.job.programCode).lilithAndChiron) {
    chart_.lilithLongitude = ComputeLilith(second.dayCount2, t2);
    // A Chiron that cannot be computed is marked missing, never left from the chart before.
    const EngineResult<double> chiron = InterpolateChiron(second.julianDay0h, moment.timeOfDay_h / 24);
    chart_.chironMissing = !chiron;
    chart_.chironLongitude = chiron ? *chiron : 0;
    if (!chiron) notices_.push_back(chiron.error);
  }

  // The sidereal angle goes to radians and back on purpose: with the program's pi the
  // round trip changes its last digits, and the angles and houses of every listing were
  // computed from the value it leaves. Without it a cusp can round to another degree.
  const double sidereal_deg =
      ConvertRadiansToDegrees(ConvertDegreesToRadians(ComputeSiderealAngle(t2, moment.timeOfDay_h, lonDeg)));
  const NodeAndNutation node = ComputeNodeAndNutation(t2);
  const ChartAngles angles = ComputeChartAngles(ConvertDegreesToRadians(sidereal_deg), ComputeObliquity(t2),
                                                ConvertDegreesToRadians(ConvertDegMinToDegrees(latitude_dm)));
  if (!positions_) chart_.vertexLongitude = angles.vertex_deg;
  const std::array<PlanetPosition, 8> planets = ComputePlanetPositions(table_, t, node.nutation_deg);

  // Stage 1 of the chart points, listing order. The Sun and the Moon are kept in
  // [0, 360); their minutes and seconds come from the values before that.
  using L = ListingPoint;
  using namespace chart_points;
  points.fill(0);
  const ArcMinutesSeconds sun_parts = SplitArcMinutesSeconds(sm.sun.apparentLongitude_deg);
  const ArcMinutesSeconds moon_parts = SplitArcMinutesSeconds(sm.moon_deg);
  points[LongitudeSlot(L::Sun)] = ReduceModulo(sm.sun.apparentLongitude_deg, 360);
  points[LongitudeSlot(L::Moon)] = ReduceModulo(sm.moon_deg, 360);
  for (int p = 0; p < 8; ++p) {
    const ListingPoint planet = ListingPointAt(PositionOf(L::Mercury) + p);  // Mercury .. Pluto
    points[LongitudeSlot(planet)] = planets[p].longitude_deg;
    points[MotionSlot(planet)] = planets[p].motion_rad_per_day;
    points[LatitudeSlot(planet)] = planets[p].latitude_deg;
  }
  points[LongitudeSlot(L::Node)] = ReduceModuloBySubtraction(node.node_deg, 360);
  points[LongitudeSlot(L::Midheaven)] = std::fabs(angles.midheaven_deg);
  points[LongitudeSlot(L::Ascendant)] = std::fabs(angles.ascendant_deg);
  points[LatitudeSlot(L::Moon)] = ComputeMoonLatitude(t, node.node_deg);
  points[kSunArcMinutes] = sun_parts.minutes;
  points[kSunArcSeconds] = sun_parts.seconds;
  points[kMoonArcMinutes] = moon_parts.minutes;
  points[kMoonArcSeconds] = moon_parts.seconds;

  bool latitudes_withheld = false;
  if (CenturyStepRuns(second.julianDay0h)) {
    latitudes_withheld = ReadCenturyPositions(second.julianDay0h, moment.timeOfDay_h, points);
    if (second.julianDay0h < kOldDateCorrectionEndDay) {
      points[LongitudeSlot(L::Midheaven)] += kOldDateAngleCorrection_deg;
      points[LongitudeSlot(L::Ascendant)] += kOldDateAngleCorrection_deg;
    }
  }

  const IntermediateCusps cusps = ComputeHouseCusps(sidereal_deg, latitude_dm, points[LongitudeSlot(L::Midheaven)],
                                                    points[LongitudeSlot(L::Ascendant)]);
  if (!AllFinite(points, cusps)) return std::string(kNotFiniteMessage);
  if (positions_) {
    *positions_ = {latitudes_withheld, cusps};
    return std::nullopt;
  }
  ListPositions(output_, chart_, latitudes_withheld);
  ReorderChartPoints(chart_);
  ListAspects(output_.listing, chart_, state_.preferences);
  ListHouseCusps(output_, chart_, cusps);
  ListBodiesInHouses(output_.listing, chart_, state_.preferences);
  return std::nullopt;
}

std::string RecordName(int record_number) { return "n. " + std::to_string(record_number); }

struct PreparedJob {
  ChartJob job;
  ChartMode mode = ChartModeNatal;
  const OrbitalElementsTable* table = nullptr;
};

// The record read and checked and its mode chosen; or why not. The element table is
// left for the caller.
EngineResult<PreparedJob> PrepareRecord(SystemState& state, std::string_view record, int record_number) {
  using Result = EngineResult<PreparedJob>;
  FillMonthNamesAndOrbLabels(state.chart, state.preferences);
  std::optional<ChartJob> job = ParseChartJob(record);
  if (!job) return Result::Failure("Dati non validi nel tema " + RecordName(record_number) + ": non posso calcolarlo.");
  state.chart.timeUnknown = job->TimeUnknown() ? 1 : 0;
  const ChartMode mode = ChooseChartMode(*job, state.job);
  if (mode == ChartModeLunarReturn && !IsMonthNumber(job->secondMonth))
    return Result::Failure("Mese della rivoluzione non valido nel tema " + RecordName(record_number) +
                           ": non posso calcolarlo.");
  return {PreparedJob{std::move(*job), mode, nullptr}};
}

// The same with the element file read.
EngineResult<PreparedJob> PrepareJob(SystemState& state, std::string_view record, int record_number) {
  EngineResult<PreparedJob> prepared = PrepareRecord(state, record, record_number);
  if (!prepared) return prepared;
  const ElementTableResult table = ReadElementFile(state.elementFile);
  if (!table) return EngineResult<PreparedJob>::Failure(table.error);
  prepared.value->table = *table;
  return prepared;
}

}  // namespace

ChartResult ComputeChartForRecord(SystemState& state, std::string_view record, int record_number) {
  const EngineResult<PreparedJob> prepared = PrepareJob(state, record, record_number);
  if (!prepared) return ChartResult::Failure(prepared.error);
  platform::FileChannels& files = state.files;
  ChartResult result;
  try {
    files.Open(kGrafoChannel, kChartExchangeFileName, platform::OpenMode::Append);
    const bool listing_on = state.job.suppressListing == 0;
    if (listing_on && !files.IsOpen(kReportChannel))
      files.Open(kReportChannel, kReportFileName, platform::OpenMode::Append);
    const ChartOutput output{OutputChannel(files, kReportChannel, listing_on),
                             OutputChannel(files, kGrafoChannel, ExchangeBlockDue(state.job))};
    if (prepared->mode == ChartModeNatal)
      WriteNatalHead(output.exchange, prepared->job.secondDay, prepared->job.secondMonth, prepared->job.secondYear);
    const std::optional<std::string> failure =
        ChartComputation(state, prepared->job, *prepared->table, prepared->mode, output, result.notices).Run();
    if (failure)
      result.error = *failure;
    else
      result.value = std::cref(state.chart);
  } catch (const platform::FileError& error) {
    // A listing or exchange file that cannot be written: the chart counts as not made.
    result.value.reset();
    result.error = std::string(error.what()) + ": il tema " + RecordName(record_number) + " non \xE8 completo.";
  }
  files.Close(kGrafoChannel);
  return result;
}

PositionsResult ComputeChartPositions(SystemState& state, std::string_view record, int record_number,
                                      const OrbitalElementsTable& elements, const OutputChannel& listing) {
  const EngineResult<PreparedJob> prepared = PrepareRecord(state, record, record_number);
  if (!prepared) return PositionsResult::Failure(prepared.error);
  ChartPositions positions;
  std::vector<std::string> notices;  // Chiron, the only source of notices, is left out
  const ChartOutput output{listing, OutputChannel(state.files, kGrafoChannel, false)};
  if (const std::optional<std::string> failure =
          ChartComputation(state, prepared->job, elements, prepared->mode, output, notices, &positions).Run())
    return PositionsResult::Failure(*failure);
  return {positions};
}

ChartResult ComputeChart(SystemState& state) {
  const int number = state.job.currentRecord;
  const std::optional<std::string> record = ReadChartRecord(state.files, number);
  if (!record)
    return ChartResult::Failure("Manca il tema " + RecordName(number) + " nel file \"fileci\": non posso calcolarlo.");
  return ComputeChartForRecord(state, *record, number);
}

}  // namespace zephon
