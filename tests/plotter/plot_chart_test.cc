/*
 * Runs a chart from a job record to its HP-GL file and checks names, text, bytes and what is left
 * on disk. WriteChartPlot builds the plot in memory from the shared state and a record;
 * PlotChartHpgl picks the record by the job's dispatch index, writes the file under a name made
 * from the subject, and reports a failure as a message. The fixture prepares glyph files and a
 * chart first, since both routes draw from them.
 */
#include "plotter/plot_chart.h"

#include <filesystem>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/file_rewrite.h"
#include "platform/files.h"
#include "plot_fixture.h"

namespace zephon {
namespace {

using testing::MakePlotRecord;
using testing::PlotRecord;

// A subject's name and those plotted before it in the same job. The earlier ones are given as
// names and turned into stems by the test.
struct FileNameCase {
  const char* what;
  std::string name;
  std::vector<std::string> earlierNames;
  std::string expected;
};

// Faults guarded: "/", "\" and "." reached the file name ("Rossi G." gave
// "Rossi G..plt", which the file layer refused, and "../" left the program folder);
// a natal chart and its return under one name overwrote each other, also when the
// names differed only in case.
TEST(PlotFileNameTest, NamesFromTheSubject) {
  // The stem is the first eight characters, padded with blanks, with "_" for each character not
  // allowed; a name that is empty or starts with a blank gives "output", unpadded. The suffix is
  // one more than the number of equal earlier stems, ignoring case: "Rossi" after "Rossi",
  // "Bianchi" and "ROSSI" is _3.
  const FileNameCase cases[] = {
      {"four letters", "Alba", {}, "Alba    .plt"},
      {"eight letters", "Verdiana", {}, "Verdiana.plt"},
      {"eleven characters", "Maria Rossi", {}, "Maria Ro.plt"},
      {"trailing blanks", "Rossi                  ", {}, "Rossi   .plt"},
      {"blank-led", " Rossi", {}, "output.plt"},
      {"empty", "", {}, "output.plt"},
      {"a dot", "Rossi G.", {}, "Rossi G_.plt"},
      {"a path", "../etc/passwd", {}, "___etc_p.plt"},
      {"a backslash", "a\\b", {}, "a_b     .plt"},
      {"control characters", "\x03Ro\tssi", {}, "_Ro_ssi .plt"},
      {"a natal chart and its return", "Rossi", {"Rossi"}, "Rossi   _2.plt"},
      {"a third chart", "Rossi", {"Rossi", "Bianchi", "ROSSI"}, "Rossi   _3.plt"},
      {"a case-only difference", "rossi", {"ROSSI"}, "rossi   _2.plt"},
      {"two without a name", "", {" x"}, "output_2.plt"},
      {"same first eight", "Maria Rosa", {"Maria Rossi"}, "Maria Ro_2.plt"},
  };
  for (const FileNameCase& c : cases) {
    std::vector<std::string> earlier;
    for (const std::string& name : c.earlierNames) earlier.push_back(PlotFileStem(name));
    EXPECT_EQ(PlotFileName(PlotFileStem(c.name), earlier), c.expected) << c.what;
  }
}

TEST(PlotTimeTextTest, MinutesInTwoDigitsAndAWholeHourBare) {
  // Minutes are rounded without a carry into the hour, so 59.6 prints as 60. With zero minutes the
  // point and digits disappear, and the leading blank is part of the text.
  const struct {
    double hour, minutes;
    const char* expected;
  } cases[] = {{14, 30, " 14.30"}, {9, 5, " 9.05"},      {0, 30, " 0.30"},    {0, 5, " 0.05"},
               {14, 0, " 14"},     {14, 59.6, " 14.60"}, {23, 59.4, " 23.59"}};
  for (const auto& c : cases) EXPECT_EQ(PlotTimeText(c.hour, c.minutes), c.expected) << c.hour << " " << c.minutes;
}

// Gives each test fresh glyph files and a loaded chart, with two ways to plot: WrittenLines for
// the text alone, PlotJob for whole runs that write files.
class PlotChartTest : public testing::PlotterTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because the next lines use the state and the folder it provides.
    PlotterTest::SetUp();
    testing::WriteSyntheticGlyphFiles();
    testing::LoadPlotChart(state.chart);
  }

