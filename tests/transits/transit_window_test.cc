/*
 * Checks the transit graph window from its opening question to its last page. Run registers an
 * operator for Form11, calls ShowTransitWindow and lets the operator press keys and click while
 * the window is on show; the tests read captions, drawings and state.transitGraph. The questions
 * asked on the way are answered by the session, so a test scripts them before it calls Run. The
 * graph advances 18 rows a page and transitRow holds the last row reached, which shows whether
 * zooming, printing or cancelling lost the place. The ReadTransitAnswers tests call the answer
 * readers directly, without a window.
 */
#include "transits/transit_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/file_channels.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "transit_fixture.h"

namespace zephon {
namespace {

using platform::MessageAnswer;

constexpr char kYear[] = "CHE ANNO VUOI ANALIZZARE";
constexpr char kMonth[] = "CHE MESE VUOI INGRANDIRE";
constexpr char kYearRefusal[] = "POSSO ANALIZZARE SOLO ANNI TRA IL 1900 E IL 2050";
constexpr char kMonthRefusal[] = "POSSO ANALIZZARE SOLO MESI TRA GENNAIO E DICEMBRE";

class Form11Test : public testing::TransitTest {
 protected:
  // Opens the window; `operate` acts as the operator while it is shown. Returns whether
  // the window was shown at all.
  bool Run(std::function<void(Form11&)> operate) {
    bool shown = false;
    // The handler holds references to `shown` and `operate`, which end with this call, so it must
    // not fire after Run returns. Each Run registers its own.
    session->OnModal<Form11>("Form11", [&](Form11& window) {
      shown = true;
      operate(window);
    });
    ShowTransitWindow(state);
    session->CheckAllAnswered();
    return shown;
  }
  // The visible row captions of the page on show.
  static std::vector<std::string> Captions(const Form11& window) {
    std::vector<std::string> captions;
    // Hidden labels are left out, so an index into the result equals the Label5 index only while
    // no hidden label comes before a visible one.
    window.Label5.ForEach([&](const platform::Label& label) {
      if (label.Visible()) captions.push_back(label.Caption());
    });
    return captions;
  }
  static void Press(Form11& window, char key) { window.PressKeyByUser(key); }
};

TEST_F(Form11Test, TheYearIsAskedUntilItLiesBetween1900And2050) {
  struct Case {
    std::vector<std::string> answers;  // the refused ones first
    int year;
  };
  // Both ends of the range are accepted. Reading skips blanks between digits ("20 24" gives 2024),
  // stops at the first letter ("2009 transiti" gives 2009) and drops a fraction. An answer of
  // three blanks is refused with the message, unlike an empty one, which closes the window.
  const Case cases[] = {
      {{"1900"}, 1900},
      {{"2050"}, 2050},
      {{"1899", "2051", "   ", "2009 transiti"}, 2009},
      {{"20 24"}, 2024},
      {{"2009.7"}, 2009},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      session->ExpectInput(kYear, c.answers[i]);
      // The last answer is the accepted one, so a refusal is scripted after the others only: for
      // "1899", "2051", "   " and "2009 transiti" that makes four questions and three messages.
      if (i + 1 < c.answers.size()) session->ExpectMessage(kYearRefusal);
    }
    EXPECT_TRUE(Run([&](Form11& window) {
      EXPECT_EQ(state.transitGraph.workYear, c.year);
      EXPECT_EQ(window.Label2.Caption(),
                "Per ROSSI MARIA Nato a MILANO il  9 / 5 / 1985 per l'anno " + std::to_string(c.year));
      window.Command5.ClickByUser();
    }));
  }
}

// Guards the faults of an answer too large for a whole number ("99999999999") being
// taken as some other year, and of a fraction reaching the page.
TEST(ReadTransitAnswers, RangeIsCheckedBeforeTheNumberBecomesWhole) {
  EXPECT_EQ(ReadTransitYear("99999999999"), std::nullopt);
  EXPECT_EQ(ReadTransitYear("1e300"), std::nullopt);
  // Cutting the fraction first would give 2050, which is in range; the number as typed is above
  // 2050 and is refused. 12.5 as a month goes the same way, while 1999.9 is in range and is then
  // cut to 1999.
  EXPECT_EQ(ReadTransitYear("2050.5"), std::nullopt);
  EXPECT_EQ(ReadTransitYear("1999.9"), 1999);
  EXPECT_EQ(ReadTransitMonth("99999999999"), std::nullopt);
  EXPECT_EQ(ReadTransitMonth("12.5"), std::nullopt);
  EXPECT_EQ(ReadTransitMonth("3.9"), 3);
}

// Guards the fault of the answer "O" giving October: the last month whose name holds
// the answer wins, and NOVEMBRE comes after OTTOBRE.
TEST(ReadTransitAnswers, MonthsByNumberOrByAPartOfTheirName) {
  // "MA" is in MARZO and MAGGIO, so the later one, 5, wins; "E" goes through to DICEMBRE, 12. Case
  // and outer blanks don't matter, and no match gives no month.
  const std::pair<std::string, std::optional<int>> cases[] = {
      {"3", 3},          {"marzo", 3},   {" MARZO ", 3},  {"MA", 5},         {"O", 11},
      {"E", 12},         {"gen", 1},     {"12", 12},      {"0", std::nullopt}, {"13", std::nullopt},
      {"XYZ", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [answer, month] : cases) EXPECT_EQ(ReadTransitMonth(answer), month) << answer;
}

// Guards the fault of a cancelled year ending the whole program: the window closes and
// the job goes on.
TEST_F(Form11Test, AnEmptyYearClosesTheWindowWithoutEndingTheProgram) {
  session->ExpectInput(kYear, "");
  // Run returns false because the operator's handler was not reached: the window is not shown
  // without a year.
  EXPECT_FALSE(Run([](Form11&) {}));
}

TEST_F(Form11Test, FirstPageAndEachContinueUntilTheGraphIsFinished) {
  session->ExpectInput(kYear, "2024");
  // The first page is on show before any key is pressed, so the count starts at 1.
  int pages = 1;
  Run([&](Form11& window) {
    EXPECT_EQ(window.Caption(), "TRANSITI");
    std::vector<std::string> captions = Captions(window);
    // An assertion that stops the handler here, because captions[17] is read below.
    ASSERT_EQ(captions.size(), 18u);
    EXPECT_EQ(captions[0], "SOLE      Congiunto a    SOLE");
    EXPECT_EQ(captions[17], "SOLE      in Asp.-- a    ASCENDEN.");
    EXPECT_LT(window.Label5[0].Top(), window.Label5[17].Top());
    // The lowest row has to end above the buttons, or they would cover it.
    EXPECT_LT(window.Label5[17].Top() + window.Label5[17].Height(), window.Command1.Top());
    // The limit of 30 ends the loop should the window fail to close after its last page.
    while (window.IsLoaded() && pages < 30) {
      Press(window, 'c');
      if (window.IsLoaded()) ++pages;
    }
  });
  // Seventeen presses bring a new page and the eighteenth closes the window: 18 pages of 18 rows
  // are the 324 rows of the graph.
  EXPECT_EQ(pages, 18);
  EXPECT_EQ(state.transitGraph.transitRow, 324);
}

TEST_F(Form11Test, ZoomRedrawsThePageForOneMonthAndContinueGoesOnInTheYearView) {
  session->ExpectInput(kYear, "2024");
  session->ExpectInput(kMonth, "13");
  session->ExpectMessage(kMonthRefusal);
  // "MA" gives 5, so the caption below names maggio and not marzo.
  session->ExpectInput(kMonth, "MA");
  Run([&](Form11& window) {
    Press(window, 'n');
    EXPECT_EQ(window.Label2.Caption(), "Per ROSSI MARIA Nato a MILANO il  9 / 5 / 1985 per maggio 2024");
    EXPECT_EQ(Captions(window).front(), "SOLE      Congiunto a    SOLE");
    // The zoom request is already cleared once the page is drawn; lastPageZoom keeps the month
    // of... the fact that the page on show is a zoomed one.
    EXPECT_EQ(state.transitGraph.zoomView, 0);
    EXPECT_EQ(state.transitGraph.lastPageZoom, 1);
    Press(window, 'c');
    // Row 19, the first of the second page: the zoom redrew rows 1 to 18 without using up a page.
    EXPECT_EQ(Captions(window).front(), "SOLE      Congiunto a    MEDIOC.");
    EXPECT_EQ(window.Label2.Caption(), "Per ROSSI MARIA Nato a MILANO il  9 / 5 / 1985 per l'anno 2024");
    window.Command5.ClickByUser();
  });
}

TEST_F(Form11Test, AnEmptyMonthLeavesThePageAsItWas) {
  session->ExpectInput(kYear, "2024");
  session->ExpectInput(kMonth, "  ");
  Run([&](Form11& window) {
    // A redraw would add to or replace the primitives, so an equal count stands for an untouched
    // page.
    const std::size_t drawn = window.Drawing().primitives.size();
    window.Command1.ClickByUser();
    EXPECT_EQ(window.Drawing().primitives.size(), drawn);
    EXPECT_EQ(state.transitGraph.transitRow, 18);
    window.Command5.ClickByUser();
  });
}

TEST_F(Form11Test, PrintingLeavesThePlaceInTheGraph) {
  session->ExpectInput(kYear, "2024");
  session->ExpectInput(kMonth, "marzo");
  Run([&](Form11& window) {
    Press(window, 'c');
    window.Command1.ClickByUser();
    const std::size_t drawn = window.Drawing().primitives.size();
    // The page on show is now the March zoom of rows 19 to 36, and that view has to be printed,
    // not the year view.
    Press(window, 'r');
    EXPECT_EQ(window.Drawing().primitives.size(), drawn) << "the window's drawing is not touched";
    EXPECT_EQ(state.transitGraph.transitRow, 36);
    EXPECT_TRUE(state.files.IsOpen(kReportChannel)) << "the printout leaves the report file open";
    Press(window, 'c');
    // Row 37 comes next. Had printing moved transitRow, this page would begin with another row.
    EXPECT_EQ(Captions(window).front(), "MERCURIO  Congiunto a    SOLE");
    window.Command5.ClickByUser();
  });
  const auto& printed = session->PrintedDocuments();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].orientation, platform::Orientation::Landscape);
  ASSERT_EQ(printed[0].pages.size(), 1u);
  bool march = false;
  for (const auto& p : printed[0].pages[0].primitives)
    march = march || p.text == "Per ROSSI MARIA Nato a MILANO il  9 / 5 / 1985 per marzo 2024";
  EXPECT_TRUE(march) << "the page on show was the March view of rows 19 to 36";
  // The document was landscape; the printer has to be back in portrait afterwards, so that the
  // setting does not carry over to a later printout.
  EXPECT_EQ(platform::CurrentPrinter().GetOrientation(), platform::Orientation::Portrait);
}

