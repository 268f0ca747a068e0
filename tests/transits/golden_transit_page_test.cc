// The first page of the fixed chart's transits in 2024 over the synthetic ephemeris,
// in the year view and zoomed to February, on the window and on paper, compared with
// the listings in golden/. Each run also leaves <name>.svg (and .png) in the build
// folder; the PDF of the printed pages comes from transits_pdf_tests. After an
// intended change, regenerate the listings with ZEPHON_UPDATE_GOLDEN=1 and look at the
// pictures before committing them.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "golden_drawing.h"
#include "platform/printer.h"
#include "transit_fixture.h"
#include "transits/transit_page_drawing.h"
#include "transits/transit_window.h"

namespace zephon {
namespace {

using platform::Primitive;
using platform::PrimitiveKind;

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The row captions, then the drawing with each row's run of grid points as one line.
std::string WindowListing(const Form11& window) {
  std::ostringstream out;
  window.Label5.ForEach([&](const platform::Label& label) {
    if (label.Visible()) out << "label " << Fixed(label.Left()) << ' ' << Fixed(label.Top()) << " \"" << label.Caption() << "\"\n";
  });
  out << "title \"" << window.Label2.Caption() << "\"\n";
  platform::Recording rest;
  const auto& primitives = window.Drawing().primitives;
  for (std::size_t i = 0; i < primitives.size(); ++i) {
    const Primitive& p = primitives[i];
    if (p.kind != PrimitiveKind::Point) {
      rest.primitives.push_back(p);
      continue;
    }
    std::size_t last = i;
    while (last + 1 < primitives.size() && primitives[last + 1].kind == PrimitiveKind::Point &&
           primitives[last + 1].user_y1 == p.user_y1)
      ++last;
    out << testing::DrawingListing(rest) << "points " << Fixed(p.user_x1) << ".." << Fixed(primitives[last].user_x1)
        << ' ' << Fixed(p.user_y1) << " (" << last - i + 1 << ")\n";
    rest.primitives.clear();
    i = last;
  }
  out << testing::DrawingListing(rest);
  return out.str();
}

class GoldenTransitPageTest : public testing::TransitTest {
 protected:
  // The first page of 2024, zoomed to `month` when given; `check` sees the window.
  void ShowFirstPage(const std::string& month, const std::function<void(Form11&)>& check) {
    session->ExpectInput("CHE ANNO VUOI ANALIZZARE", "2024");
    if (!month.empty()) session->ExpectInput("CHE MESE VUOI INGRANDIRE", month);
    session->OnModal<Form11>("Form11", [&](Form11& window) {
      if (!month.empty()) window.Command1.ClickByUser();
      check(window);
      window.Command3.ClickByUser();
      window.Command5.ClickByUser();
    });
    ShowTransitWindow(state);
    session->CheckAllAnswered();
  }
  void Compare(const std::string& name, Form11& window) {
    testing::WriteDrawingArtefacts(ZEPHON_TRANSIT_ARTEFACT_DIR, name, window.Drawing(), window.AreaWidthTwips(),
                                   window.AreaHeightTwips());
    testing::CompareWithGolden(ZEPHON_TRANSIT_GOLDEN_DIR, name, WindowListing(window));
  }
  void ComparePrinted(const std::string& name) {
    ASSERT_EQ(session->PrintedDocuments().size(), 1u);
    const platform::Recording& page = session->PrintedDocuments()[0].pages.at(0);
    const platform::Printer& printer = platform::CurrentPrinter();
    // The page is landscape; the printer has turned back to portrait since.
    testing::WriteDrawingArtefacts(ZEPHON_TRANSIT_ARTEFACT_DIR, name, page, printer.AreaHeightTwips(),
                                   printer.AreaWidthTwips());
    testing::CompareWithGolden(ZEPHON_TRANSIT_GOLDEN_DIR, name, testing::DrawingListing(page));
    for (const Primitive& p : page.primitives) {
      EXPECT_GE(p.x1_tw, 0);
      EXPECT_LE(std::max(p.x1_tw, p.x2_tw), printer.AreaHeightTwips()) << p.text;
      EXPECT_LE(std::max(p.y1_tw, p.y2_tw), printer.AreaWidthTwips()) << p.text;
    }
  }
};

TEST_F(GoldenTransitPageTest, YearView) {
  ShowFirstPage("", [&](Form11& window) {
    Compare("window_year_2024", window);
    // Every tick, the day after the year's too, lies inside the window's drawing area.
    for (const Primitive& p : window.Drawing().primitives) {
      if (p.colour == kDirectTickColour || p.colour == kRetrogradeTickColour) {
        EXPECT_LE(p.x1_tw, window.AreaWidthTwips());
      }
    }
  });
  ComparePrinted("paper_year_2024");
}

TEST_F(GoldenTransitPageTest, FebruaryOf2024) {
  ShowFirstPage("febbraio", [&](Form11& window) { Compare("window_february_2024", window); });
  ComparePrinted("paper_february_2024");
}

TEST(TransitAxis, DaysOfTheYearAndOfAMonth) {
  const double width = 15360;  // a screen 1024 pixels wide
  EXPECT_EQ(TransitAxisX(width, 0, 366), 4000);
  EXPECT_EQ(TransitAxisX(width, 366, 366), width - 500);
  EXPECT_EQ(TransitAxisX(width, 29, 29), width - 500);
}

}  // namespace
}  // namespace zephon
