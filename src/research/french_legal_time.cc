/*
 * Reads the table of French legal time and looks up the zone of a birth in it; the caller keeps
 * the table between the two steps and supplies the standard zone itself when no window matches.
 */
#include "research/french_legal_time.h"

#include "common/file_channels.h"

namespace zephon {

std::string FrenchLegalTimeProblem(std::string_view why) {
  return std::string(why) + ": senza l'ora legale francese i fusi orari dell'importazione sarebbero sbagliati";
}

std::variant<LegalTimeTable, std::string> ReadFrenchLegalTime(platform::FileChannels& files) {
  std::variant<LegalTimeTable, std::string> read =
      ReadLegalTimeTable(files, kSummerTimeChannel, kFrenchLegalTimeFileName, true);
  // The reader's message is extended with the consequence for the import; a good table passes
  // through unchanged.
  if (std::string* problem = std::get_if<std::string>(&read)) return FrenchLegalTimeProblem(*problem);
  return read;
}

std::optional<double> FrenchLegalZone(const LegalTimeTable& table, double day, double month, double year,
                                      double time_hm) {
  if (const LegalTimeWindow* window = FindLegalTimeWindow(table, day, month, year, time_hm)) return window->zone_hm;
  return std::nullopt;
}

}  // namespace zephon
