// The file channels that several parts of the program share by role. Every other
// file has a channel of its own for one operation.
#pragma once

namespace zephon {

inline constexpr int kGrafoChannel = 5;   // chart exchange file "grafo"
inline constexpr int kReportChannel = 7;  // "LIST", "LIST1", "temp", "tmp"
inline constexpr int kJobChannel = 8;     // job file "fileci"

}  // namespace zephon
