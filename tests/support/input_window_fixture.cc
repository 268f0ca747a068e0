/*
 * Prepares the folder, screen and shared state for an input window, opens the window over that
 * state and fills its boxes, the base fixture's folder being made first and removed last.
 */
#include "input_window_fixture.h"

#include <filesystem>

#include "common/ephemeris_day.h"
#include "common/julian_day.h"

namespace zephon::testing {

void InputWindowTest::SetUp() {
  TempFolderTest::SetUp();
  session->SetScreenSize(12000, 9000);
  // The bare target name lands in the test's folder only because the base SetUp has already made
  // that the current one.
  std::filesystem::copy_file(std::filesystem::path(ZEPHON_SOURCE_DATA_DIR) / "LEGALI.ITA", "LEGALI.ITA");
}

void InputWindowTest::TearDown() {
  // The window goes while the state it was made over still exists, and the files are closed before
  // the base removes their folder.
  window.reset();
  state.files.CloseAll();
  TempFolderTest::TearDown();
}

Form4& InputWindowTest::OpenInputWindow(MenuProgram program, ChartCounts counts,
                                        const std::function<void(Form4&)>& wire) {
  state.job.programCode = ProgramCode(program);
  state.counts = counts;
  // A total given by the caller is overwritten: 1 natal, 2 solar return and 0 lunar return charts
  // make 3.
  state.counts.totalCharts = counts.natalCount + counts.solarReturnCount + counts.lunarReturnCount;
  window = std::make_unique<Form4>(state);
  if (wire) wire(*window);
  window->Show();
  return *window;
}

void TypeBirthData(Form4& w, const TypedSubject& s) {
  w.Text1.SetText(s.name);
  w.Text2[0].SetText(s.day);
  w.Text2[1].SetText(s.month);
  w.Text2[2].SetText(s.year);
  w.Text3[0].SetText(s.hour);
  w.Text3[1].SetText(s.minutes);
  w.Text4.SetText(s.place);
  w.Text6.SetText(s.zone);
  w.Text7.SetText(s.longitude);
  w.Text9.SetText(s.latitude);
}

void WriteEmptyEphemeris() {
  // Counting from the day before the first record includes both end days: 1 January 1900 alone
  // would give 1.
  const long days = DayNumberFromDate(31, 12, 2050) - DayNumberFromDate(31, 12, 1899);
  WriteBytes("effe.dat", std::string(static_cast<std::size_t>(days) * kEphemerisRecordLength, '\0'));
}

}  // namespace zephon::testing
