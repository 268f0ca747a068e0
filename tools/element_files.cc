#include "element_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace zephon::tools {
namespace {

constexpr const char* kMonthStartDays[12] = {"0", "31", "59", "90", "120", "151", "181", "212", "243", "273", "304", "334"};
constexpr const char* kBodyCodes[14] = {"SOL", "LUN", "MER", "VEN", "MAR", "GIO", "SAT",
                                        "URA", "NET", "PLU", "NOD", "MC ", "ASC", "TER"};
constexpr const char* kNotes[9] = {
    "ELEMENTI ORBITALI ECLITTICA E EQUINOZIO MEDI DELLA DATA",
    "T IN SECOLI GIULIANI DAL 1900 GENNAIO 0.5 TEMPO UNIVERSALE",
    "ANOMALIA MEDIA, ECCENTRICITA, SEMIASSE, ARGOMENTO DEL PERIELIO, NODO, INCLINAZIONE",
    "CORREZIONI PERIODICHE IN UA: POLINOMIO, POI A B C PER TERMINE",
    "ORDINE: TERRA MERCURIO VENERE MARTE GIOVE SATURNO URANO NETTUNO PLUTONE",
    "ADATTATI 1800-2100", "", "", ""};

class TextFile {
 public:
  explicit TextFile(const std::filesystem::path& path) : path_(path), out_(path, std::ios::binary) {
    if (!out_) {
      std::fprintf(stderr, "cannot create %s\n", path.c_str());
      std::exit(1);
    }
  }
  void Line(const std::string& text) {
    out_ << text << "\r\n";
    ++lines_;
  }
  void Value(double value) { Line(ElementLine(value)); }
  void Polynomial(const Polynomial1900& p) {
    Value(p.c0);
    Value(p.c1);
    Value(p.c2);
  }
  void Elements(const ElementsOfDate& e) {
    Polynomial(e.mean_anomaly_deg);
    Polynomial(e.eccentricity);
    Value(e.semi_major_axis_au);
    Polynomial(e.perihelion_argument_deg);
    Polynomial(e.node_deg);
    Polynomial(e.inclination_deg);
  }
  ~TextFile() { std::printf("%s: %d lines\n", path_.c_str(), lines_); }

 private:
  std::filesystem::path path_;
  std::ofstream out_;
  int lines_ = 0;
};

}  // namespace

void WriteElementFile(const std::filesystem::path& path, const std::vector<BodyModel>& bodies) {
  TextFile file(path);
  for (const char* days : kMonthStartDays) file.Line(days);
  for (const char* code : kBodyCodes) file.Line(code);
  for (const char* note : kNotes) file.Line(note);
  for (const BodyModel& body : bodies) {
    file.Elements(body.elements);
    for (const CorrectionSeries& series : body.corrections) {
      file.Polynomial(series.base_au);
      for (const CorrectionTerm& term : series.terms) {
        file.Value(term.amplitude_au);
        file.Value(term.rate_deg_per_century);
        file.Value(term.phase_deg);
      }
    }
  }
}

void WriteWorldMapElementFile(const std::filesystem::path& path, const std::vector<ElementsOfDate>& bodies) {
  TextFile file(path);
  for (const ElementsOfDate& elements : bodies) file.Elements(elements);
}

}  // namespace zephon::tools
