// The programs of the menu. A program's code is its menu button's index + 1; it is
// kept in JobState::programCode and, as text, in columns 1-3 of every chart record.
#pragma once

namespace zephon {

enum class MenuProgram {
  ProgVideo = 1,
  ProgMolriv = 2,
  ProgPlotter = 3,
  ProgPlanis = 4,
  ProgGeolinea = 5,
  ProgTransiti = 6,
  ProgCoppia = 7,
  ProgSinastria = 8,
  ProgComposito = 9,
  ProgDoubvis = 10,
  ProgB = 11,
  ProgEsoterico = 12,
  ProgChisei = 13,
  ProgChisei2 = 14,
  ProgLavoro = 15,
  ProgEstetica = 16,
  ProgMedicina = 17,
  ProgBambino = 18,
  Prog30Giorni = 19,
  Prog730Giorni = 20,
  ProgAgenda = 21,
  ProgVita = 22,
  ProgRicerca = 23,
  Prog144 = 24,
  ProgPreferenze = 25,
  ProgPrefetra = 26,
  ProgPrefetra2 = 27,
  ProgPrefecop = 28,
  ProgK = 29,
  ProgL = 30,
  ProgScanner = 31,
  ProgConditio = 32,
  ProgToglcit = 33,
  ProgToglnasc = 34,
  ProgIstruzioni = 35,
  ProgEsci = 36,  // never stored: its button ends the program
};

constexpr int ProgramCode(MenuProgram program) { return static_cast<int>(program); }
constexpr bool IsProgram(int code, MenuProgram program) { return code == ProgramCode(program); }

}  // namespace zephon
