#include "engine/compute_chart.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/numeric.h"
#include "engine/aspects_listing.h"
#include "engine/century_files.h"
#include "engine/chart_angles.h"
#include "engine/chart_job.h"
#include "engine/chart_output.h"
#include "engine/chiron_file.h"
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
#include "platform/dialogs.h"

namespace zephon {
namespace {

constexpr int kProgEsoterico = 12;
constexpr const char* kNoReturnMessage = "Non posso calcolare per questa data";

struct GreenwichMoment {
  EngineDate date;
  double hour = 0;         // whole hours
  double minutes = 0;      // whole minutes
  double timeOfDay_h = 0;  // with the fraction, for the second count
};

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

// A refusal goes to the operator in a message box or, when the caller takes it as text
// (the research run), into `refusal`.
void Refuse(std::string* refusal, const std::string& message) {
  if (refusal)
    *refusal = message;
  else
    platform::MsgBox(message);
}

class ChartComputation {
 public:
  // With `positions` the run stops after the positions (stage 1 of the chart points) and
  // leaves out Lilith, Chiron and the Vertex, as the research run wants it.
  ChartComputation(SystemState& state, const ChartJob& job, const OrbitalElementsTable& table, ChartMode mode,
                   const ChartOutput& output, ChartPositions* positions = nullptr, std::string* refusal = nullptr)
      : state_(state), chart_(state.chart), job_(job), table_(table), mode_(mode), output_(output),
        positions_(positions), refusal_(refusal) {}

  bool Run();

 private:
  void ComputeFromMoment(const GreenwichMoment& moment, double lonDeg, double latitude_dm);

