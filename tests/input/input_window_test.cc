#include "input/input_window.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "input_window_fixture.h"
#include "window_fit.h"
#include "platform/headless.h"

namespace zephon {
namespace {

using platform::kKeyEnter;
using platform::kKeyEscape;
using testing::ReadBytes;
using testing::WriteBytes;

// A natal report: no period, "N" only in minutes/seconds.
constexpr MenuProgram kPersonality = MenuProgram::ProgChisei;

class Form4Test : public testing::InputWindowTest {
 protected:
  // The window for `program`, in a year that the five-year periods can count on.
  Form4& Open(MenuProgram program, ChartCounts counts) {
    return OpenInputWindow(program, counts, [](Form4& w) { w.currentYear = [] { return 2026; }; });
  }

  // Types into `box` and presses Enter there.
  void Enter(platform::TextBox& box, std::string_view text = {}) {
    if (!text.empty()) box.TypeByUser(text);
    box.FocusByUser();
    box.PressKeyByUser(kKeyEnter);
  }

  // Types a birth date and hour, then the minutes with Enter, which runs the date check
  // and the summer-time step.
  void EnterBirthMoment(Form4& f, std::string_view day, std::string_view month, std::string_view year,
                        std::string_view hour, std::string_view minutes) {
    f.Text2[0].TypeByUser(day);
    f.Text2[1].TypeByUser(month);
    f.Text2[2].TypeByUser(year);
    f.Text3[0].TypeByUser(hour);
    Enter(f.Text3[1], minutes);
  }

  const platform::Control* Focused() const { return window->ActiveControl(); }
};

TEST_F(Form4Test, LoadEmptiesTheJobFileAndAsksANatalChart) {
  WriteBytes("fileci", std::string(175, 'x'));
  state.job.currentRecord = 7;
  Form4& f = Open(kPersonality, {1, 0, 0});
  EXPECT_EQ(ReadBytes("fileci"), "");
  EXPECT_EQ(state.job.currentRecord, 1);
  EXPECT_EQ(state.job.chartOrdinal, 0);
  EXPECT_EQ(state.input.housesRequired, 0);
  EXPECT_EQ(f.Label11.Caption(), "OROSCOPO N. 1 (OROSCOPO NATALE)                    ");
  EXPECT_FALSE(f.Label9.Visible());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.Text8[i].Visible()) << i;
  EXPECT_FALSE(f.Combo1.Visible());
  EXPECT_FALSE(f.Text5.Visible());
  EXPECT_FALSE(f.Command3.Visible());
  for (auto* store : {&f.Command4, &f.Command5, &f.Command6}) EXPECT_FALSE(store->Enabled());
  EXPECT_EQ(f.Width(), 12000);
  EXPECT_EQ(f.Height(), 8600);
  EXPECT_EQ(f.Text1.Width(), 4371);
  EXPECT_EQ(f.Text1.FontSize(), 12);
  EXPECT_EQ(f.Label11.Left(), std::floor((f.Width() - f.Label11.Width()) / 2));
  EXPECT_EQ(Focused(), &f.Text1);
}

TEST_F(Form4Test, AFirstSolarReturnAsksItsYearAndPlaceAtOnce) {
  Form4& f = Open(MenuProgram::ProgMolriv, {0, 2, 0});
  EXPECT_EQ(state.input.housesRequired, 1);
  EXPECT_EQ(f.Label11.Caption(), "OROSCOPO N. 1 (RIVOLUZIONE SOLARE)    ");
  EXPECT_TRUE(f.Label9.Visible());
  EXPECT_EQ(f.Label9.Caption(), "ANNO DELLA RIVOLUZIONE SOLARE  (AAAA)");
  EXPECT_FALSE(f.Text8[0].Visible());
  EXPECT_FALSE(f.Text8[1].Visible());
  EXPECT_TRUE(f.Text8[2].Visible());
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &f.Label7, &f.Text5, &f.Command3, &f.Command6, &f.Text15, &f.Text16, &f.Text17})
    EXPECT_TRUE(c->Visible()) << c->Name();
  EXPECT_TRUE(f.Text1.Enabled());
  EXPECT_TRUE(f.Text9.Enabled());
}

