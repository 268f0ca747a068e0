// Writers of the two element files that come with the program, text with one value a
// line and CR LF line ends:
//   "dati.sys"  - 12 month-start lines, 14 body codes, 9 text lines, then the Earth and
//                 Mercury .. Pluto (16 element lines each), each outer planet followed
//                 by its correction series (polynomial, then A, B, C per term);
//   "dati1.sys" - the world map's 144 lines: Earth, Mercury .. Pluto, 16 lines each.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "planet_model.h"

namespace zephon::tools {

// The Earth first, then Mercury .. Pluto.
void WriteElementFile(const std::filesystem::path& path, const std::vector<BodyModel>& bodies);
void WriteWorldMapElementFile(const std::filesystem::path& path, const std::vector<ElementsOfDate>& bodies);

}  // namespace zephon::tools
