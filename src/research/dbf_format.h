// The dBASE III+ table of a research collection ("DORODIZ" files, "*.DBF"), as the
// research import reads it. Written by other programs; this program only reads it.
//
// Bytes are counted from 0 here; numbers are little-endian; text bytes are Windows-1252.
//
// Header, the first 32 bytes:
//     0      version; only its three low bits are read (3: dBASE III+, also 0x83, 0x8B)
//     1-3    last update: years since 1900, month, day
//     4-7    number of records, signed 32-bit
//     8-9    length of the header in bytes (descriptors and terminator included), signed 16-bit
//    10-11   length of one record in bytes (deletion flag included), signed 16-bit
//    12-31   not read
//
// Field descriptors, 32 bytes each, right after the header, one per field:
//     0-10   name, padded with NUL bytes
//    11      type letter: C character, N number, F floating point, D date (YYYYMMDD),
//            L logical, M memo
//    12-15   not read
//    16      field length in bytes (0 to 255)
//    17      number of decimals
//    18-31   not read
// then the terminator byte 0x0D.
//
// The number of fields is (header length - 33) / 32, rounded to the nearest whole number,
// a half to the even one (a header of 32 n + 33 bytes, and of 32 n + 34, has n fields).
//
// Records start at the header length, one after the other, each "record length" bytes:
// the deletion flag (a blank, or "*" for a deleted record), then the fields' bytes back to
// back in descriptor order. The end-of-file byte 0x1A after the last record is not read.
#pragma once

namespace zephon::dbf {

inline constexpr int kHeaderBytes = 32;
inline constexpr int kVersionAt = 0;
inline constexpr int kYearAt = 1;
inline constexpr int kMonthAt = 2;
inline constexpr int kDayAt = 3;
inline constexpr int kRecordCountAt = 4;
inline constexpr int kHeaderLengthAt = 8;
inline constexpr int kRecordLengthAt = 10;
inline constexpr int kDbase3Version = 3;  // the version byte's three low bits

inline constexpr int kDescriptorBytes = 32;
inline constexpr int kNameBytes = 11;
inline constexpr int kTypeAt = 11;
inline constexpr int kFieldLengthAt = 16;
inline constexpr int kDecimalsAt = 17;
inline constexpr unsigned char kDescriptorTerminator = 0x0D;

inline constexpr int kMaxFields = 60;

}  // namespace zephon::dbf
