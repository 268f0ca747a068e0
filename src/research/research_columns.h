// The columns of table "ASTRO" of the research database, one row per subject, in the
// order in which a research run sets them. Written once here: the database layer, the
// program that makes the shipped empty database and the steps that fill a row all take
// the names and types from this table.
//
//   birth data      SOGGETTO NATO_IL ORA NATO_A FUSO LATITUDINE LONGITUDIN (text),
//                   ID_RIFERIMENTO (integer, the family group), INDICATIVO (text, returns)
//   points          SOLE_POS (real, degrees) and SOLE (text, the listing text of up to
//                   53 characters) .. PLUTONE_POS and PLUTONE; MEDIOCIELO, ASCENDENTE (text)
//   separations     SOLE_LUNA .. NETT_PLUTO: 66 texts of whole degrees, two digits at
//                   least ("05", "47", "123")
//   houses          CASA01 .. CASA12 (integer, whole degrees of the cusps);
//                   SOLE_CASA .. PLUT_CASA (text, the house "01" .. "12")
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zephon {

inline constexpr std::string_view kResearchTableName = "ASTRO";

enum class ColumnType { Text, Integer, Real };

struct ResearchColumn {
  std::string_view name;
  ColumnType type;
};

inline constexpr int kResearchColumnCount = 119;

inline constexpr std::array<ResearchColumn, kResearchColumnCount> kResearchColumns = {{
    {"SOGGETTO", ColumnType::Text},     {"NATO_IL", ColumnType::Text},      {"ORA", ColumnType::Text},
    {"NATO_A", ColumnType::Text},       {"FUSO", ColumnType::Text},         {"LATITUDINE", ColumnType::Text},
    {"LONGITUDIN", ColumnType::Text},   {"ID_RIFERIMENTO", ColumnType::Integer},
    {"INDICATIVO", ColumnType::Text},
    {"SOLE_POS", ColumnType::Real},     {"SOLE", ColumnType::Text},
    {"LUNA_POS", ColumnType::Real},     {"LUNA", ColumnType::Text},
    {"MERCURIO_POS", ColumnType::Real}, {"MERCURIO", ColumnType::Text},
    {"VENERE_POS", ColumnType::Real},   {"VENERE", ColumnType::Text},
    {"MARTE_POS", ColumnType::Real},    {"MARTE", ColumnType::Text},
    {"GIOVE_POS", ColumnType::Real},    {"GIOVE", ColumnType::Text},
    {"SATURNO_POS", ColumnType::Real},  {"SATURNO", ColumnType::Text},
    {"URANO_POS", ColumnType::Real},    {"URANO", ColumnType::Text},
    {"NETTUNO_POS", ColumnType::Real},  {"NETTUNO", ColumnType::Text},
    {"PLUTONE_POS", ColumnType::Real},  {"PLUTONE", ColumnType::Text},
    {"MEDIOCIELO", ColumnType::Text},   {"ASCENDENTE", ColumnType::Text},
    {"SOLE_LUNA", ColumnType::Text},    {"SOLE_MERCU", ColumnType::Text},   {"SOLE_VENER", ColumnType::Text},
    {"SOLE_MARTE", ColumnType::Text},   {"SOLE_ASCEN", ColumnType::Text},   {"SOLE_MEDIO", ColumnType::Text},
    {"SOLE_GIOVE", ColumnType::Text},   {"SOLE_SATUR", ColumnType::Text},   {"SOLE_URANO", ColumnType::Text},
    {"SOLE_NETTU", ColumnType::Text},   {"SOLE_PLUTO", ColumnType::Text},
    {"LUNA_MERCU", ColumnType::Text},   {"LUNA_VENER", ColumnType::Text},   {"LUNA_MARTE", ColumnType::Text},
    {"LUNA_ASCEN", ColumnType::Text},   {"LUNA_MEDIO", ColumnType::Text},   {"LUNA_GIOVE", ColumnType::Text},
    {"LUNA_SATUR", ColumnType::Text},   {"LUNA_URANO", ColumnType::Text},   {"LUNA_NETTU", ColumnType::Text},
    {"LUNA_PLUTO", ColumnType::Text},
    {"MERC_VENER", ColumnType::Text},   {"MERC_MARTE", ColumnType::Text},   {"MERC_ASCEN", ColumnType::Text},
    {"MERC_MEDIO", ColumnType::Text},   {"MERC_GIOVE", ColumnType::Text},   {"MERC_SATUR", ColumnType::Text},
    {"MERC_URANO", ColumnType::Text},   {"MERC_NETTU", ColumnType::Text},   {"MERC_PLUTO", ColumnType::Text},
    {"VENE_MARTE", ColumnType::Text},   {"VENE_ASCEN", ColumnType::Text},   {"VENE_MEDIO", ColumnType::Text},
    {"VENE_GIOVE", ColumnType::Text},   {"VENE_SATUR", ColumnType::Text},   {"VENE_URANO", ColumnType::Text},
    {"VENE_NETTU", ColumnType::Text},   {"VENE_PLUTO", ColumnType::Text},
    {"MART_ASCEN", ColumnType::Text},   {"MART_MEDIO", ColumnType::Text},   {"MART_GIOVE", ColumnType::Text},
    {"MART_SATUR", ColumnType::Text},   {"MART_URANO", ColumnType::Text},   {"MART_NETTU", ColumnType::Text},
    {"MART_PLUTO", ColumnType::Text},
    {"ASCE_MEDIO", ColumnType::Text},   {"ASCE_GIOVE", ColumnType::Text},   {"ASCE_SATUR", ColumnType::Text},
    {"ASCE_URANO", ColumnType::Text},   {"ASCE_NETTU", ColumnType::Text},   {"ASCE_PLUTO", ColumnType::Text},
    {"MEDI_GIOVE", ColumnType::Text},   {"MEDI_SATUR", ColumnType::Text},   {"MEDI_URANO", ColumnType::Text},
    {"MEDI_NETTU", ColumnType::Text},   {"MEDI_PLUTO", ColumnType::Text},
    {"GIOV_SATUR", ColumnType::Text},   {"GIOV_URANO", ColumnType::Text},   {"GIOV_NETTU", ColumnType::Text},
    {"GIOV_PLUTO", ColumnType::Text},
    {"SATU_URANO", ColumnType::Text},   {"SATU_NETTU", ColumnType::Text},   {"SATU_PLUTO", ColumnType::Text},
    {"URAN_NETTU", ColumnType::Text},   {"URAN_PLUTO", ColumnType::Text},
    {"NETT_PLUTO", ColumnType::Text},
    {"CASA01", ColumnType::Integer},    {"CASA02", ColumnType::Integer},    {"CASA03", ColumnType::Integer},
    {"CASA04", ColumnType::Integer},    {"CASA05", ColumnType::Integer},    {"CASA06", ColumnType::Integer},
    {"CASA07", ColumnType::Integer},    {"CASA08", ColumnType::Integer},    {"CASA09", ColumnType::Integer},
    {"CASA10", ColumnType::Integer},    {"CASA11", ColumnType::Integer},    {"CASA12", ColumnType::Integer},
    {"SOLE_CASA", ColumnType::Text},    {"LUNA_CASA", ColumnType::Text},    {"MERC_CASA", ColumnType::Text},
    {"VENE_CASA", ColumnType::Text},    {"MART_CASA", ColumnType::Text},    {"GIOV_CASA", ColumnType::Text},
    {"SATU_CASA", ColumnType::Text},    {"URAN_CASA", ColumnType::Text},    {"NETT_CASA", ColumnType::Text},
    {"PLUT_CASA", ColumnType::Text},
}};

// The index of a column named exactly so; nothing for a name the table does not hold.
constexpr std::optional<int> FindResearchColumn(std::string_view name) {
  for (int i = 0; i < kResearchColumnCount; ++i)
    if (kResearchColumns[static_cast<std::size_t>(i)].name == name) return i;
  return std::nullopt;
}

// The index of a column named in the code: a name the table lacks does not compile.
consteval int ResearchColumnIndex(std::string_view name) {
  const std::optional<int> index = FindResearchColumn(name);
  if (!index) throw std::logic_error("no such research column");
  return *index;
}

// CREATE TABLE "ASTRO" with every column and its type (TEXT, INTEGER, REAL), as the
// shipped database holds it: plain types, no STRICT, so that older SQLite tools read it.
std::string CreateResearchTableStatement();

}  // namespace zephon
