// Small dBASE III+ files built in memory for the reader's and the import's tests: fields
// and records as given, and every header value open to damage.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zephon::testing {

struct DbfFieldSpec {
  std::string name;
  char type = 'C';
  int length = 0;
};

struct DbfFile {
  unsigned char version = 0x03;
  unsigned char year = 124, month = 5, day = 17;
  std::vector<DbfFieldSpec> fields;
  std::vector<std::string> records;  // each: the deletion flag, then the fields' bytes
  // Header values written instead of those of the fields and records.
  std::optional<long long> recordCount;
  std::optional<int> headerLength, recordLength;
  std::string afterDescriptors = "\x0D";  // the terminator, and any padding
  std::string trailer = "\x1A";

  std::string Bytes() const;
};

// The seven text fields of a research collection: name, date, time, zone, place,
// latitude, longitude.
std::vector<DbfFieldSpec> ResearchFields();

// One record of ResearchFields(), each value padded to its field.
std::string ResearchRecord(const std::string& name, const std::string& date, const std::string& time,
                           const std::string& zone, const std::string& place, const std::string& latitude,
                           const std::string& longitude, char deletion_flag = ' ');

// A file of ResearchFields() holding `records`.
DbfFile ResearchFile(std::vector<std::string> records);

}  // namespace zephon::testing
