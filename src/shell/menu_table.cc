#include "shell/menu_table.h"

#include <cmath>

#include "platform/controls.h"

namespace zephon {

const std::array<MenuButtonText, kMenuButtons> kMenuButtonTexts{{
    {"&VIDEO", "PER IL GRAFICO A VIDEO."},
    {"&MOLRIV", "PER LA PROPRIA DOMIFICAZIONE IN UN ALTRO PUNTO DEL MONDO."},
    {"&PLOTTER", "PER IL GRAFICO SU PLOTTER HP-GL."},
    {"KALV&IX/PLANIS", "PER CERCARE LA GIUSTA ORA DI NASCITA."},
    {"GEOLINE&A", "PER LA CARTA DELL' GEOLINERIO."},
    {"&TRANSITI", "PER I TRANSITI VISUALIZZATI A VIDEO."},
    {"&COPPIA", "PER L'ESAME DI UNA COPPIA."},
    {"&SINASTRIA", "PER L'OROSCOPO DI DUE SOGGETTI."},
    {"C&OMPOSITO", "PER IL TEMA COMPOSITO DI UNA COPPIA, CON IL METODO DEI PUNTI MEDI."},
    {"&DOUBVIS", ""},
    {"B", ""},
    {"&ESOTERICO", "PER IL RITRATTO ASTROLOGICO DI UN SOGGETTO IN CHIAVE ESOTERICA."},
    {"C&HISEI?", "PER IL RITRATTO ASTROLOGICO DI UN SOGGETTO."},
    {"CHISEI&2?", "PER LA SINTESI DELL'OROSCOPO DI NASCITA."},
    {"&LAVORO", "PER L'ANALISI DELLE ATTITUDINI LAVORATIVE DI UN SOGGETTO."},
    {"&ESTETICA", "PER L'OROSCOPO ESTETICO DI UN SOGGETTO."},
    {"&MEDICINA", "PER L'OROSCOPO MEDICO."},
    {"DA &0 A 12 ANNI", "L'OROSCOPO DEL BAMBINO."},
    {"&30GIORNI", "L'ANALISI DI 30 GIORNI PER UN SOGGETTO."},
    {"&730GIORNI", "PER LE PREVISIONI DEI PROSSIMI 365/730 GIORNI."},
    {"A&GENDA", "I GIORNI SI E NO PER UN ANNO."},
    {"VITA", "L'ANALISI DI TUTTA LA VITA DI UN SOGGETTO."},
    {"&RICERCA", "PER EFFETTUARE DELLE RICERCHE STATISTICHE."},
    {"&144", "PER L'OROSCOPO DI UNA DETERMINATA GIORNATA."},
    {"PREFERENZE", ""},
    {"PREFETRA", ""},
    {"PREFETRA2", ""},
    {"PREFECOP", ""},
    {"k", ""},
    {"l", ""},
    {"SCA&NNER", "PER UTILIZZARE I PROGRAMMI DI ZEPHON CON ESTREMA SEMPLICITA."},
    {"CONDITIO", "PER LE PREFERENZE DEI PROGRAMMI DI ZEPHON."},
    {"TO&GLCIT", "PER L'ARCHIVIO DELLE CITTA."},
    {"TOGL&NASC", "PER L'ARCHIVIO DEI SOGGETTI."},
    {"ISTRU&ZIONI", "PER LE ISTRUZIONI DI ZEPHON."},
    {"&ESCI", "PER USCIRE DA ZEPHON."},
}};

std::optional<int> MenuButtonForKey(char key, const std::function<bool(int)>& takes_part) {
  for (int index = 0; index < kMenuButtons; ++index)
    if (platform::IsAcceleratorKey(kMenuButtonTexts[index].caption, key))
      return takes_part(index) ? std::optional(index) : std::nullopt;
  return std::nullopt;
}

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
