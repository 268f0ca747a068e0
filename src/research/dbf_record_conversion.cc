/*
 * Builds the job record of one dBASE record, or names the coordinate that refuses it.
 * ResearchFieldsFault has to accept the file's fields first, because ConvertDbfRecord indexes the
 * first seven without a check. Each coordinate goes to the atlas parser and, when that has not
 * converted it, is read as written; both ways end in the same degrees.minutes check, after which
 * the longitude is turned into time. UnreadCoordinateFault puts a refusal into words.
 */
#include "research/dbf_record_conversion.h"

#include <cmath>

#include "common/chart_record.h"
#include "common/coordinate_entry.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/text_case.h"
#include "research/longitude_time.h"
#include "research/research_import.h"

namespace zephon {
namespace {

// Columns count from 1: first 4, count 2 takes "04" out of "12/04/1950".
double NumberAt(std::string_view text, std::size_t first, std::size_t count) {
  return ReadImportNumber(FixedColumns(text, first, count));
}

// Field numbers from 1, used both to fetch the text and to name the field in a refusal.
constexpr int kLatitudePosition = 6, kLongitudePosition = 7;
constexpr double kLargestLatitude_deg = 90, kLargestLongitude_deg = 180;

// Degrees.minutes written plainly, as the boxes hold them: an optional sign, the degrees,
// and after the point the minutes in one or two figures below 60 ("-12.29", ".07", "41");
// nothing for any other text, decimal degrees ("12.4964", "9.75") among them.
std::optional<double> ReadDegreesMinutes(const std::string& text) {
  // The sign is stepped over and left out of the figure count, so a sign alone ends with no
  // figures and is refused.
  std::size_t at = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
  const std::size_t degrees_from = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  std::size_t figures = at - degrees_from;
  int minutes = 0;
  if (at < text.size() && text[at] == '.') {
    const std::size_t minutes_from = ++at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    const std::size_t minute_figures = at - minutes_from;
    // This must stand before the figures are indexed below: "12." has none to read. More than two
    // figures mean decimal degrees.
    if (minute_figures == 0 || minute_figures > 2) return std::nullopt;
    // A single figure counts as tens, as it does in the number itself: "12.5" is 12 degrees 50
    // minutes, and ".7" is 70 minutes, which the test below refuses.
    minutes = (text[minutes_from] - '0') * 10 + (minute_figures == 2 ? text[minutes_from + 1] - '0' : 0);
    figures += minute_figures;
  }
  // Characters left over after the figures refuse the text, as in "12.29G"; "9.75" has the right
  // form but 75 minutes.
  if (at != text.size() || figures == 0 || minutes >= 60) return std::nullopt;
  return ReadNumber(text);
}

// A coordinate field as degrees.minutes: the atlas form's figures ("12E29" as "-12.29",
// not "1.2E30") or, when it is in none, the field as written; nothing unless they read
// as degrees.minutes within `largest_deg`.
std::optional<double> ReadCoordinate(std::string_view field_text, CoordinateParse atlas_outcome,
                                     const std::string& atlas_text, double largest_deg) {
  // The field as written may still hold blanks and a decimal comma: " 45,28" becomes "45.28".
  const std::string text =
      atlas_outcome == CoordinateParse::Converted ? atlas_text : TrimBlanks(ReplaceCommaWithDot(field_text));
  const std::optional<double> value = ReadDegreesMinutes(text);
  // The limit is a whole number of degrees, so it compares directly with degrees.minutes: 89.59
  // and 90 pass, 90.01 does not.
  if (!value || std::fabs(*value) > largest_deg) return std::nullopt;
  return value;
}

std::optional<double> ReadLatitude(std::string_view field_text) {
  const CoordinateEntry atlas = ParseLatitudeEntry(field_text);
  if (atlas.outcome == CoordinateParse::Refused) return std::nullopt;
  return ReadCoordinate(field_text, atlas.outcome, atlas.text, kLargestLatitude_deg);
}

std::optional<double> ReadLongitude(std::string_view field_text) {
  const ArcEntry atlas = ParseLongitudeArc(field_text);
  if (atlas.outcome == CoordinateParse::Refused) return std::nullopt;
  return ReadCoordinate(field_text, atlas.outcome, atlas.text, kLargestLongitude_deg);
}

}  // namespace

// The order of the rows decides for a key held twice: ONZD is found at -12.3 before -12, so moving
// the -12 row up would change its zone.
const std::array<ZoneAbbreviationRow, 51> ZoneAbbreviationTable = {{
    {-13, {"NZDT"}},
    {-12.3, {"ONZD"}},
    {-12, {"NZT", "ONZD", "R11D", "R11W", "IDLE"}},
    {-11.3, {"ONZT"}},
    {-11, {"R11S", "AEDT"}},
    {-11.3, {"ASSD", "ASDT", "ONZT"}},
    {-10.3, {"ASST", "ACDT"}},
    {-10, {"AEST", "JDT", "JWT"}},
    {-9.3, {"ACST"}},
    {-9, {"JST", "AWDT"}},
    {-8.3, {"JVDT"}},
    {-8, {"AWST", "SSDT"}},
    {-7.3, {"JVT", "NSDT", "NSWT"}},
    {-7, {"SST", "R5DT", "R5WT"}},
    {-6.3, {"NST", "IDT", "IWT"}},
    {-6, {"R5T", "R4DT", "R4WT"}},
    {-5.3, {"IST"}},
    {-5, {"R4T", "R3DT", "R3WT"}},
    {-4.3, {"IRDT"}},
    {-4, {"R3T", "BGDT"}},
    {-3.3, {"IRT"}},
    {-3, {"BGT", "EEDT", "EEWT", "MDST"}},
    {-2.3, {"KET"}},
    {-2, {"EET", "MEDT", "MEWT", "GDWT"}},
    {-1, {"MET", "GDT", "GWT"}},
    {-0.06, {"PARI"}},
    {-0.498, {"ROMA"}},
    {-0.366, {"CAGL"}},
    {-0.52, {"PALE"}},
    {-0.198, {"AMST"}},
    {0, {"GMT", "WADT", "GMT/UT"}},
    {1, {"WAT", "AZDT", "AZWT"}},
    {-0.168, {"BRUX"}},
    {-1.198, {"AMET"}},
    {-0.294, {"BERN"}},
    {-0.528, {"BERL"}},
    {2, {"AZT", "BZDT"}},
    {2.3, {"NFDT", "NFWT"}},
    {3, {"BZT", "ADT", "AWT"}},
    {3.3, {"NFT"}},
    {4, {"AST", "EDT", "EWT"}},
    {5, {"EST", "CDT", "CWT"}},
    {6, {"CST", "MDT", "MWT"}},
    {7, {"MST", "PDT", "PWT"}},
    {8, {"PST", "YDT", "YWT"}},
    {9, {"YST", "AHDT", "AHWT"}},
    {9.3, {"HDT", "HWT"}},
    {10, {"AHST"}},
    {10.3, {"HST"}},
    {11, {"NAT"}},
    {12, {"IDLW"}},
}};

double ZoneOfAbbreviation(std::string_view field_text) {
  const std::string key = TrimBlanks(field_text);
  // Unused keys in the rows are empty, so without this test a blank field would match the first
  // row's spare keys and give -13.
  if (key.empty()) return 0;
  for (const ZoneAbbreviationRow& row : ZoneAbbreviationTable)
    for (std::string_view candidate : row.keys)
      if (candidate == key) return row.zone_hm;
  return 0;
}

std::optional<std::string> ResearchFieldsFault(const std::vector<DbfField>& fields) {
  if (fields.size() < static_cast<std::size_t>(kResearchDbfFields))
    return " ha " + std::to_string(fields.size()) +
           " campi: la ricerca ne legge sette (nome, data, ora, fuso, luogo, latitudine, longitudine)";
  // The size test above makes these indexes valid. The message counts fields from 1.
  for (int i = 0; i < kResearchDbfFields; ++i) {
    const char type = fields[static_cast<std::size_t>(i)].type;
    if (type == 'M' || type == 'N' || type == 'F')
      return " ha il campo " + std::to_string(i + 1) + " di tipo " + type +
             ": i primi sette campi della ricerca sono di testo o di data";
  }
  return std::nullopt;
}

std::variant<std::string, UnreadCoordinate> ConvertDbfRecord(const std::vector<std::string>& values,
                                                              const std::vector<DbfField>& fields) {
  namespace column = chart_record;
  // The position is the field's number, since values[0] is the deletion flag; `values` must
  // therefore hold at least eight entries. `fields` counts from 0, so fields[1] describes
  // value(2).
  const auto value = [&values](int position) -> std::string_view { return values[static_cast<std::size_t>(position)]; };
  std::string record(kChartRecordLength, ' ');
  SetField(record, column::kProgramCode, ResearchProgramField());
  SetField(record, column::kName, value(1));

  // A date field reads as MM/DD/YYYY; a text date as DD/MM/YYYY.
  const bool date_field = fields[1].type == 'D';
  const std::string_view date = value(2);
  // From "12/04/1950" a text date gives day 12 and month 4, a date field day 4 and month 12.
  const double day = NumberAt(date, date_field ? 4 : 1, 2);
  const double month = NumberAt(date, date_field ? 1 : 4, 2);
  const double year = NumberAt(date, 7, 4);
  const std::string_view time = value(3);
  SetField(record, column::kBirthplace, value(5));
  SetField(record, column::kDay, PlainNumberText(day));
  SetField(record, column::kMonth, PlainNumberText(month));
  SetField(record, column::kYear, PlainNumberText(year));
  SetField(record, column::kHour, PlainNumberText(NumberAt(time, 1, 2)));
  SetField(record, column::kMinutes, PlainNumberText(NumberAt(time, 4, 2)));
  SetField(record, column::kSeconds, PlainNumberText(NumberAt(time, 7, 2)));
  SetField(record, column::kZone, PlainNumberText(ZoneOfAbbreviation(value(4))));

  // Both coordinates as degrees.minutes, as the record and the time conversion want them.
  const std::optional<double> latitude_dm = ReadLatitude(value(kLatitudePosition));
  // The partly filled record is dropped here. Latitude is tried first, so when neither coordinate
  // reads, the refusal names the latitude.
  if (!latitude_dm) return UnreadCoordinate{kLatitudePosition, std::string(value(kLatitudePosition))};
  const std::optional<double> longitude_dm = ReadLongitude(value(kLongitudePosition));
  if (!longitude_dm) return UnreadCoordinate{kLongitudePosition, std::string(value(kLongitudePosition))};
  SetField(record, column::kLongitude, TimeColumnText(ConvertLongitudeToTime(*longitude_dm)));
  SetField(record, column::kLatitude, PlainNumberText(*latitude_dm));
  return record;
}

std::string UnreadCoordinateFault(int record_number, const UnreadCoordinate& coordinate,
                                  const std::vector<DbfField>& fields) {
  const std::string& stored_name = fields[static_cast<std::size_t>(coordinate.position - 1)].name;
  // The stored name carries its NUL padding, which would otherwise end up inside the message; a
  // name without a NUL is kept whole, since substr takes npos as up to the end.
  const std::string field_name = TrimBlanks(stored_name.substr(0, stored_name.find('\0')));
  const bool latitude = coordinate.position == kLatitudePosition;
  return " ha nel record " + std::to_string(record_number) + ", campo " + std::to_string(coordinate.position) + " (" +
         field_name + "), \"" + TrimBlanks(coordinate.text) + "\": non \xe8 una " +
         (latitude ? "latitudine" : "longitudine") + " che la ricerca sappia leggere. Si scrive " +
         (latitude ? "41N54, 33S52 o in gradi.primi con il nord positivo (41.54)"
                   : "12E29, 12W29, -12.29G o in gradi.primi con l'est negativo (-12.29)");
}

}  // namespace zephon