TEST_F(Form4Test, TheTwoChartProgramShowsTwoNumbersOnItsReturns) {
  EXPECT_EQ(Open(MenuProgram::ProgDoubvis, {0, 1, 0}).Label11.Caption(), "OROSCOPO N. 1 2 (RIVOLUZIONE SOLARE)    ");
  EXPECT_EQ(Open(MenuProgram::ProgDoubvis, {0, 0, 1}).Label11.Caption(), "OROSCOPO N. 1 2 (RIVOLUZIONE LUNARE)    ");
  Form4& lunar = Open(MenuProgram::ProgMolriv, {0, 0, 1});
  EXPECT_EQ(lunar.Label9.Caption(), "RICERCA PERIODO DELLA RIVOLUZIONE LUNARE DAL (GG,MM,AAAA)");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(lunar.Text8[i].Visible()) << i;
  EXPECT_EQ(Open(MenuProgram::ProgDoubvis, {1, 0, 0}).Label11.Caption(),
            "OROSCOPO N. 1 (OROSCOPO NATALE)                    ");
}

TEST_F(Form4Test, PeriodPromptsOfTheForecastPrograms) {
  Form4& month = Open(MenuProgram::Prog30Giorni, {1, 0, 0});
  EXPECT_EQ(month.Label9.Caption(), "Per quale mese vuoi l'analisi (MM AAAA)");
  EXPECT_TRUE(month.Label9.Visible());
  EXPECT_FALSE(month.Text8[0].Visible());
  EXPECT_TRUE(month.Text8[1].Visible() && month.Text8[2].Visible());
  EXPECT_FALSE(month.Combo1.Visible());

  Form4& life = Open(MenuProgram::ProgVita, {1, 0, 0});
  EXPECT_TRUE(life.Combo1.Visible());
  EXPECT_FALSE(life.Combo1.Enabled());
  life.Text2[2].TypeByUser("1950");
  ASSERT_EQ(life.Combo1.ListCount(), 21);
  EXPECT_EQ(life.Combo1.Text(), "2025 - 2030");
  EXPECT_TRUE(life.Combo1.Enabled());
  life.Text2[2].SetText("");
  EXPECT_EQ(life.Combo1.ListCount(), 0);
  EXPECT_FALSE(life.Combo1.Enabled());
}

TEST_F(Form4Test, NatalChartEntryOrderAndStoreButtons) {
  Form4& f = Open(kPersonality, {1, 0, 0});
  f.FocusFirstEmptyField();
  EXPECT_EQ(Focused(), &f.Text1);
  Enter(f.Text1, " ");  // a blank counts as filled
  EXPECT_EQ(Focused(), &f.Command2);
  f.FocusFirstEmptyField();
  EXPECT_EQ(Focused(), &f.Text2[0]);
  Enter(f.Text2[0], "15");
  EXPECT_EQ(Focused(), &f.Text2[1]);
  Enter(f.Text2[1], "7");
  Enter(f.Text2[2], "1950");
  EXPECT_EQ(Focused(), &f.Text3[0]);
  Enter(f.Text3[0], "9");
  Enter(f.Text3[1], "30");
  EXPECT_EQ(Focused(), &f.Text3[2]);
  Enter(f.Text3[2]);
  EXPECT_EQ(Focused(), &f.Text4);
  Enter(f.Text4, "Torino");
  EXPECT_EQ(Focused(), &f.Command1);
  EXPECT_FALSE(f.Command5.Enabled());
  Enter(f.Text6, "-1");
  EXPECT_EQ(Focused(), &f.Text7);
  Enter(f.Text7, "-.31");
  EXPECT_EQ(Focused(), &f.Text9);
  EXPECT_FALSE(f.Command4.Enabled());
  Enter(f.Text9, "45.04");
  EXPECT_EQ(Focused(), &f.command7);  // nothing else is asked for this program
  EXPECT_TRUE(f.Command4.Enabled());  // without seconds
  EXPECT_TRUE(f.Command5.Enabled());
  EXPECT_FALSE(f.Command6.Enabled());
  f.Text3[1].SetText("");
  EXPECT_FALSE(f.Command4.Enabled());

  f.command7.SetEnabled(false);
  f.Text1.FocusByUser();
  f.FocusFirstEmptyField();  // the minutes are empty again
  EXPECT_EQ(Focused(), &f.Text3[1]);
  f.Text3[1].SetText("30");
  f.Text1.FocusByUser();
  f.FocusFirstEmptyField();  // nothing empty, CONTINUA off: the focus stays
  EXPECT_EQ(Focused(), &f.Text1);
}

