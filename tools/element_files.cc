/*
 * Writes orbital elements as text files with one number a line. Both writers build the whole text
 * in memory and pass it to WriteText, which ends the program if the stream reports a failure.
 * WriteElementFile also parses its file again and returns that second table, so a caller works
 * with the numbers the program will see. The world map's file holds bare Kepler elements without
 * periodic corrections and is not read back.
 */
#include "element_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "mean_elements.h"

namespace zephon::tools {
namespace {

// The codes are stored by position, and "MC " is padded to the three characters of the others.
constexpr std::array<const char*, 14> kBodyCodes = {"SOL", "LUN", "MER", "VEN", "MAR", "GIO", "SAT",
                                                    "URA", "NET", "PLU", "NOD", "MC ", "ASC", "TER"};
constexpr std::array<const char*, 9> kNotes = {
    "ELEMENTI ORBITALI, ECLITTICA E EQUINOZIO MEDI DELLA DATA",
    "T IN SECOLI GIULIANI DAL 1900 GENNAIO 0.5, TEMPO UNIVERSALE",
    "ANOMALIA MEDIA, ECCENTRICITA, SEMIASSE, ARGOMENTO DEL PERIELIO, NODO, INCLINAZIONE",
    "CORREZIONI PERIODICHE IN UA: POLINOMIO, POI A B C PER TERMINE",
    "ORDINE: TERRA MERCURIO VENERE MARTE GIOVE SATURNO URANO NETTUNO PLUTONE",
    "ADATTATI 1800-2100", "", "", ""};

// The stream closes on return, so the text has left its buffer before ReadText opens the same
// path.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

// A file that cannot be opened gives an empty string, which is left to the parser to judge.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

OrbitalElementsTable WriteElementFile(const std::filesystem::path& path, const std::vector<BodyElements>& bodies) {
  OrbitalElementsTable table;
  // Days before each month in a year of 365 days: March has 31 + 28 = 59.
  table.monthStartDays = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  for (std::size_t line = 0; line < kBodyCodes.size(); ++line) table.bodyCodes[line] = kBodyCodes[line];
  for (std::size_t line = 0; line < kNotes.size(); ++line) table.furtherText[line] = kNotes[line];
  // `bodies` must hold at least as many entries as the table, since the index is not checked.
  for (std::size_t body = 0; body < table.bodies.size(); ++body) table.bodies[body] = bodies[body];
  WriteText(path, FormatElementFile(table));
  ElementFileFault fault;
  const std::optional<OrbitalElementsTable> read_back = ParseElementFile(ReadText(path), &fault);
  if (!read_back) {
    std::fprintf(stderr, "%s does not read back at line %d\n", path.c_str(), fault.line);
    std::exit(1);
  }
  std::printf("%s written\n", path.c_str());
  return *read_back;
}

void WriteWorldMapElementFile(const std::filesystem::path& path, const std::vector<KeplerElements>& bodies) {
  std::string text;
  const auto line = [&](double value) { text += ElementLine(value) + "\r\n"; };
  const auto polynomial = [&](const ElementPolynomial& p) {
    line(p.a0);
    line(p.a1);
    line(p.a2);
  };
  // Five polynomials of three coefficients and the single semi-major axis make 16 lines a body.
  // The lines carry no labels, so their order is the format.
  for (const KeplerElements& e : bodies) {
    polynomial(e.mean_anomaly_deg);
    polynomial(e.eccentricity);
    line(e.semi_major_axis_au);
    polynomial(e.perihelion_argument_deg);
    polynomial(e.ascending_node_deg);
    polynomial(e.inclination_deg);
  }
  WriteText(path, text);
  std::printf("%s written\n", path.c_str());
}

}  // namespace zephon::tools
