#include "shell/shell_context.h"

#include "common/program_table.h"

namespace zephon {
namespace {

template <typename... F>
bool All(const F&... routines) {
  return (static_cast<bool>(routines) && ...);
}

}  // namespace

bool ProgramAvailable(int code, const ShellServices& s) {
  using P = MenuProgram;
  const bool engine = static_cast<bool>(s.computeChart);
  const bool viewer = static_cast<bool>(s.showReport);
  switch (static_cast<P>(code)) {
    case P::ProgVideo:
    case P::ProgMolriv:
    case P::ProgPlanis: return engine && s.showPlainWheel;
    case P::ProgPlotter: return engine && s.plotChartHpgl;
    case P::ProgGeolinea: return static_cast<bool>(s.plotPlanetaryLinesMap);
    case P::ProgTransiti: return engine && s.showTransitWindow;
    case P::ProgCoppia:
    case P::ProgSinastria: return engine && viewer && s.writeCoupleReport;
    case P::ProgComposito:
    case P::ProgB:
    case P::ProgK:
    case P::ProgL: return engine;
    case P::ProgDoubvis: return All(s.computeChart, s.drawDoublePlainWheel, s.drawDoubleHouseBandWheel);
    case P::ProgEsoterico: return engine && viewer && s.writeEsotericReport;
    case P::ProgChisei:
    case P::ProgChisei2: return engine && viewer && s.writePortraitReport;
    case P::ProgLavoro: return engine && viewer && s.writeWorkReport;
    case P::ProgEstetica: return engine && viewer && s.writeAestheticReport;
    case P::ProgMedicina: return engine && viewer && s.writeMedicalReport;
    case P::ProgBambino: return engine && viewer && s.writeChildReport;
    case P::Prog30Giorni: return engine && viewer && s.writeMonthForecast;
    case P::Prog730Giorni: return engine && viewer && s.writeYearForecast;
    case P::ProgAgenda: return engine && viewer && s.writeAgenda;
    case P::ProgVita: return engine && viewer && s.writeWholeLife;
    case P::ProgRicerca: return static_cast<bool>(s.showResearchWindow);
    case P::Prog144: return engine && viewer && s.writeOneDayReport;
    case P::ProgPreferenze: return static_cast<bool>(s.showGeneralPreferences);
    case P::ProgPrefetra: return static_cast<bool>(s.showTransitPreferences);
    case P::ProgPrefetra2: return static_cast<bool>(s.showConditionPreferences);
    case P::ProgPrefecop: return static_cast<bool>(s.showCouplePreferences);
    case P::ProgScanner: return engine && viewer && s.writeSolarReturnScore;
    case P::ProgConditio: return engine && s.showConditionWindow;
    case P::ProgToglcit: return static_cast<bool>(s.showPlaceList);
    case P::ProgToglnasc: return static_cast<bool>(s.showSubjectList);
    case P::ProgIstruzioni:
    case P::ProgEsci: return true;
  }
  return false;
}

}  // namespace zephon