TEST_F(Form4Test, TestButtonFillsASampleSubjectAndEnablesBothStores) {
  Form4& f = Open(kPersonality, {1, 0, 0});
  f.Text3[2].SetText("15");
  f.Command9.ClickByUser();
  EXPECT_FALSE(f.Text1.Text().empty());
  EXPECT_EQ(f.Text2[2].Text(), "1950");
  EXPECT_EQ(f.Text7.Text(), "-00.50");
  EXPECT_EQ(f.Text9.Text(), "41.55");
  EXPECT_EQ(f.Text3[2].Text(), "15");
  EXPECT_TRUE(f.Command4.Enabled());
  EXPECT_TRUE(f.Command5.Enabled());
}

TEST_F(Form4Test, SolarReturnOrderAndReturnPlaceStoreButton) {
  Form4& f = Open(MenuProgram::ProgMolriv, {0, 1, 0});
  f.Command9.ClickByUser();
  f.FocusFirstEmptyField();
  EXPECT_EQ(Focused(), &f.Text8[2]);
  Enter(f.Text8[2], "2026");
  EXPECT_EQ(Focused(), &f.Text5);
  Enter(f.Text5, "Milano");
  EXPECT_EQ(Focused(), &f.Command3);
  Enter(f.Text15, "-1");
  EXPECT_EQ(Focused(), &f.Text16);
  EXPECT_FALSE(f.Command6.Enabled());
  f.Text16.TypeByUser("9E11");  // 9 degrees 11 minutes east
  EXPECT_EQ(f.Text16.Text(), "-.3644");
  EXPECT_EQ(Focused(), &f.Text17);
  Enter(f.Text17, "45.28");
  EXPECT_EQ(Focused(), &f.command7);
  EXPECT_TRUE(f.Command6.Enabled());
}

TEST_F(Form4Test, LunarReturnChainsAndLockedBirthFields) {
  Form4& f = Open(MenuProgram::ProgMolriv, {0, 0, 1});
  Enter(f.Text8[0], "1");
  EXPECT_EQ(Focused(), &f.Text8[1]);
  Enter(f.Text8[1], "3");
  EXPECT_EQ(Focused(), &f.Text8[2]);
  f.Command3.SetEnabled(false);
  Enter(f.Text5, "Bari");
  EXPECT_EQ(Focused(), &f.Text15);

  f.LockBirthFields();
  f.ClearReturnPlaceFields();
  f.FocusFirstEmptyField();
  EXPECT_EQ(Focused(), &f.Text5);  // the empty birth boxes are skipped
  EXPECT_TRUE(f.Text3[2].Enabled());
  EXPECT_FALSE(f.Command2.Enabled());

  // Enter in the return longitude does nothing while the latitude is unavailable: no
  // message (an unexpected one would fail the test), no focus move.
  f.Text17.SetVisible(false);
  session->ExpectMessage("latitudine nella casellina delle Longitudini");
  f.Text16.SetText("41N");
  session->CheckAllAnswered();
  f.Text16.FocusByUser();
  f.Text16.PressKeyByUser(kKeyEnter);
  EXPECT_EQ(Focused(), &f.Text16);
}

