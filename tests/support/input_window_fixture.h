// The input window in a test: a fresh folder with the summer-time table that comes
// with the program, a headless session on a large screen (12000 x 9000 twips) whose
// script fails on any box the test does not expect, the shared state, and the window
// opened for a program with its chart counts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/program_table.h"
#include "common/system_state.h"
#include "input/input_window.h"
#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon::testing {

class InputWindowTest : public TempFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh input window for `program` and `counts` (the total worked out), with
  // `wire` binding its buttons before it is shown on screen.
  Form4& OpenInputWindow(MenuProgram program, ChartCounts counts,
                         const std::function<void(Form4&)>& wire = {});

  platform::HeadlessSession session;
  SystemState state;
  std::unique_ptr<Form4> window;
};

// A subject's birth data as the operator types it into the window's boxes.
struct TypedSubject {
  std::string name = "Mario Rossi";
  std::string day = "9", month = "7", year = "1950";
  std::string hour = "11", minutes = "30";
  std::string place = "Roma", zone = "-1.00", longitude = "-00.50", latitude = "41.55";
};
void TypeBirthData(Form4& window, const TypedSubject& subject);

// A daily ephemeris "effe.dat" of empty days from 1900 to 2050, for the forecasts'
// periods, which are checked against its years.
void WriteEmptyEphemeris();

}  // namespace zephon::testing
