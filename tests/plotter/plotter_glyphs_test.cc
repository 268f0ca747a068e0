/*
 * Checks how glyph records become pen strokes, and what is reported when a record is damaged. Each
 * test writes a small glyph file, plots from it through the shared file channels and compares the
 * exact plotter text or error message. Sign glyphs are read one after another by a reader that
 * keeps its place; a body glyph is looked up by its code.
 */
#include "plotter/plotter_glyphs.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "plot_fixture.h"

namespace zephon {
namespace {

class PlotterGlyphsTest : public testing::PlotterTest {};

// Offsets are expected at twenty times their size, rounded down: 0.52 gives 10 but -0.52 gives
// -11. The second stroke has no absolute move, so it depends on where the first left the pen.
TEST_F(PlotterGlyphsTest, ASignOfTwoStrokesGoesOnFromWhereTheFirstEnded) {
  testing::WriteBytes("dati4.sys",
                      "\"PESCI\",2,9\r\n0.52,-0.52\r\n1,0\r\n \"PESCI\" , 1 , 0 \r\n0.05,2.25\r\n\"X\",1,0,3,3\r\n");
  SignGlyphReader signs(state.files);
  HpglText out;
  signs.PlotSignGlyph(out);
  EXPECT_EQ(out.Text(),
            "PU;\r\nPU;PR 10 ,-11 ;\r\nPD;PR 20 , 0 ;\r\n"
            "PU;\r\nPU;PR 1 , 45 ;\r\n");
  HpglText next;
  signs.PlotSignGlyph(next);
  EXPECT_EQ(next.Text(), "PU;\r\nPU;PR 60 , 60 ;\r\n");
}

// Both strokes repeat the move to 0 , 5000. The last "LU" record, with 9,9, must not be drawn
// because the 0 before it ended the glyph.
TEST_F(PlotterGlyphsTest, ABodyGlyphSkipsOtherCodesAndStartsEveryStrokeAtTheAnchor) {
  testing::WriteBytes(
      "dati3.sys",
      "\"ME\",1,0,5,5\r\n\"LU\",2,9,0.9,1.8,0,-1\r\n\"SO\",2,0,7,7,7,7\r\n\"LU\",1,0,-0.9,0\r\n\"LU\",1,0,9,9\r\n");
  const PenTable pens = MakePenTable(1);
  HpglText out;
  PlotPlanetGlyph(out, state.files, pens, "LU", 0, {2183, 1575, 90});
  EXPECT_EQ(out.Text(),
            "SC-10915 , 10915 ,-7875 , 7875 ;SP2\r\n"
            "PU\r\nPU;PA 0 , 5000 ;PU;PR 50 , 100 \r\nPD;PR 0 ,-56 \r\n"
            "PU\r\nPU;PA 0 , 5000 ;PU;PR-50 , 0 \r\n");
}

// The stroke number in a message counts every record read, skipped ones too: the bad "SO" after
// "ME" is stroke 2. An offset of exactly 100 still passes, so the last case complains of 1e300.
TEST_F(PlotterGlyphsTest, EndsOfFilesAndDamagedRecords) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "Nel file \"dati3.sys\" manca il simbolo \"SO\""},
      {"\"SO\",2,9,1,1,2,2\r\n", "Il file \"dati3.sys\" finisce prima del previsto"},
      {"\"SO\",2,0,1,1,2\r\n", "Il file \"dati3.sys\" finisce prima del previsto"},
      {"\"SO\",1.5,0,1,1\r\n", "Nel file \"dati3.sys\" il tratto 1 ha un numero di punti non valido (\"1.5\")"},
      {"\"ME\",1,0,1,1\r\n\"SO\",1,0,1,1e999\r\n",
       "Nel file \"dati3.sys\" il tratto 2 ha un numero illeggibile (\"1e999\")"},
      {"\"SO\",1,0,1,1 x\r\n", "Nel file \"dati3.sys\" il tratto 1 ha un numero illeggibile (\"1 x\")"},
      // An offset far outside any glyph went into the plot as it stood, beyond what a
      // plotter takes: "PR 52786 ", or for 1e300 a number in exponent form.
      {"\"SO\",2,0,1,1,-950.15,0\r\n",
       "Nel file \"dati3.sys\" il tratto 1 ha uno spostamento troppo grande (\"-950.15\", al massimo 100)"},
      {"\"SO\",1,0,100,1e300\r\n",
       "Nel file \"dati3.sys\" il tratto 1 ha uno spostamento troppo grande (\"1e300\", al massimo 100)"},
  };
  const PenTable pens = MakePenTable(1);
  for (const auto& c : cases) {
    testing::WriteBytes("dati3.sys", c.text);
    HpglText out;
    try {
      PlotPlanetGlyph(out, state.files, pens, "SO", 0, {2183, 1575, 90});
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const GlyphFileError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.text;
    }
  }
}

}  // namespace
}  // namespace zephon
