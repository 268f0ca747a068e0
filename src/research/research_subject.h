// One subject of a research run: the job record at job.currentRecord of "fileci" becomes
// one row of table "ASTRO". A birth date that the input window would refuse (31/02, a
// year outside 1000-2049) gets no row: the imports copy dates as the collection holds
// them.
//
// The chart is the chart engine's, without Lilith, Chiron and the Vertex; its listing
// (head, point lines, the empty lines of the separations, the house section) is kept for
// "tmp", which the run writes once, with the last subject's. The row: the birth data, the
// family group, for a return its label, then the point, separation and house columns.
//
//   SOGGETTO, NATO_A  the name and the birthplace, blanks at both ends taken off
//   NATO_IL           day/month/year as 05/03/1948;  ORA  hour.minutes as 09.05 (the
//                     minutes as stored, without the seconds)
//   FUSO, LATITUDINE, LONGITUDIN   the birthplace's zone, latitude and longitude as
//                     "0000.00" (-0001.00), also for a return
//   ID_RIFERIMENTO    the family group (see ResearchState)
//   INDICATIVO        a solar return "RS 2005 per Roma", a lunar return
//                     "RL 05/03/2005 per Roma"; a natal chart leaves it unset
#pragma once

#include <string>
#include <string_view>

#include "common/orbital_elements_table.h"
#include "common/system_state.h"
#include "research/research_database.h"

namespace zephon {

struct SubjectOutcome {
  enum class Kind {
    Stored,
    NotStored,   // this subject has no row (`reason`); the run goes on
    RunStopped,  // the run cannot go on (`reason`: the message naming the file)
  };
  Kind kind = Kind::Stored;
  std::string name;    // the record's name, trimmed
  std::string reason;  // Italian, Windows-1252
};

// What a run reads once for all its subjects.
struct ResearchRunInputs {
  std::string_view jobRecords;            // the whole of "fileci"
  const OrbitalElementsTable& elements;   // "dati.sys"
};

// The subject of record job.currentRecord, which `inputs.jobRecords` holds whole; its
// listing replaces what `listing` held.
SubjectOutcome ComputeAndStoreResearchChart(SystemState& state, const ResearchRunInputs& inputs, std::string& listing,
                                            ResearchDatabase& database);

// The family group of the row about to be started for `name`: a row named exactly "UOMO"
// or "DONNA" (blanks at both ends aside, capitals only) opens the next group unless it
// directly follows the row that opened the current one, so the two parents of a family
// share their group and the children that follow join it.
int FamilyGroupOfNextRow(ResearchState& research, std::string_view name);

}  // namespace zephon
