/*
 * Turns a dBASE table into job records in one pass: the layout is checked first, then each record
 * is read, split into values, converted and appended. A failure at any stage returns a message and
 * leaves no records behind. The overload taking a path opens the file and hands its bytes to the
 * one that does the work.
 */
#include "research/dbf_import.h"

#include <variant>
#include <vector>

#include "platform/dialogs.h"
#include "research/dbf_reader.h"
#include "research/dbf_record_conversion.h"
#include "research/research_import.h"

namespace zephon {

std::optional<std::string> ImportDbfBirthFile(SystemState& state, std::istream& bytes, std::int64_t size,
                                              std::string_view path) {
  state.counts.totalCharts = 0;
  std::variant<DbfLayout, DbfFault> read = ReadDbfLayout(bytes, size);
  std::optional<std::string> fault;
  if (const DbfFault* damage = std::get_if<DbfFault>(&read)) {
    // A file that is no table, or a damaged one, is refused with the warning sound too.
    platform::Beep();
    fault = damage->reason;
  } else if (std::get<DbfLayout>(read).header.dbfRecordCount == 0) {
    // Fault texts begin with a blank because they follow the path in the message.
    fault = " non contiene record";
  } else {
    fault = ResearchFieldsFault(std::get<DbfLayout>(read).fields);
  }
  // Created before the refusal below, since a refused file must leave "fileci" empty too.
  JobFileWriter job_file(state);
  if (fault) return ImportRefusal(path, *fault);

  const DbfLayout& layout = std::get<DbfLayout>(read);
  const DbfHeader& header = layout.header;
  // Records start at the declared header length, which can differ from where ReadDbfLayout stopped
  // reading.
  bytes.clear();
  bytes.seekg(header.dbfHeaderLength);
  std::string record(static_cast<std::size_t>(header.dbfRecordLength), '\0');
  std::vector<std::string> values;
  for (std::int32_t n = 0; n < header.dbfRecordCount; ++n) {
    if (!bytes.read(record.data(), static_cast<std::streamsize>(record.size()))) {
      // The file changed while it was read: no part of it is kept.
      job_file.Discard();
      return ImportRefusal(path, " non si pu\xf2 leggere fino in fondo");
    }
    ReadDbfRecord(record, layout.fields, values);
    const std::variant<std::string, UnreadCoordinate> converted = ConvertDbfRecord(values, layout.fields);
    if (const UnreadCoordinate* unread = std::get_if<UnreadCoordinate>(&converted)) {
      // Drops the records already appended, so one bad coordinate leaves no partial import.
      job_file.Discard();
      return ImportRefusal(path, UnreadCoordinateFault(n + 1, *unread, layout.fields));
    }
    job_file.Append(std::get<std::string>(converted));
  }
  // Set only once every record is converted; earlier returns leave the 0 from the start.
  state.counts.totalCharts = header.dbfRecordCount;
  return std::nullopt;
}

std::optional<std::string> ImportDbfBirthFile(SystemState& state, std::string_view path) {
  return ImportPickedFile(state, path, [&state, path](ImportSource& source) {
    return ImportDbfBirthFile(state, source.bytes, source.size, path);
  });
}

}  // namespace zephon