// Fault guarded: a year of "99999999999" in a group forecast went on to a conversion
// that overflowed. Enter in the period box refuses a month or year the forecast cannot
// take, with the focus kept there; what it can take moves on. Other programs' periods
// are the acceptance's to judge.
// Fault guarded: the one-day forecast took month 15, and a lunar return month 13, when
// typed; the refusal came after the charts were computed and the job was gone. Every
// period box refuses at entry what its program cannot take, naming the range: a
// forecast's years are those of the daily ephemeris, a return's those of the births.
TEST_F(Form4Test, APeriodIsRefusedInItsBoxNamingTheRange) {
  testing::WriteEmptyEphemeris();
  const std::string forecast_years =
      "L'anno deve essere un numero intero compreso tra 1900 e 2050, gli anni delle effemeridi";
  const std::string return_years = "L'anno deve essere un numero intero compreso tra 1000 e 2049";
  const std::string months = "Il mese deve essere un numero intero compreso tra 1 e 12";
  const std::string days = "Il giorno deve essere un numero intero compreso tra 1 e 31";
  struct Case {
    MenuProgram program;
    ChartCounts counts;
    std::vector<const char*> before;  // typed first into the boxes before `box`
    int box;
    const char* typed;
    std::string refusal;  // "" when taken
  };
  const ChartCounts natal{4, 0, 0}, solar{0, 1, 0}, lunar{0, 0, 1};
  const MenuProgram video = MenuProgram::ProgVideo;
  const Case cases[] = {
      {MenuProgram::Prog730Giorni, natal, {}, 2, "99999999999", forecast_years},
      {MenuProgram::ProgScanner, natal, {}, 2, "99999999999", forecast_years},
      {MenuProgram::Prog30Giorni, natal, {}, 2, "1899", forecast_years},
      {MenuProgram::Prog30Giorni, natal, {}, 1, "13", months},
      {MenuProgram::Prog730Giorni, natal, {}, 1, "99999999999", months},
      {MenuProgram::Prog30Giorni, natal, {}, 2, "2050", ""},
      {MenuProgram::ProgAgenda, natal, {}, 2, "99999999999", forecast_years},
      {MenuProgram::Prog144, natal, {}, 1, "15", months},
      {MenuProgram::Prog144, natal, {}, 0, "32", days},
      {MenuProgram::Prog144, natal, {"30", "2"}, 2, "2024", ""},
      {MenuProgram::Prog144, natal, {}, 2, "2051", forecast_years},
      {video, lunar, {}, 1, "13", months},
      {video, lunar, {}, 0, "0", days},
      {video, lunar, {}, 2, "2050", return_years},
      {video, lunar, {}, 2, "1000", ""},
      {video, solar, {}, 2, "999", return_years},
      {video, solar, {}, 2, "2049", ""},
  };
  for (const Case& c : cases) {
    Form4& f = Open(c.program, c.counts);
    for (std::size_t i = 0; i < c.before.size(); ++i) f.Text8[static_cast<int>(i)].SetText(c.before[i]);
    if (!c.refusal.empty()) session->ExpectMessage(c.refusal);
    Enter(f.Text8[c.box], c.typed);
    session->CheckAllAnswered();
    if (!c.refusal.empty()) {
      EXPECT_EQ(Focused(), &f.Text8[c.box]) << c.typed;
    }
  }
}

TEST_F(Form4Test, CoordinateNotationsInTheBirthplaceBoxes) {
  Form4& f = Open(kPersonality, {1, 0, 0});
  f.Text7.TypeByUser("12e3");
  EXPECT_EQ(f.Text7.Text(), "12e3");  // one character after the letter: not yet
  f.Text7.TypeByUser("0");
  EXPECT_EQ(f.Text7.Text(), "-.5");
  EXPECT_EQ(Focused(), &f.Text1);  // the first empty box

  session->ExpectMessage("Si sta immettendo dei valori di longitudine nella casellina delle Latitudini");
  f.Text9.TypeByUser("4W");
  EXPECT_EQ(f.Text9.Text(), "4W");
  session->CheckAllAnswered();
  f.Text9.SetText("");
  f.Text9.TypeByUser("41n55");
  EXPECT_EQ(f.Text9.Text(), "41.55");

  session->ExpectMessage(std::string(kArcOutOfRange));
  f.Text7.SetText("99999G");
  EXPECT_EQ(f.Text7.Text(), "99999G");
  session->CheckAllAnswered();
}

