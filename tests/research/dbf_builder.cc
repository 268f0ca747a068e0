/*
 * Lays out a dBASE file byte by byte: a 32-byte header, 32 bytes for each field, the terminator,
 * the records and a trailer. Lengths and counts are worked out from the fields and records unless
 * a test sets its own, which lets a header contradict its contents.
 */
#include "dbf_builder.h"

#include "common/text_case.h"

namespace zephon::testing {
namespace {

// Writes the low byte first and drops whatever exceeds count bytes: 259 in two bytes becomes 03
// 01.
void AppendLittleEndian(std::string& bytes, long long value, int count) {
  for (int k = 0; k < count; ++k) bytes += static_cast<char>((value >> (8 * k)) & 0xFF);
}

}  // namespace

std::string DbfFile::Bytes() const {
  // Starts at 1 for the deletion flag; the research fields add 102, making 103.
  int record_length = 1;
  for (const DbfFieldSpec& field : fields) record_length += field.length;
  std::string bytes;
  bytes += static_cast<char>(version);
  bytes += static_cast<char>(year);
  bytes += static_cast<char>(month);
  bytes += static_cast<char>(day);
  AppendLittleEndian(bytes, recordCount.value_or(static_cast<long long>(records.size())), 4);
  // With seven fields and the one-byte terminator this is 32 + 224 + 1 = 257. Longer padding in
  // afterDescriptors is counted too.
  AppendLittleEndian(bytes, headerLength.value_or(static_cast<int>(32 + 32 * fields.size() + afterDescriptors.size())), 2);
  AppendLittleEndian(bytes, recordLength.value_or(record_length), 2);
  bytes += std::string(20, '\0');
  for (const DbfFieldSpec& field : fields) {
    std::string descriptor(32, '\0');
    // The zeros behind the name end it. The type sits at byte 11, so a name may have at most 10
    // characters, as LONGITUDIN has.
    descriptor.replace(0, field.name.size(), field.name);
    descriptor[11] = field.type;
    descriptor[16] = static_cast<char>(field.length);
    bytes += descriptor;
  }
  bytes += afterDescriptors;
  for (const std::string& record : records) bytes += record;
  return bytes + trailer;
}

std::vector<DbfFieldSpec> ResearchFields() {
  return {{"NOME", 'C', 32}, {"DATA", 'C', 10}, {"ORA", 'C', 8}, {"FUSO", 'C', 6},
          {"LUOGO", 'C', 30}, {"LATITUDINE", 'C', 8}, {"LONGITUDIN", 'C', 8}};
}

std::string ResearchRecord(const std::string& name, const std::string& date, const std::string& time,
                           const std::string& zone, const std::string& place, const std::string& latitude,
                           const std::string& longitude, char deletion_flag) {
  const std::vector<DbfFieldSpec> fields = ResearchFields();
  // Must keep the order of ResearchFields, since values and fields are paired by index.
  const std::string values[] = {name, date, time, zone, place, latitude, longitude};
  std::string record(1, deletion_flag);
  for (std::size_t i = 0; i < fields.size(); ++i)
    record += PadOrCut(values[i], static_cast<std::size_t>(fields[i].length));
  return record;
}

DbfFile ResearchFile(std::vector<std::string> records) {
  DbfFile file;
  file.fields = ResearchFields();
  file.records = std::move(records);
  return file;
}

}  // namespace zephon::testing
