// The transit graph through the dispatcher and from the two-chart window, with the
// program's own engine, windows and services.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/program_table.h"
#include "engine/orbital_elements.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/default_services.h"
#include "shell/dispatch_job.h"
#include "synthetic_elements.h"
#include "transit_fixture.h"
#include "transits/conditio_window.h"
#include "transits/transit_window.h"
#include "wheel/chart_window.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

// Adds to the transit fixture what a whole job needs: an element file to compute charts from and
// the program's default services.
class TransitProgramsTest : public testing::TransitTest {
 protected:
  void SetUp() override {
    TransitTest::SetUp();
    // Written after the base set-up, and before a job is dispatched, because the charts are
    // computed from it.
    testing::WriteBytes(folder() / "dati.sys", FormatElementFile(testing::SyntheticElementTable()));
  }

  // The services are built on the base fixture's state, which is constructed before this member,
  // so the tests and the program look at the same job.
  ShellContext shell{state, MakeDefaultServices(state), {}};
};

// Guards the fault of a cancelled year ending the program: the charts still queued
// after it were lost.
TEST_F(TransitProgramsTest, ACancelledYearGoesOnWithTheNextChart) {
  // The two charts differ only in the name, which is how the window's caption shows whose graph
  // was opened.
  std::string second = testing::FixedChartRecord(ProgramCode(MenuProgram::ProgTransiti));
  SetField(second, chart_record::kName, "VERDI ANNA");
  testing::WriteJobFile({testing::FixedChartRecord(ProgramCode(MenuProgram::ProgTransiti)), second});
  // The empty answer stands for a cancelled question and belongs to the first chart; 2024 answers
  // the same question for the second.
  session->ExpectInput("CHE ANNO VUOI ANALIZZARE", "");
  session->ExpectInput("CHE ANNO VUOI ANALIZZARE", "2024");
  std::string title;
  session->OnModal<Form11>("Form11", [&](Form11& window) {
    title = window.Label2.Caption();
    window.Command2.ClickByUser();
    window.Command5.ClickByUser();
  });
  DispatchJob(shell);
  session->CheckAllAnswered();
  // A single entry: the cancelled chart opened no window and the next one did.
  EXPECT_EQ(session->ModalLog(), (std::vector<std::string>{"Form11"}));
  EXPECT_EQ(title, "Per VERDI ANNA Nato a MILANO il  9 / 5 / 1985 per l'anno 2024");
}

TEST_F(TransitProgramsTest, TheTwoChartWindowOpensTheGraphOfItsLeftChart) {
  const int doubvis = ProgramCode(MenuProgram::ProgDoubvis);
  std::string right = testing::FixedChartRecord(doubvis);
  SetField(right, chart_record::kName, "BIANCHI LUCA");
  testing::WriteJobFile({testing::FixedChartRecord(doubvis), right});
  session->ExpectInput("CHE ANNO VUOI ANALIZZARE", "2024");
  int record_in_window = 0;
  std::string title;
  session->OnModal<Form11>("Form11", [&](Form11& window) {
    // Record number and caption are copied while the graph is open, because the job's record has
    // moved on by the time DispatchJob returns.
    record_in_window = state.job.currentRecord;
    title = window.Label2.Caption();
    window.Command5.ClickByUser();
  });
  int record_after = 0;
  session->OnModal<Form3>("Form3", [&](Form3& window) {
    EXPECT_TRUE(window.Command15[1].Enabled());
    // The graph opens and closes inside this key press, so the next line sees the record number as
    // it is after the return to the pair.
    window.PressKeyByUser('t');
    record_after = state.job.currentRecord;
    window.Command3.ClickByUser();
  });
  DispatchJob(shell);
  session->CheckAllAnswered();
  EXPECT_EQ(record_in_window, 1);
  // "Per ROSSI MARIA" is 15 characters long; the left chart keeps the fixture's name and the right
  // one was renamed.
  EXPECT_EQ(title.substr(0, 15), "Per ROSSI MARIA");
  EXPECT_EQ(record_after, 2) << "the window goes back to the pair's second record";
  EXPECT_TRUE(platform::FileExists(kUnshownListingName)) << "the recomputed chart's listing";
}

TEST_F(TransitProgramsTest, TheConditionSearchReadsTheChartJustComputed) {
  // Leftover text from before the job. The search must not use it, and the name and the period
  // checked below can come only from the new chart.
  testing::WriteBytes("grafo", "an earlier subject's chart\r\n");
  testing::WriteJobFile({testing::FixedChartRecord(ProgramCode(MenuProgram::ProgConditio))});
  std::vector<std::string> list;
  session->OnModal<Form15>("Form15", [&](Form15& window) {
    // Dates are typed as day, month and year with commas between them; the two together span the
    // whole of 2024.
    window.Text1.SetText("1,1,2024");
    window.Text2.SetText("31,12,2024");
    window.Combo1[0].SelectByUser(10);  // a stellium
    window.Combo1[2].SelectByUser(0);   // in the first house
    window.Command4.ClickByUser();
    list = window.List1.Items();
    window.Command2.ClickByUser();
  });
  DispatchJob(shell);
  session->CheckAllAnswered();
  ASSERT_GE(list.size(), 5u);
  EXPECT_EQ(list[0].substr(0, 25), "Conditio per ROSSI MARIA ");
  EXPECT_EQ(list[2], "CONDIZIONE RICERCATA : STELLIUM IN CASA PRIMA");
  EXPECT_TRUE(list[3].starts_with("Dal ")) << list[3];
  EXPECT_EQ(list.back(), "");
}

TEST_F(TransitProgramsTest, TheTwoChartWindowOpensTheSearchOfItsLeftChartAlone) {
  const int doubvis = ProgramCode(MenuProgram::ProgDoubvis);
  testing::WriteJobFile({testing::FixedChartRecord(doubvis), testing::FixedChartRecord(doubvis)});
  std::string grafo;
  session->OnModal<Form15>("Form15", [&](Form15& window) {
    // Read while the search window is open, so this is the file as the search finds it.
    grafo = testing::ReadBytes("grafo");
    window.Command2.ClickByUser();
  });
  session->OnModal<Form3>("Form3", [&](Form3& window) {
    EXPECT_TRUE(window.Command15[0].Enabled());
    window.PressKeyByUser('n');
    // After the search closes, the job is back at the pair's second record, although the search
    // was made on the first.
    EXPECT_EQ(state.job.currentRecord, 2);
    window.Command3.ClickByUser();
  });
  DispatchJob(shell);
  session->CheckAllAnswered();
  // A block has 22 lines: five for the date and time, then 17 longitudes and cusps. Both charts of
  // the pair would give 44.
  EXPECT_EQ(std::count(grafo.begin(), grafo.end(), '\n'), 22) << "one block: the pair's first chart";
}

}  // namespace
}  // namespace zephon
