/*
 * Turns one fixed-length job record into a database row and a listing. The record is given its
 * family group, parsed and checked for its date; the engine then computes the positions, and the
 * point, aspect and house routines are handed the same listing and the same row in turn. The row
 * goes to the database in one Store call at the end, and the earlier failures return before it, so
 * a subject refused on the way leaves nothing in the table.
 */
#include "research/research_subject.h"

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/text_case.h"
#include "engine/chart_job.h"
#include "engine/compute_chart.h"
#include "engine/positions_listing.h"
#include "input/birth_date.h"
#include "research/aspect_columns.h"
#include "research/house_columns.h"
#include "research/point_columns.h"

namespace zephon {
namespace {

// The last `count` characters of `padding` followed by the number's digits ("05", "0800").
std::string Digits(double value, std::string_view padding) {
  const std::string text = std::string(padding) + PlainNumberText(value);
  // The padding alone makes the text long enough for the subtraction. A number longer than the
  // padding keeps only its last digits: 123 with "00" gives "23".
  return text.substr(text.size() - padding.size());
}

std::string DateText(double day, double month, double year) {
  return Digits(day, "00") + "/" + Digits(month, "00") + "/" + Digits(year, "0000");
}

void SetBirthColumns(const ChartJob& job, ResearchRow& row) {
  row.SetText(ResearchColumnIndex("SOGGETTO"), TrimBlanks(job.name));
  row.SetText(ResearchColumnIndex("NATO_IL"), DateText(job.day, job.month, job.year));
  row.SetText(ResearchColumnIndex("ORA"), Digits(job.hour, "00") + "." + Digits(job.minutes, "00"));
  row.SetText(ResearchColumnIndex("NATO_A"), TrimBlanks(job.birthplace));
  row.SetText(ResearchColumnIndex("FUSO"), FormatNumber(job.zone_hm, "0000.00"));
  row.SetText(ResearchColumnIndex("LATITUDINE"), FormatNumber(job.latitude_dm, "0000.00"));
  row.SetText(ResearchColumnIndex("LONGITUDIN"), FormatNumber(job.longitude_hms, "0000.00"));
}

void SetReturnLabel(const ChartJob& job, ChartMode mode, ResearchRow& row) {
  const std::string place = " per " + TrimBlanks(job.secondPlace);
  if (mode == ChartModeSolarReturn)
    row.SetText(ResearchColumnIndex("INDICATIVO"), "RS " + PlainNumberText(job.secondYear) + place);
  if (mode == ChartModeLunarReturn)
    row.SetText(ResearchColumnIndex("INDICATIVO"),
                "RL " + DateText(job.secondDay, job.secondMonth, job.secondYear) + place);
}

SubjectOutcome Outcome(SubjectOutcome::Kind kind, std::string name, std::string reason) {
  return {kind, std::move(name), std::move(reason)};
}

// Why the birth date cannot be computed, as the input window refuses it (31/02, a year
// before the century files or past the engine's day count); nothing for a good date.
std::optional<std::string> BirthDateRefusal(const ChartJob& job) {
  const std::optional<DateField> fault = FindInvalidDateField({job.day, job.month, job.year, 0, 0});
  if (!fault) return std::nullopt;
  return "data di nascita " + DateText(job.day, job.month, job.year) + ". " + DateRefusal(*fault);
}

}  // namespace

int FamilyGroupOfNextRow(ResearchState& research, std::string_view name) {
  ++research.researchRowCount;
  const std::string trimmed = TrimBlanks(name);
  const bool parent = trimmed == "UOMO" || trimmed == "DONNA";
  // With the rows UOMO, DONNA, MARIO, UOMO, row 1 opens group 1, row 2 is 1 + 1 and stays in it,
  // row 3 is no parent, and row 4 is not 2 and opens group 2. Rows before the first parent keep
  // the group the run began with, 0.
  if (parent && (!research.groupFirstRow || research.researchRowCount != *research.groupFirstRow + 1)) {
    ++research.familyGroup;
    research.groupFirstRow = research.researchRowCount;
  }
  return research.familyGroup;
}

SubjectOutcome ComputeAndStoreResearchChart(SystemState& state, const ResearchRunInputs& inputs, std::string& listing,
                                            ResearchDatabase& database) {
  using Kind = SubjectOutcome::Kind;
  const int number = state.job.currentRecord;
  listing.clear();
  state.job.suppressListing = 0;
  // Records count from 1, so number 1 starts at offset 0. The caller must keep the number within
  // the records, as nothing here checks it.
  const std::string_view record =
      inputs.jobRecords.substr(static_cast<std::size_t>(number - 1) * kChartRecordLength, kChartRecordLength);
  std::string name = TrimBlanks(FieldText(record, chart_record::kName));

  ResearchRow row;
  // Done before any check can return, so a refused subject still counts as a row: a DONNA right
  // after a refused UOMO stays in the group he opened.
  row.SetInteger(ResearchColumnIndex("ID_RIFERIMENTO"), FamilyGroupOfNextRow(state.research, name));
  // A record the engine cannot read is refused by the engine's own step below.
  const std::optional<ChartJob> job = ParseChartJob(record);
  if (job)
    if (std::optional<std::string> refusal = BirthDateRefusal(*job))
      return Outcome(Kind::NotStored, std::move(name), std::move(*refusal));
  const ChartOutput output{OutputChannel(listing, true), OutputChannel(state.files, kGrafoChannel, false)};
  const PositionsResult positions = ComputeChartPositions(state, record, number, inputs.elements, output.listing);
  if (!positions) return Outcome(Kind::NotStored, std::move(name), positions.error);
  // Reading job here relies on ComputeChartPositions having returned an error for any record that
  // ParseChartJob could not read, so the row is filled only after that check.
  SetBirthColumns(*job, row);
  SetReturnLabel(*job, ChooseChartMode(*job, state.job), row);

  ListPointsToResearchRow(state.chart, positions->latitudesWithheld, output.listing, row);
  // The point columns are filled before the points are reordered, the aspects and houses after it;
  // moving this call would change the order those routines work on.
  ReorderChartPoints(state.chart);
  ListAspectsToResearchRow(state.chart, output.listing, row);
  ListHouseCuspsToResearchRow(output, state.chart, positions->cusps, row);
  ListBodiesInHousesToResearchRow(output.listing, state.chart, state.preferences, row);

  const StoreOutcome stored = database.Store(row);
  switch (stored.kind) {
    case StoreOutcome::Kind::Stored: return Outcome(Kind::Stored, std::move(name), "");
    case StoreOutcome::Kind::RowRefused: return Outcome(Kind::NotStored, std::move(name), stored.message);
    case StoreOutcome::Kind::DatabaseFailed: return Outcome(Kind::RunStopped, std::move(name), stored.message);
  }
  // Only a kind outside the three above gets here; it counts as not stored, and the run goes on.
  return Outcome(Kind::NotStored, std::move(name), stored.message);
}

}  // namespace zephon