TEST_F(Form11Test, NoPrinterIsToldAndThePlaceStays) {
  session->SetPrinters({});
  session->ExpectInput(kYear, "2024");
  session->ExpectMessage(std::string(platform::kNoPrinterMessage));
  Run([&](Form11& window) {
    Press(window, 'r');
    // Still the end of the first page, as if the key had not been pressed.
    EXPECT_EQ(state.transitGraph.transitRow, 18);
    window.Command5.ClickByUser();
  });
}

TEST_F(Form11Test, PrecedenteDeletesGrafoAndClosesEscapeAsksFirst) {
  testing::WriteBytes("grafo", "1\r\n");
  session->ExpectInput(kYear, "2024");
  // Cancel answers the question that Escape brings up, so the window is still loaded when "p" is
  // pressed.
  session->ExpectMessage("Sei sicuro di volere uscire", MessageAnswer::Cancel);
  Run([&](Form11& window) {
    window.PressKeyByUser(platform::kKeyEscape);
    EXPECT_TRUE(window.IsLoaded());
    Press(window, 'p');
    EXPECT_FALSE(window.IsLoaded());
  });
  EXPECT_FALSE(platform::FileExists("grafo"));
  // Leaving early sets the row to 324, the same value as a graph paged through to its end.
  EXPECT_EQ(state.transitGraph.transitRow, 324);
}

TEST_F(Form11Test, EsciEndsTheProgram) {
  session->ExpectInput(kYear, "2024");
  // The end of the program arrives as an exception that passes through Run, so the check at the
  // end of Run is skipped here.
  EXPECT_THROW(Run([&](Form11& window) { Press(window, 'e'); }), platform::ProgramEnded);
}

// Guards the fault of the graph changing the chart: the node was overwritten by
// Neptune in the chart every other reader shares.
TEST_F(Form11Test, TheChartStaysAsTheEngineLeftIt) {
  // A full copy taken before the window opens, to compare with the shared chart afterwards.
  const ChartState before = state.chart;
  session->ExpectInput(kYear, "2024");
  Run([&](Form11& window) {
    // Neptune's longitude belongs in slot 11 of the graph's own natalPoints; the chart's points
    // must not receive it.
    EXPECT_EQ(state.transitGraph.natalPoints[11], before.Longitude(AspectPoint::Neptune));
    window.Command5.ClickByUser();
  });
  EXPECT_EQ(state.chart.chartPoints, before.chartPoints);
}

}  // namespace
}  // namespace zephon