TEST_F(Form4Test, UnknownBirthTimeOfANatalChart) {
  Form4& f = Open(kPersonality, {1, 0, 0});
  f.Text3[0].TypeByUser("N");  // the hour box does not count for this program
  EXPECT_EQ(f.Text3[0].Text(), "N");
  EXPECT_EQ(state.chart.timeUnknown, 0);
  f.Text3[1].TypeByUser("n");
  EXPECT_EQ(state.chart.timeUnknown, 1);
  EXPECT_EQ(f.Text3[0].Text(), "12");
  EXPECT_EQ(f.Text3[1].Text(), "00");
  EXPECT_EQ(f.Text3[2].Text(), "00");
  EXPECT_EQ(f.Text4.Text(), "Greenwich");
  EXPECT_EQ(f.Text6.Text(), "00.00");
  EXPECT_EQ(f.Text7.Text(), "00.00");
  EXPECT_EQ(f.Text9.Text(), "51.29");
  EXPECT_EQ(f.Label8.Caption(), "N");
  EXPECT_TRUE(f.Command5.Enabled());
  f.Text1.TypeByUser("Anna");
  f.Text2[0].TypeByUser("1");
  f.Text2[1].TypeByUser("1");
  f.Text2[2].TypeByUser("1950");
  EXPECT_FALSE(f.Command4.Enabled());  // the subject is not stored without a time

  f.Label8.ClickByUser();
  EXPECT_EQ(f.Label8.Caption(), "");
  EXPECT_EQ(state.chart.timeUnknown, 1);
}

TEST_F(Form4Test, UnknownBirthTimeIsRefusedForAReturn) {
  Form4& f = Open(MenuProgram::ProgVideo, {0, 1, 0});
  session->ExpectMessage("Non \xE8 possibile generare un grafico non domificato");
  f.Text3[0].TypeByUser("N");
  session->CheckAllAnswered();
  EXPECT_EQ(f.Text3[0].Text(), "N");
  EXPECT_EQ(f.Text4.Text(), "");
  EXPECT_EQ(state.chart.timeUnknown, 0);
}

TEST_F(Form4Test, LeavingTheMinutesTakesSummerTimeOffOnce) {
  Form4& f = Open(kPersonality, {1, 0, 0});
  EnterBirthMoment(f, "1", "8", "1980", "0", "30");
  EXPECT_EQ(f.Text2[0].Text(), "31");
  EXPECT_EQ(f.Text2[1].Text(), "07");
  EXPECT_EQ(f.Text3[0].Text(), "23");
  EXPECT_EQ(f.Text3[1].Text(), "30");
  EXPECT_EQ(f.Label8.Caption(), "S");
  Enter(f.Text3[1]);
  EXPECT_EQ(f.Text3[0].Text(), "23");  // never a second hour
}

// Fault guarded: a mark "S" the window had set stayed when the date was corrected to a
// winter day, and the January chart said "(ora corretta estiva)" with its hour as typed.
// A date or time changed under the window's own mark is checked again from what was
// typed; a mark set otherwise (a recalled subject) stays.
TEST_F(Form4Test, ACorrectedDateIsCheckedAgainForSummerTime) {
  struct Case {
    const char *day, *month, *year, *hour;  // the correction; nullptr: the box left as it is
    bool recalledMark;                      // the "S" came with a recalled subject
    std::string expected;                   // day month year hour minutes flag
  };
  const Case cases[] = {
      {"15", "1", "1988", "10", false, "15 01 1988 10 00 "},       // the hour typed again
      {"15", "1", "1988", nullptr, false, "15 01 1988 10 00 "},    // the hour the window wrote
      {"21", nullptr, nullptr, nullptr, false, "21 07 1985 09 00 S"},  // still summer: one hour, once
      {"15", "1", "1988", nullptr, true, "15 1 1988 09 00 S"},  // as typed: a mark stops the step
  };
  for (const Case& c : cases) {
    Form4& f = Open(kPersonality, {1, 0, 0});
    EnterBirthMoment(f, "20", "7", "1985", "10", "00");
    ASSERT_EQ(f.Text3[0].Text() + f.Label8.Caption(), "09S");
    if (c.recalledMark) f.SetTimeFlag("S");
    const std::pair<platform::TextBox*, const char*> corrections[] = {
        {&f.Text2[0], c.day}, {&f.Text2[1], c.month}, {&f.Text2[2], c.year}, {&f.Text3[0], c.hour}};
    for (const auto& [box, text] : corrections) {
      if (!text) continue;
      box->FocusByUser();
      box->EditedByUser(text, static_cast<int>(std::string_view(text).size()));
    }
    Enter(f.Text3[1]);
    EXPECT_EQ(f.Text2[0].Text() + " " + f.Text2[1].Text() + " " + f.Text2[2].Text() + " " + f.Text3[0].Text() +
                  " " + f.Text3[1].Text() + " " + f.Label8.Caption(),
              c.expected);
  }
}