  // The plot of `fields` written in memory, as lines.
  std::vector<std::string> WrittenLines(const PlotRecord& fields) {
    // Plotting changes the chart, for example by setting timeUnknown, so it is loaded again before
    // each plot.
    testing::LoadPlotChart(state.chart);
    HpglText plot;
    WriteChartPlot(state, MakePlotRecord(fields), plot);
    return testing::PlotLines(plot.Text());
  }

  // Runs program 3 over "fileci" as the dispatcher does: the chart, then the plot.
  void PlotJob(int records, const std::function<void(int)>& before_plot = {}) {
    for (int n = 1; n <= records; ++n) {
      testing::LoadPlotChart(state.chart);
      state.job.dispatchIndex = n;
      state.job.currentRecord = n;
      // Runs once the job points at record n but before it is plotted, so a test can damage or
      // restore input for one chart only.
      if (before_plot) before_plot(n);
      PlotChartHpgl(state);
      // A run leaves the report channel closed; it is opened again here so that the next record
      // starts as it would in a real job.
      state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    }
  }
};

TEST_F(PlotChartTest, HeaderTitlesAndTimes) {
  // The last two record fields choose the title: both empty is a natal chart, a year alone a solar
  // return (RS), month and year a lunar return (RL). The date and time in a return's title come
  // from returnMoment, given as hour, minute, day, month, year, so {3, 7, 5, 3, 2024} prints 5 / 3
  // / 2024 and 3.07.
  const struct {
    const char* what;
    PlotRecord fields;
    ReturnMoment moment;
    std::string title;
  } cases[] = {
      {"natal", {"Rossi"}, {}, "Rossi"},
      {"name with leading blanks kept", {"  Rossi"}, {}, "  Rossi"},
      {"solar return",
       {"Rossi", ' ', "Roma", "", "2024"},
       {3, 7, 5, 3, 2024},
       "RS per Rossi calcolata per il  5 / 3 / 2024  localita' Roma GMT 3.07"},
      {"lunar return",
       {"Rossi", ' ', "Roma", "5", "2024"},
       {12, 45, 5, 3, 2024},
       "RL per Rossi calcolata per il  5 / 3 / 2024  localita' Roma GMT 12.45"},
  };
  for (const auto& c : cases) {
    testing::LoadPlotChart(state.chart);
    state.chart.returnMoment = c.moment;
    HpglText plot;
    WriteChartPlot(state, MakePlotRecord(c.fields), plot);
    const std::vector<std::string> lines = testing::PlotLines(plot.Text());
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[2], "SC-15,15,-15,15;PU;PA-15,13;LB" + c.title + "\x03;PU;PA-15,-13") << c.what;
    EXPECT_EQ(lines[3], "LBMilano, 5/ 3/ 1960\x03") << c.what;
    EXPECT_EQ(lines[5], "LBalle ore 14.30\x03") << c.what;
    EXPECT_EQ(lines[6], "SC-5044,5044,-3654,3654") << c.what;
  }
}

TEST_F(PlotChartTest, SummerTimeLineForAnyCaseOfS) {
  const std::vector<std::string> lines = WrittenLines({"Rossi", 's'});
  // The line is inserted at index 6, where a plot without summer time already has its main scaling
  // command.
  EXPECT_EQ(lines[6], "SC-15,15,-15,15;PU;PA-10,-14;LB(ora corretta estiva)\x03");
  EXPECT_EQ(lines.back(), "PU;");
}

TEST_F(PlotChartTest, UnknownTimeLeavesOutTheAxisAndTheHouses) {
  const std::vector<std::string> lines = WrittenLines({"Rossi", 'N'});
  EXPECT_EQ(state.chart.timeUnknown, 1);
  int in_lines = 0;
  for (const std::string& line : lines) {
    in_lines += line.find("IN;") != std::string::npos;
    EXPECT_EQ(line.find("LBAS"), std::string::npos);
    EXPECT_EQ(line.find("LBM\x03"), std::string::npos);
  }
  // The plot must initialise the plotter once; a second "IN;" would reset it part way through.
  EXPECT_EQ(in_lines, 1);
}

