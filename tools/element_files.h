// Writers of the two element files that come with the program, text with one value a
// line and CR LF line ends: "dati.sys" in the program's own format (engine/
// orbital_elements.h), and the world map's "dati1.sys", 144 lines: the Earth, Mercury
// .. Pluto, 16 element lines each.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/orbital_elements.h"

namespace zephon::tools {

// The Earth first, then Mercury .. Pluto. Gives the table as the program reads it back.
OrbitalElementsTable WriteElementFile(const std::filesystem::path& path, const std::vector<BodyElements>& bodies);
void WriteWorldMapElementFile(const std::filesystem::path& path, const std::vector<KeplerElements>& bodies);

}  // namespace zephon::tools
