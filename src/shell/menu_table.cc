/*
 * Holds the fixed table of menu captions and help lines, and answers two questions about it: which
 * button a key selects and where a button sits in the window. The button index ties these
 * together, being the position in the table, one less than the program code, and the source of the
 * grid's row and column. The order of the table is checked while compiling, so a misplaced row
 * stops the build.
 */
#include "shell/menu_table.h"

#include <cmath>

#include "platform/controls.h"

namespace zephon {
namespace {
using P = MenuProgram;
}  // namespace

// The extern declaration in the header gives this table external linkage, which constexpr alone
// would not. The order of the rows also decides which button answers when captions share an
// accelerator.
constexpr std::array<MenuButtonText, kMenuButtons> kMenuButtonTexts{{
    {P::ProgVideo, "&VIDEO", "PER IL GRAFICO A VIDEO."},
    {P::ProgMolriv, "&MOLRIV", "PER LA PROPRIA DOMIFICAZIONE IN UN ALTRO PUNTO DEL MONDO."},
    {P::ProgPlotter, "&PLOTTER", "PER IL GRAFICO SU PLOTTER HP-GL."},
    {P::ProgPlanis, "KALV&IX/PLANIS", "PER CERCARE LA GIUSTA ORA DI NASCITA."},
    {P::ProgGeolinea, "GEOLINE&A", "PER LA CARTA DELL' GEOLINERIO."},
    {P::ProgTransiti, "&TRANSITI", "PER I TRANSITI VISUALIZZATI A VIDEO."},
    {P::ProgCoppia, "&COPPIA", "PER L'ESAME DI UNA COPPIA."},
    {P::ProgSinastria, "&SINASTRIA", "PER L'OROSCOPO DI DUE SOGGETTI."},
    {P::ProgComposito, "C&OMPOSITO", "PER IL TEMA COMPOSITO DI UNA COPPIA, CON IL METODO DEI PUNTI MEDI."},
    {P::ProgDoubvis, "&DOUBVIS", ""},
    {P::ProgB, "B", ""},
    {P::ProgEsoterico, "&ESOTERICO", "PER IL RITRATTO ASTROLOGICO DI UN SOGGETTO IN CHIAVE ESOTERICA."},
    {P::ProgChisei, "C&HISEI?", "PER IL RITRATTO ASTROLOGICO DI UN SOGGETTO."},
    {P::ProgChisei2, "CHISEI&2?", "PER LA SINTESI DELL'OROSCOPO DI NASCITA."},
    {P::ProgLavoro, "&LAVORO", "PER L'ANALISI DELLE ATTITUDINI LAVORATIVE DI UN SOGGETTO."},
    {P::ProgEstetica, "&ESTETICA", "PER L'OROSCOPO ESTETICO DI UN SOGGETTO."},
    {P::ProgMedicina, "&MEDICINA", "PER L'OROSCOPO MEDICO."},
    {P::ProgBambino, "DA &0 A 12 ANNI", "L'OROSCOPO DEL BAMBINO."},
    {P::Prog30Giorni, "&30GIORNI", "L'ANALISI DI 30 GIORNI PER UN SOGGETTO."},
    {P::Prog730Giorni, "&730GIORNI", "PER LE PREVISIONI DEI PROSSIMI 365/730 GIORNI."},
    {P::ProgAgenda, "A&GENDA", "I GIORNI SI E NO PER UN ANNO."},
    {P::ProgVita, "VITA", "L'ANALISI DI TUTTA LA VITA DI UN SOGGETTO."},
    {P::ProgRicerca, "&RICERCA", "PER EFFETTUARE DELLE RICERCHE STATISTICHE."},
    {P::Prog144, "&144", "PER L'OROSCOPO DI UNA DETERMINATA GIORNATA."},
    {P::ProgPreferenze, "PREFERENZE", ""},
    {P::ProgPrefetra, "PREFETRA", ""},
    {P::ProgPrefetra2, "PREFETRA2", ""},
    {P::ProgPrefecop, "PREFECOP", ""},
    {P::ProgK, "k", ""},
    {P::ProgL, "l", ""},
    {P::ProgScanner, "SCA&NNER", "PER UTILIZZARE I PROGRAMMI DI ZEPHON CON ESTREMA SEMPLICITA."},
    {P::ProgConditio, "CONDITIO", "PER LE PREFERENZE DEI PROGRAMMI DI ZEPHON."},
    {P::ProgToglcit, "TO&GLCIT", "PER L'ARCHIVIO DELLE CITTA."},
    {P::ProgToglnasc, "TOGL&NASC", "PER L'ARCHIVIO DEI SOGGETTI."},
    {P::ProgIstruzioni, "ISTRU&ZIONI", "PER LE ISTRUZIONI DI ZEPHON."},
    {P::ProgEsci, "&ESCI", "PER USCIRE DA ZEPHON."},
}};

constexpr bool ButtonsFollowTheCodes() {
  for (int index = 0; index < kMenuButtons; ++index)
    if (ProgramCode(kMenuButtonTexts[static_cast<std::size_t>(index)].program) != index + 1) return false;
  return true;
}
static_assert(ButtonsFollowTheCodes());

// The search ends at the first caption that matches, and takes_part is asked about that button
// alone, by its zero-based index. G, for example, belongs to "A&GENDA" at index 20, so "TO&GLCIT"
// at index 32 is not reached by it even while index 20 is disabled.
std::optional<int> MenuButtonForKey(char key, const std::function<bool(int)>& takes_part) {
  for (int index = 0; index < kMenuButtons; ++index)
    if (platform::IsAcceleratorKey(kMenuButtonTexts[index].caption, key))
      return takes_part(index) ? std::optional(index) : std::nullopt;
  return std::nullopt;
}

// Index 8 gives row 1, column 2. On a window of 12000 by 10000 twips the usable height is 9000, so
// the left is trunc(2000 * 2.1) = 4200, the top 2000 + trunc(1000 * 1.1) = 3100 and the size 1500
// by 750. Columns start 2000 twips apart there, which leaves 500 between neighbours.
TwipsRect MenuButtonRect(int index, int window_width, int window_height) {
  const int row = index / 6;
  const int column = index % 6;
  const double usable_height = window_height - 1000.0;
  // Whole twips: the lefts and tops cut, the sizes rounded.
  return TwipsRect{
      std::trunc(window_width / 6.0 * (column + 0.1)),
      2000 + std::trunc(usable_height / 9.0 * (row + 0.1)),
      std::round(window_width / 8.0),
      std::round(usable_height / 12.0),
  };
}

}  // namespace zephon