TEST_F(PlotChartTest, GoldenPlots) {
  const struct {
    const char* golden;
    int colourCharts;
    PlotRecord fields;
  } cases[] = {
      {"natal_four_pens_summer_time", 1, {"Rossi", 'S'}},
      {"natal_one_pen_unknown_time", 0, {"Bianchi", 'N'}},
      {"lunar_return", 1, {"Verdi", ' ', "Roma", "5", "2024"}},
  };
  for (const auto& c : cases) {
    state.preferences.colourCharts = c.colourCharts;
    testing::WritePlotJob({MakePlotRecord(c.fields)});
    PlotJob(1);
    // No earlier stems are passed since each job has a single record, so the name has no suffix.
    const std::string file_name = PlotFileName(PlotFileStem(c.fields.name), {});
    ASSERT_TRUE(platform::FileExists(file_name)) << c.golden;
    testing::ComparePlotWithGolden(c.golden, testing::ReadBytes(file_name));
  }
  // Monochrome: every pen is pen 1.
  const std::string mono = testing::ReadBytes("Bianchi .plt");
  for (const char* pen : {"SP2", "SP3", "SP4"}) EXPECT_EQ(mono.find(pen), std::string::npos) << pen;
}

TEST_F(PlotChartTest, ARunEndsWithEveryFileClosed) {
  testing::WritePlotJob({MakePlotRecord({"Rossi"})});
  state.job.dispatchIndex = 1;
  PlotChartHpgl(state);
  EXPECT_FALSE(state.files.IsOpen(kReportChannel));
  EXPECT_TRUE(session->ShownMessages().empty());
}

// Fault guarded: a natal chart and its return of one subject in one job wrote one file,
// the return overwriting the chart.
TEST_F(PlotChartTest, OneFilePerChartOfTheJobAndEarlierJobsReplaced) {
  // A file left by an earlier job is replaced and does not count as a duplicate: only charts of
  // the current job lead to a suffix. The second chart therefore becomes _2 because of the first
  // record, keeping its own capitals.
  testing::WriteBytes("Rossi   .plt", "vecchio");
  testing::WritePlotJob(
      {MakePlotRecord({"Rossi"}), MakePlotRecord({"ROSSI", ' ', "Roma", "", "2024"}), MakePlotRecord({"Rossi G."})});
  PlotJob(3);
  EXPECT_EQ(testing::ReadBytes("Rossi   .plt").substr(0, 8), "IN;SP2;\r");
  EXPECT_NE(testing::ReadBytes("ROSSI   _2.plt").find("LBRS per ROSSI"), std::string::npos);
  EXPECT_TRUE(platform::FileExists("Rossi G_.plt"));
  EXPECT_TRUE(session->ShownMessages().empty());
}

// One way of spoiling the input, and the start of the message it must lead to; the loop adds the
// ending that names the subject.
struct BrokenInput {
  const char* what;
  std::function<void()> damage;
  std::string message;
};

