/*
 * Decodes the header, field descriptors and records of a dBASE III+ table and refuses a layout
 * that does not hold together. ReadDbfLayout reads the stream front to back and checks each size
 * before anything relies on it; ReadDbfRecord then splits single records using the fields it
 * returned. The low-level helpers index without bounds checks, so their callers must supply enough
 * bytes.
 */
#include "research/dbf_reader.h"

#include <algorithm>

#include "common/text_case.h"
#include "research/dbf_format.h"

namespace zephon {
namespace {

// Goes through unsigned char so that bytes from 0x80 up do not turn negative.
unsigned Byte(std::string_view bytes, int at) { return static_cast<unsigned char>(bytes[static_cast<std::size_t>(at)]); }

// Lowest byte first: 2C 01 00 00 gives 300. The top byte is widened before its shift to keep the
// arithmetic unsigned.
std::int32_t Int32At(std::string_view bytes, int at) {
  const std::uint32_t value = Byte(bytes, at) | Byte(bytes, at + 1) << 8 | Byte(bytes, at + 2) << 16 |
                              static_cast<std::uint32_t>(Byte(bytes, at + 3)) << 24;
  return static_cast<std::int32_t>(value);
}

// Lengths of 32768 and more come out negative; ReadDbfLayout then refuses them through the field
// count or the record length check.
std::int16_t Int16At(std::string_view bytes, int at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(Byte(bytes, at) | Byte(bytes, at + 1) << 8));
}

// (header length - 33) / 32 to the nearest whole number, a half to the even one.
int FieldCountOf(int header_length) {
  // C++ division truncates toward zero, so a negative remainder is moved into 0 to 31 before
  // rounding. A length of 97 gives 64 / 32 = 2; 49 leaves half over 0 and stays 0; 81 leaves half
  // over 1 and becomes 2.
  const int excess = header_length - 33;
  int quotient = excess / 32;
  int remainder = excess % 32;
  if (remainder < 0) {
    remainder += 32;
    --quotient;
  }
  if (remainder > 16 || (remainder == 16 && quotient % 2 != 0)) ++quotient;
  return quotient;
}

// Reorders YYYYMMDD as month/day/year: "19580314" gives "03/14/1958". The day is taken from the
// end of the field, the other parts from fixed columns.
std::string DateText(std::string_view stored) {
  const std::string_view day = stored.size() >= 2 ? stored.substr(stored.size() - 2) : stored;
  return std::string(FixedColumns(stored, 5, 2)) + "/" + std::string(day) + "/" +
         std::string(FixedColumns(stored, 1, 4));
}

std::string LogicalText(std::string_view stored) {
  if (stored.size() != 1) return ".?.";
  switch (stored[0]) {
    case 'Y': case 'y': case 'T': case 't': return ".T.";
    case 'N': case 'n': case 'F': case 'f': return ".F.";
    default: return ".?.";
  }
}

// Exactly `count` bytes of the stream, or nothing.
std::optional<std::string> TakeBytes(std::istream& in, std::int64_t count) {
  std::string bytes(static_cast<std::size_t>(count), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(count))) return std::nullopt;
  return bytes;
}

DbfFault ShorterThanHeader() { return {" \xe8 pi\xf9 corto della sua intestazione"}; }

}  // namespace

// Keeps the last two digits, so a year byte of 103 is written "03" and the century is lost.
std::string FormatTwoDigits(int n) {
  const std::string digits = std::to_string(n);
  if (digits.size() == 1) return "0" + digits;
  return digits.substr(digits.size() - 2);
}

DbfHeader ReadDbfHeader(std::string_view bytes) {
  DbfHeader header;
  header.dbfVersion = static_cast<int>(Byte(bytes, dbf::kVersionAt) & 7);
  header.dbfDate = FormatTwoDigits(static_cast<int>(Byte(bytes, dbf::kMonthAt))) + "/" +
                   FormatTwoDigits(static_cast<int>(Byte(bytes, dbf::kDayAt))) + "/" +
                   FormatTwoDigits(static_cast<int>(Byte(bytes, dbf::kYearAt)));
  header.dbfRecordCount = Int32At(bytes, dbf::kRecordCountAt);
  header.dbfHeaderLength = Int16At(bytes, dbf::kHeaderLengthAt);
  header.dbfRecordLength = Int16At(bytes, dbf::kRecordLengthAt);
  header.dbfFieldCount = FieldCountOf(header.dbfHeaderLength);
  // The added 1 is the end-of-file byte, and the product is widened to 64 bits first. Ten records
  // of 50 bytes after a 97-byte header give 598. ReadDbfLayout does not compare this with the real
  // size, so a table without the end byte still loads.
  header.dbfExpectedSize = std::int64_t{header.dbfRecordLength} * header.dbfRecordCount + header.dbfHeaderLength + 1;
  return header;
}