  SystemState& state_;
  ChartState& chart_;
  const ChartJob& job_;
  const OrbitalElementsTable& table_;
  ChartMode mode_;
  const ChartOutput& output_;
  ChartPositions* positions_;
  std::string* refusal_;
};

bool ChartComputation::Run() {
  const double minutes = FoldSeconds(job_.minutes, job_.seconds);
  const PlaceLongitude birth_longitude = ConvertLongitude(job_.longitude_hms);
  const EngineDate local_date{job_.day, job_.month, job_.year};
  ListingMoment birth;
  birth.localMean = LocalMeanTime(local_date, job_.hour, minutes, job_.zone_hm, birth_longitude.lonHM);
  birth.greenwich = GreenwichTime(local_date, job_.hour, minutes, job_.zone_hm);
  birth.lonHM = birth_longitude.lonHM;
  const GreenwichMoment birth_moment{birth.greenwich.date, birth.greenwich.hour, birth.greenwich.minutes,
                                     birth.greenwich.timeOfDay_h};

  if (mode_ == ChartModeNatal) {
    PrintListingHeader(output_.listing, chart_, state_.preferences, job_, mode_, birth);
    ComputeFromMoment(birth_moment, birth_longitude.lonDeg, job_.latitude_dm);
    return true;
  }

  // The search runs before anything is printed, so a return that cannot be found
  // leaves neither a listing nor a block behind.
  const double birth_count = FirstDayCount(birth_moment.date, birth_moment.hour, birth_moment.minutes,
                                           table_.monthStartDays);
  const SunAndMoon at_birth = ComputeSunAndMoon(birth_count, mode_ == ChartModeLunarReturn);
  const double target = mode_ == ChartModeLunarReturn ? at_birth.moon_deg : at_birth.sun.apparentLongitude_deg;
  const EngineDate base{job_.secondDay, mode_ == ChartModeSolarReturn ? job_.month : job_.secondMonth, job_.secondYear};
  const bool lunar = mode_ == ChartModeLunarReturn;
  const auto longitude_at = [&](double k) {
    const SunAndMoon sm = ComputeSunAndMoon(FirstDayCount(ShiftDateByDays(base, k), 0, 0, table_.monthStartDays), lunar);
    return lunar ? sm.moon_deg : sm.sun.apparentLongitude_deg;
  };
  const std::optional<ReturnSample> sample = FindReturn(
      target, longitude_at, lunar ? kMoonFastestDailyMotion_deg : kSunFastestDailyMotion_deg, kReturnSearchDayLimit);
  if (!sample) {
    Refuse(refusal_, kNoReturnMessage);
    return false;
  }
  const GreenwichMoment found{ShiftDateByDays(base, sample->dayOffset), sample->hour, sample->minute,
                        sample->hour + sample->minute / 60};
  chart_.returnMoment = {found.hour, found.minutes, found.date.day, found.date.month, found.date.year};
  PrintListingHeader(output_.listing, chart_, state_.preferences, job_, mode_, birth);
  PrintReturnLine(output_.listing, chart_.returnMoment);
  WriteReturnHead(output_.exchange, chart_.returnMoment);
  ComputeFromMoment(found, ConvertLongitude(job_.secondLongitude_hms).lonDeg, job_.secondLatitude_dm);
  return true;
}

void ChartComputation::ComputeFromMoment(const GreenwichMoment& moment, double lonDeg, double latitude_dm) {
  auto& points = chart_.chartPoints;
  const double day_count = FirstDayCount(moment.date, moment.hour, moment.minutes, table_.monthStartDays);
  const double t = day_count / 36525;
  chart_.workYear = static_cast<int>(moment.date.year);
  const SunAndMoon sm = ComputeSunAndMoon(day_count, true);

  const SecondDayCount second = ComputeSecondDayCount(moment.date, moment.timeOfDay_h);
  const double t2 = second.dayCount2 / 36525;
  if (!positions_ && state_.job.programCode == kProgEsoterico) {
    chart_.lilithLongitude = ComputeLilith(second.dayCount2, t2);
    if (const std::optional<double> chiron =
            InterpolateChiron(second.julianDay0h, moment.timeOfDay_h / 24))
      chart_.chironLongitude = *chiron;
  }

  const double sidereal_deg =
      ConvertRadiansToDegrees(ConvertDegreesToRadians(ComputeSiderealAngle(t2, moment.timeOfDay_h, lonDeg)));
  const NodeAndNutation node = ComputeNodeAndNutation(t2);
  const ChartAngles angles = ComputeChartAngles(ConvertDegreesToRadians(sidereal_deg), ComputeObliquity(t2),
                                                ConvertDegreesToRadians(ConvertDegMinToDegrees(latitude_dm)));
  if (!positions_) chart_.vertexLongitude = angles.vertex_deg;
  const std::array<PlanetPosition, 8> planets = ComputePlanetPositions(table_, t, node.nutation_deg);

  // Stage 1 of the chart points, listing order. The Sun and the Moon are kept in
  // [0, 360); their minutes and seconds come from the values before that.
  points.fill(0);
  const ArcMinutesSeconds sun_parts = SplitArcMinutesSeconds(sm.sun.apparentLongitude_deg);
  const ArcMinutesSeconds moon_parts = SplitArcMinutesSeconds(sm.moon_deg);
  points[1] = ReduceModulo(sm.sun.apparentLongitude_deg, 360);
  points[2] = ReduceModulo(sm.moon_deg, 360);
  for (int p = 0; p < 8; ++p) {
    points[3 + p] = planets[p].longitude_deg;
    points[16 + p] = planets[p].motion_rad_per_day;
    points[29 + p] = planets[p].latitude_deg;
  }
  points[11] = ReduceModuloBySubtraction(node.node_deg, 360);
  points[12] = std::fabs(angles.midheaven_deg);
  points[13] = std::fabs(angles.ascendant_deg);
  points[28] = ComputeMoonLatitude(t, node.node_deg);
  points[40] = sun_parts.minutes;
  points[41] = sun_parts.seconds;
  points[42] = moon_parts.minutes;
  points[43] = moon_parts.seconds;

  bool latitudes_withheld = false;
  if (CenturyStepRuns(second.julianDay0h)) {
    latitudes_withheld = ReadCenturyPositions(second.julianDay0h, moment.timeOfDay_h, points);
    if (second.julianDay0h < 2305447) {
      points[12] += kOldDateAngleCorrection_deg;
      points[13] += kOldDateAngleCorrection_deg;
    }
  }

  const PlacidusCusps cusps = ComputeHouseCusps(sidereal_deg, latitude_dm);
  if (positions_) {
    *positions_ = {latitudes_withheld, cusps};
    return;
  }
  ListPositions(output_, chart_, latitudes_withheld);
  ListAspects(output_.listing, chart_, state_.preferences);
  ListHouseCusps(output_, chart_, cusps);
  ListBodiesInHouses(output_.listing, chart_, state_.preferences);
}

std::string RecordName(int record_number) { return "n. " + std::to_string(record_number); }


struct PreparedJob {
  ChartJob job;
  ChartMode mode = ChartModeNatal;
  const OrbitalElementsTable* table = nullptr;
};

// The record read and checked, its mode chosen and the element file read; failures are
// refused (see Refuse).
std::optional<PreparedJob> PrepareJob(SystemState& state, std::string_view record, int record_number,
                                      std::string* refusal = nullptr) {
  FillMonthNamesAndOrbLabels(state.chart, state.preferences);
  std::optional<ChartJob> job = ParseChartJob(record);
  if (!job) {
    Refuse(refusal, "Dati non validi nel tema " + RecordName(record_number) + ": non posso calcolarlo.");
    return std::nullopt;
  }
  state.chart.timeUnknown = job->TimeUnknown() ? 1 : 0;
  const ChartMode mode = ChooseChartMode(*job, state.job);
  if (mode == ChartModeLunarReturn && !IsMonthNumber(job->secondMonth)) {
    Refuse(refusal,
           "Mese della rivoluzione non valido nel tema " + RecordName(record_number) + ": non posso calcolarlo.");
    return std::nullopt;
  }
  const OrbitalElementsTable* table = ReadElementFile(state.elementFile, refusal);
  if (!table) return std::nullopt;
  return PreparedJob{std::move(*job), mode, table};
}

}  // namespace

bool ComputeChartForRecord(SystemState& state, std::string_view record, int record_number) {
  const std::optional<PreparedJob> prepared = PrepareJob(state, record, record_number);
  if (!prepared) return false;
  platform::FileChannels& files = state.files;
  bool computed = false;
  try {
    files.Open(kGrafoChannel, "grafo", platform::OpenMode::Append);
    const bool listing_on = state.job.suppressListing == 0;
    if (listing_on && !files.IsOpen(kReportChannel)) files.Open(kReportChannel, "LIST", platform::OpenMode::Append);
    const ChartOutput output{OutputChannel(files, kReportChannel, listing_on),
                             OutputChannel(files, kGrafoChannel, ExchangeBlockDue(state.job))};
    if (prepared->mode == ChartModeNatal)
      WriteNatalHead(output.exchange, prepared->job.secondDay, prepared->job.secondMonth, prepared->job.secondYear);
    computed = ChartComputation(state, prepared->job, *prepared->table, prepared->mode, output).Run();
  } catch (const platform::FileError& error) {
    // A listing or exchange file that cannot be written: told, and the chart counts as not made.
    platform::MsgBox(std::string(error.what()) + ": il tema " + RecordName(record_number) + " non \xE8 completo.");
    computed = false;
  }
  files.Close(kGrafoChannel);
  return computed;
}

PositionsResult ComputeChartPositions(SystemState& state, std::string_view record, int record_number) {
  PositionsResult result;
  const std::optional<PreparedJob> prepared = PrepareJob(state, record, record_number, &result.error);
  if (!prepared) return result;
  platform::FileChannels& files = state.files;
  ChartPositions positions;
  try {
    const bool listing_on = state.job.suppressListing == 0;
    if (listing_on && !files.IsOpen(kReportChannel)) files.Open(kReportChannel, "LIST", platform::OpenMode::Append);
    const ChartOutput output{OutputChannel(files, kReportChannel, listing_on), OutputChannel(files, kGrafoChannel, false)};
    if (ChartComputation(state, prepared->job, *prepared->table, prepared->mode, output, &positions, &result.error)
            .Run())
      result.value = positions;
  } catch (const platform::FileError& error) {
    result.error = std::string(error.what()) + ": il tema " + RecordName(record_number) + " non \xE8 completo.";
  }
  return result;
}

bool ComputeChart(SystemState& state) {
  const int number = state.job.currentRecord;
  const std::optional<std::string> record = ReadChartRecord(state.files, number);
  if (!record) {
    platform::MsgBox("Manca il tema " + RecordName(number) + " nel file \"fileci\": non posso calcolarlo.");
    return false;
  }
  return ComputeChartForRecord(state, *record, number);
}

}  // namespace zephon
