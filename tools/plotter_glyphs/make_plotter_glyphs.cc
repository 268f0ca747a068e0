// Writes the plotter's glyph files "dati3.sys" and "dati4.sys" into the folder given
// (data/ by default), from the glyph strings of the screen wheels.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "plotter_glyph_files.h"

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "data";
  const auto files = zephon::plotter_glyphs::MakePlotterGlyphFiles();
  for (const auto& [name, text] : {std::pair{"dati4.sys", &files.signs}, std::pair{"dati3.sys", &files.bodies}}) {
    std::ofstream out(folder / name, std::ios::binary);
    out << *text;
    if (!out.flush()) {
      std::fprintf(stderr, "Impossibile scrivere %s\n", (folder / name).c_str());
      return 1;
    }
  }
  return 0;
}