// Faults guarded: a missing or damaged glyph file, or a plot file that cannot be
// written, stopped the program or left half a plot; now the operator is told, no file
// is left for that chart and the next chart is plotted.
TEST_F(PlotChartTest, BrokenInputsAreToldAndTheNextChartIsPlotted) {
  const std::string bodies = testing::SyntheticBodyGlyphs();
  const std::string signs = testing::SyntheticSignGlyphs();
  // Where a file is cut decides the message. Dropping the last point line leaves a record
  // unfinished, so the file ends too early, while cutting the body file just before "NO" leaves
  // whole records and only the symbol is missed. The numbers in the messages count strokes from 1,
  // and a stroke may have 1 to 50 points.
  const BrokenInput cases[] = {
      {"no sign file", [] { platform::DeleteFile("dati4.sys"); }, "Manca il file \"dati4.sys\""},
      {"no body file", [] { platform::DeleteFile("dati3.sys"); }, "Manca il file \"dati3.sys\""},
      {"eleven signs", [&] { testing::WriteBytes("dati4.sys", signs.substr(0, signs.rfind("\"S12\""))); },
       "Il file \"dati4.sys\" finisce prima del previsto"},
      {"a record cut short", [&] { testing::WriteBytes("dati3.sys", bodies.substr(0, bodies.rfind("\r\n0.5") + 2)); },
       "Il file \"dati3.sys\" finisce prima del previsto"},
      {"a missing code", [&] { testing::WriteBytes("dati3.sys", bodies.substr(0, bodies.find("\"NO\""))); },
       "Nel file \"dati3.sys\" manca il simbolo \"NO\""},
      {"51 points",
       [] {
         std::string text = "\"SO\",51,0\r\n";
         for (int i = 0; i < 51; ++i) text += "0,0\r\n";
         testing::WriteBytes("dati3.sys", text);
       },
       "Nel file \"dati3.sys\" il tratto 1 ha 51 punti (al massimo 50)"},
      {"an unreadable number", [] { testing::WriteBytes("dati4.sys", "\"A\",1,0\r\n0,0\r\n\"B\",1,0\r\nx,0\r\n"); },
       "Nel file \"dati4.sys\" il tratto 2 ha un numero illeggibile (\"x\")"},
      {"a count of no points", [] { testing::WriteBytes("dati4.sys", "\"A\",0,0\r\n"); },
       "Nel file \"dati4.sys\" il tratto 1 ha un numero di punti non valido (\"0\")"},
      {"an unwritable plot file",
       [] {
         // A folder with something in it, under the plot's own name, cannot be replaced by a file.
         std::filesystem::create_directory("Rossi   .plt");
         testing::WriteBytes("Rossi   .plt/dentro", "x");
       },
       "Impossibile scrivere il file \"Rossi   .plt\""},
  };
  for (const BrokenInput& c : cases) {
    testing::WriteSyntheticGlyphFiles();
    testing::WritePlotJob({MakePlotRecord({"Rossi"}), MakePlotRecord({"Bianchi"})});
    // The message is announced before the job runs, and CheckAllAnswered afterwards confirms that
    // it was shown. \xE8 is the single-byte accented e of the program's texts.
    session->ExpectMessage(c.message + ": il grafico per plotter di Rossi non \xE8 stato scritto.");
    PlotJob(2, [&](int record) {
      // The damage applies to the first record only. With the glyph files written anew before the
      // second, its plot shows that the failure left nothing behind in the state.
      if (record == 1) c.damage();
      if (record == 2) testing::WriteSyntheticGlyphFiles();
    });
    session->CheckAllAnswered();
    // Asks for a regular file rather than mere existence, because in the last case a folder of
    // that name is still there.
    EXPECT_FALSE(std::filesystem::is_regular_file("Rossi   .plt")) << c.what;
    EXPECT_TRUE(platform::FileExists("Bianchi .plt")) << c.what;
    EXPECT_FALSE(platform::FileExists(RewriteTemporaryName("Rossi   .plt"))) << c.what;
    // Clears both names, folder included, so that the next case cannot pass or fail on leftovers.
    std::filesystem::remove_all("Rossi   .plt");
    platform::DeleteFile("Bianchi .plt");
  }
}

TEST_F(PlotChartTest, AMissingRecordIsTold) {
  testing::WritePlotJob({MakePlotRecord({"Rossi"})});
  // The job holds one record and the second is asked for. The message can only give the number, as
  // there is no subject to name, and the run must still close its channel and leave no plot.
  state.job.dispatchIndex = 2;
  session->ExpectMessage("Manca il tema 2 nel file \"fileci\": il grafico per plotter non \xE8 stato scritto.");
  PlotChartHpgl(state);
  session->CheckAllAnswered();
  EXPECT_FALSE(state.files.IsOpen(kReportChannel));
  for (const auto& entry : std::filesystem::directory_iterator("."))
    EXPECT_NE(entry.path().extension(), ".plt") << entry.path();
}

}  // namespace
}  // namespace zephon
