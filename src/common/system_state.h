// The state shared by the whole program for the whole run. src/main.cc makes the one
// instance; the shell hands it to every procedure that needs it; no window owns any of it.
#pragma once

#include "common/chart_state.h"
#include "common/chart_window_state.h"
#include "common/input_state.h"
#include "common/job_state.h"
#include "common/orbital_elements_table.h"
#include "common/preferences.h"
#include "common/research_state.h"
#include "common/save_file_name.h"
#include "common/transit_graph_state.h"
#include "common/variant_generator.h"
#include "platform/files.h"

namespace zephon {

struct SystemState {
  platform::FileChannels files;
  JobState job;
  ChartCounts counts;
  Preferences preferences;
  ChartState chart;
  ChartWindowState chartWindow;
  TransitGraphState transitGraph;
  WheelState wheel;
  InputState input;
  ResearchState research;
  ElementFileMemo elementFile;  // the engine reads "dati.sys" for every chart
  ProtectedFileNames protectedFiles;  // start-up adds the shipped files
  VariantGenerator variants;  // the reports' variant paragraphs
};

}  // namespace zephon
