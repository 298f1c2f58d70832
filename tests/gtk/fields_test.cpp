// Fields as a person sees them on the desktop backend: the completion
// page's script field with its two scroll bars, lines that scroll sideways
// instead of being cut, and no caret in a read-only field; read from the
// screen's pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "x_session.h"

namespace qv::gtktest {
namespace {

namespace fs = std::filesystem;

constexpr Rgb kWhite{255, 255, 255};

// Rows (or columns) of the box that are almost entirely not the field's
// white: the trough of a scroll bar, never a line of text.
int solidRows(const Picture& screen, const Box& box) {
  int rows = 0;
  for (int y = box.y; y < box.y + box.height; ++y) {
    rows += screen.countNear(kWhite, box.x, y, box.width, 1, 8) < box.width / 10 ? 1 : 0;
  }
  return rows;
}

int solidColumns(const Picture& screen, const Box& box) {
  int columns = 0;
  for (int x = box.x; x < box.x + box.width; ++x) {
    columns += screen.countNear(kWhite, x, box.y, 1, box.height, 8) < box.height / 10 ? 1 : 0;
  }
  return columns;
}

// Dark pixels, as the caret's line and the text's glyphs are.
int darkPixels(const Picture& screen, const Box& box) {
  return screen.countNear(Rgb{0, 0, 0}, box.x, box.y, box.width, box.height, 90);
}

class Fields : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveXTools()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick is not installed";
    char pattern[] = "/tmp/qv-gtkfields-XXXXXX";
    dir_ = ::mkdtemp(pattern);
  }
  void TearDown() override {
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }
  fs::path dir_;
};

// An existing target opens on the completion page (Enter on FILE_EXISTS
// edits it). Its first line starts with blanks, where a caret at the start
// would be the only dark pixel; its second line is longer than the field.
TEST_F(Fields, ScriptFieldShowsBothScrollBarsScrollsSidewaysAndHasNoCaret) {
  std::string script = "        ' starts after blanks\n' " + std::string(150, 'M') + " END\n";
  for (int i = 0; i < 40; ++i) script += "x = " + std::to_string(i) + "\n";
  std::ofstream(dir_ / "Shown.vbs") << script;
  XSession session;
  ASSERT_TRUE(session.ready());
  session.start({"qvscriptwizard",
                 {(dir_ / "Shown.vbs").string()},
                 "dialog FILE_EXISTS\nkey enter\ndialog COMPLETE\nwait 60000\n",
                 dir_.string(),
                 {"XDG_DATA_DIRS=" + dir_.string()}});
  const auto window = session.dialog("COMPLETE");
  ASSERT_TRUE(window) << session.transcript();
  // The banner (358 units) is wider than the page's 354.
  const DialogArea area(*window, 358, 334);
  ASSERT_TRUE(area.fits) << window->width << "x" << window->height;
  const Box field = area.control(7, 85, 340, 218);
  const Picture shown = session.grab();
  fs::create_directories(QV_BINARY_DIR "/screenshots");
  savePng(shown, *window, QV_BINARY_DIR "/screenshots/wizard-COMPLETE-scroll-bars.png");

  // A horizontal bar along the bottom, a vertical one along the right.
  EXPECT_GE(solidRows(shown, {0, field.x + 4, field.y + field.height - 20, field.width - 30, 18}),
            6);
  EXPECT_GE(
      solidColumns(shown, {0, field.x + field.width - 20, field.y + 4, 18, field.height - 30}), 6);

  // No caret at the start of the first line, whenever the screen is read
  // (a caret blinks, but is on for most of each second).
  const Box lineStart{0, field.x + 2, field.y + 2, 12, 16};
  for (int grab = 0; grab < 4; ++grab) {
    EXPECT_EQ(darkPixels(session.grab(), lineStart), 0) << "grab " << grab;
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
  }

  // The long line is not wrapped: End scrolls the field sideways to its
  // end, and the short lines below it leave the left.
  session.keys("End", 600);
  const Picture scrolled = session.grab();
  const Box text{0, field.x + 4, field.y + 4, field.width - 30, field.height - 30};
  EXPECT_NE(darkPixels(scrolled, text), darkPixels(shown, text));
  EXPECT_EQ(darkPixels(scrolled, {0, field.x + 2, field.y + 40, 20, field.height - 70}), 0);
  session.keys("Return");
  EXPECT_EQ(session.finish(), 0) << session.errors();
}

}  // namespace
}  // namespace qv::gtktest
