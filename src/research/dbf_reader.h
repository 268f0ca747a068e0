// A reader of dBASE III+ tables (layout in dbf_format.h): the header, the field
// descriptors and the records, each record as one text per field. It knows the field
// types C, N, F, D, L and M; which fields the research uses is dbf_record_conversion's.
//
// The reader never trusts the file: ReadDbfLayout checks the header against the file's
// size before any record is read, so every record it announces is in the file.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zephon {

struct DbfHeader {
  int dbfVersion = 0;              // the version byte's three low bits; 3 for dBASE III+
  std::string dbfDate;             // last update, "MM/DD/YY"
  std::int32_t dbfRecordCount = 0;
  std::int16_t dbfHeaderLength = 0;
  std::int16_t dbfRecordLength = 0;
  int dbfFieldCount = 0;           // from the header length
  std::int64_t dbfExpectedSize = 0;  // header, records and the end-of-file byte
};

struct DbfField {
  std::string name;  // 11 bytes, NUL padding included
  char type = 'C';
  int length = 0;    // bytes
  int decimals = 0;
};

// The header from its 32 bytes (`bytes` holds at least that many).
DbfHeader ReadDbfHeader(std::string_view bytes);

// `field_count` descriptors of 32 bytes and the byte after them (`bytes` holds at least
// 32 x field_count + 1 bytes); nothing when that byte is not the terminator 0x0D.
std::optional<std::vector<DbfField>> ReadDbfFieldDescriptors(std::string_view bytes, int field_count);

// One record's bytes as texts: values[0] the deletion flag, values[i] field i. A date
// field (YYYYMMDD) becomes MM/DD/YYYY; a logical field ".T." (Y, T), ".F." (N, F) or
// ".?." (anything else), either case; every other field its bytes as stored, not trimmed.
// A record shorter than its fields gives the fields it holds, the others shorter or empty.
void ReadDbfRecord(std::string_view record, const std::vector<DbfField>& fields, std::vector<std::string>& values);

// 5 gives "05", 12 "12", 109 "09".
std::string FormatTwoDigits(int n);

// What ReadDbfLayout found: the table's layout, every announced record within the file.
struct DbfLayout {
  DbfHeader header;
  std::vector<DbfField> fields;
};
// Why a file is not a readable table: the end of a sentence that begins with the file's
// name (" non \xe8 un file dBASE III+").
struct DbfFault {
  std::string reason;
};

// Reads the header and the descriptors from the start of `bytes`, a file of `file_size`
// bytes, and checks them: the version, 1 to 60 fields, a file long enough for its header,
// the terminator, a record long enough for its fields, a record count from 0 to what the
// bytes after the header hold. After a layout, `bytes` stands at the end of the
// descriptors; the records start at the header length.
std::variant<DbfLayout, DbfFault> ReadDbfLayout(std::istream& bytes, std::int64_t file_size);

}  // namespace zephon