// Fault guarded: 20/7/1985 0:30 showed "19/07/1985 23:30 S"; the hour typed again as
// 22 gave "20/07/1985 21:30 S", a day away from the date on the screen.
TEST_F(Form4Test, AnHourCorrectedAfterARollOverMidnightKeepsTheDayOnTheScreen) {
  Form4& f = Open(kPersonality, {1, 0, 0});
  EnterBirthMoment(f, "20", "7", "1985", "0", "30");
  const auto shown = [&] {
    return f.Text2[0].Text() + "/" + f.Text2[1].Text() + "/" + f.Text2[2].Text() + " " + f.Text3[0].Text() + ":" +
           f.Text3[1].Text() + " " + f.Label8.Caption();
  };
  ASSERT_EQ(shown(), "19/07/1985 23:30 S");
  f.Text3[0].FocusByUser();
  f.Text3[0].EditedByUser("22", 2);
  Enter(f.Text3[1]);
  EXPECT_EQ(shown(), "19/07/1985 21:30 S");
}

TEST_F(Form4Test, AnImpossibleDateSendsTheFocusBackToItsField) {
  Form4& f = Open(kPersonality, {1, 0, 0});
  f.Text2[0].TypeByUser("31");
  f.Text2[1].TypeByUser("4");
  f.Text2[2].TypeByUser("1980");
  f.Text3[0].TypeByUser("10");
  session->ExpectMessage("Non posso calcolare per questa data");
  Enter(f.Text3[1], "15");
  session->CheckAllAnswered();
  EXPECT_EQ(Focused(), &f.Text2[0]);
  EXPECT_EQ(f.Text2[0].Text(), "31");
}

TEST_F(Form4Test, EscapeAsksBeforeEndingAndEsciEndsAtOnce) {
  Form4& f = Open(kPersonality, {1, 0, 0});
  session->ExpectMessage("Sei sicuro di volere uscire", platform::MessageAnswer::Cancel);
  f.PressKeyByUser(kKeyEscape);
  session->CheckAllAnswered();
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_THROW(f.Command8.ClickByUser(), platform::ProgramEnded);
}

// Fault guarded: the name's label touched its box, and the status line ran past the
// window's right edge. Every control fits inside the window, with room between the
// name's label and its box, at every screen size.
TEST_F(Form4Test, EveryControlFitsInsideTheWindow) {
  for (const auto& [width, height] : {std::pair{9600.0, 7200.0}, std::pair{12000.0, 9000.0},
                                      std::pair{15360.0, 11520.0}, std::pair{28800.0, 16200.0}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    session->SetScreenSize(width, height);
    Form4& w = Open(MenuProgram::ProgMolriv, {1, 1, 0});
    EXPECT_EQ(testing::ControlsOutsideWindow(w), std::vector<std::string>{});
    EXPECT_GE(w.Text1.Left() - (w.Label1.Left() + w.Label1.Width()), 100);
    window.reset();
    state.files.CloseAll();
  }
}

TEST_F(Form4Test, ButtonsOfOtherPartsGoThroughTheirHooks) {
  Form4& f = Open(kPersonality, {1, 0, 0});
  int accepted = 0;
  f.hooks.acceptChart = [&] { ++accepted; };
  f.command7.ClickByUser();
  EXPECT_EQ(accepted, 1);
  f.Command2.ClickByUser();  // no hook set: nothing happens
}

// A job file that cannot be emptied once let the entry go on with nowhere to queue the
// charts: the operator is told and CONTINUA stays off.
TEST_F(Form4Test, AJobFileThatCannotBeEmptiedStopsTheEntry) {
  std::filesystem::create_directory("fileci");
  session->ExpectMessage("fileci");
  Form4& f = Open(kPersonality, {1, 0, 0});
  session->CheckAllAnswered();
  EXPECT_FALSE(f.command7.Enabled());
  EXPECT_NE(f.Label14.Caption().find("fileci"), std::string::npos);
}

}  // namespace
}  // namespace zephon