// The bytes start at the first descriptor and must cover field_count * 32 + 1, terminator
// included. With two fields the terminator is at index 64.
std::optional<std::vector<DbfField>> ReadDbfFieldDescriptors(std::string_view bytes, int field_count) {
  std::vector<DbfField> fields;
  for (int i = 0; i < field_count; ++i) {
    const std::string_view descriptor = bytes.substr(static_cast<std::size_t>(i) * dbf::kDescriptorBytes);
    DbfField field;
    // All 11 bytes are kept, NUL padding included, so comparisons must allow for it.
    field.name = std::string(descriptor.substr(0, dbf::kNameBytes));
    field.type = descriptor[dbf::kTypeAt];
    field.length = static_cast<int>(Byte(descriptor, dbf::kFieldLengthAt));
    field.decimals = static_cast<int>(Byte(descriptor, dbf::kDecimalsAt));
    fields.push_back(std::move(field));
  }
  const std::size_t terminator = static_cast<std::size_t>(field_count) * dbf::kDescriptorBytes;
  if (static_cast<unsigned char>(bytes[terminator]) != dbf::kDescriptorTerminator) return std::nullopt;
  return fields;
}

// The deletion flag goes to values[0] and field i to values[i + 1]. The caller's vector is resized
// and overwritten, so it can serve for record after record.
void ReadDbfRecord(std::string_view record, const std::vector<DbfField>& fields, std::vector<std::string>& values) {
  values.resize(fields.size() + 1);
  values[0] = std::string(FixedColumns(record, 1, 1));
  // A 0-based offset just past the flag, while FixedColumns counts from 1. Fields of 8 and 20
  // bytes therefore take columns 2 to 9 and 10 to 29.
  std::size_t position = 1;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const DbfField& field = fields[i];
    const std::string_view stored = FixedColumns(record, position + 1, static_cast<std::size_t>(field.length));
    switch (field.type) {
      case 'D': values[i + 1] = DateText(stored); break;
      case 'L': values[i + 1] = LogicalText(stored); break;
      default: values[i + 1] = std::string(stored); break;
    }
    position += static_cast<std::size_t>(field.length);
  }
}

// Expects the stream at the start of the file. The order of the checks matters: the field count is
// bounded before it sizes a read, and the record length is checked before it divides.
std::variant<DbfLayout, DbfFault> ReadDbfLayout(std::istream& bytes, std::int64_t file_size) {
  if (file_size < dbf::kHeaderBytes) return ShorterThanHeader();
  const std::optional<std::string> header_bytes = TakeBytes(bytes, dbf::kHeaderBytes);
  if (!header_bytes) return ShorterThanHeader();
  DbfLayout layout;
  DbfHeader& header = layout.header;
  header = ReadDbfHeader(*header_bytes);
  if (header.dbfVersion != dbf::kDbase3Version) return DbfFault{" non \xe8 un file dBASE III+"};
  const int fields = header.dbfFieldCount;
  if (fields < 1 || fields > dbf::kMaxFields)
    return DbfFault{" dichiara " + std::to_string(fields) + " campi: un file dBASE III+ ne ha da 1 a 60"};
  const std::int64_t descriptors_end = dbf::kHeaderBytes + std::int64_t{dbf::kDescriptorBytes} * fields + 1;
  // Both ends must fit, as the rounded field count can put the descriptors' end past the declared
  // header length.
  if (file_size < std::max<std::int64_t>(header.dbfHeaderLength, descriptors_end)) return ShorterThanHeader();
  const std::optional<std::string> descriptor_bytes = TakeBytes(bytes, descriptors_end - dbf::kHeaderBytes);
  if (!descriptor_bytes) return ShorterThanHeader();
  std::optional<std::vector<DbfField>> descriptors = ReadDbfFieldDescriptors(*descriptor_bytes, fields);
  if (!descriptors) return DbfFault{" ha l'intestazione danneggiata: manca il byte 0Dh dopo la descrizione dei campi"};
  layout.fields = std::move(*descriptors);

  // A declared length above this sum is accepted, and ReadDbfRecord ignores the extra bytes. As
  // the sum is at least 1, passing the check also rules out a zero divisor below.
  int needed = 1;  // the deletion flag
  for (const DbfField& field : layout.fields) needed += field.length;
  if (header.dbfRecordLength < needed)
    return DbfFault{" dichiara record di " + std::to_string(header.dbfRecordLength) + " byte, ma i suoi campi ne occupano " +
                    std::to_string(needed)};
  if (header.dbfRecordCount < 0)
    return DbfFault{" dichiara un numero di record negativo (" + std::to_string(header.dbfRecordCount) + ")"};
  // Whole records only: 600 bytes with a 97-byte header and 50-byte records leave 503, room for
  // 10, so a declared 11 is refused.
  const std::int64_t room = (file_size - header.dbfHeaderLength) / header.dbfRecordLength;
  if (header.dbfRecordCount > room)
    return DbfFault{" dichiara " + std::to_string(header.dbfRecordCount) + " record, ma ne contiene al pi\xf9 " +
                    std::to_string(room)};
  return layout;
}

}  // namespace zephon
