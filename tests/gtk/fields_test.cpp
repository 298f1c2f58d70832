// Fields as a person sees them on the desktop backend: the completion
// page's script field with its two scroll bars, lines that scroll sideways
// instead of being cut, and no caret in a read-only field; a drop-down list
// as high as its template; read from the screen's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/os/temp_folder.h"
#include "tests/support/script_lines.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/res/dialogs/message_ids.h"
#include "x_session.h"

namespace qv::gtktest {
namespace {

namespace fs = std::filesystem;
namespace ids = wizard::ids;
using qv::test::click;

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
  }
  os::test::TempFolder folder_;
  const fs::path dir_{folder_.path()};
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
  session.keys("End", 0);
  const Box lineStarts{0, field.x + 2, field.y + 40, 20, field.height - 70};
  Picture scrolled = session.grab();
  for (int i = 0; i < 50 && darkPixels(scrolled, lineStarts) > 0; ++i) scrolled = session.grab();
  const Box text{0, field.x + 4, field.y + 4, field.width - 30, field.height - 30};
  EXPECT_NE(darkPixels(scrolled, text), darkPixels(shown, text));
  EXPECT_EQ(darkPixels(scrolled, lineStarts), 0);
  session.keys("Return");
  EXPECT_EQ(session.finish(), 0) << session.errors();
}

// The smallest rectangle around the pixels that differ between two grabs
// from row `fromY` down (above it a caret may blink).
std::optional<Box> changedPart(const Picture& before, const Picture& after, int fromY) {
  return boundingBox(after, fromY, [&](int x, int y) { return before.at(x, y) != after.at(x, y); });
}

// The expression builder's list of place-markers (a drop-down list of 120
// units with its list, about twenty entries) opens below the box as a list
// no higher than that, with a scroll bar, not as a menu over the screen;
// the keyboard chooses in it.
TEST_F(Fields, DropDownListOpensAsHighAsItsTemplate) {
  std::ofstream(dir_ / "Message.vbt") << "strText = \"<PARAM:Type=MessageText>\"\n";
  XSession session;
  ASSERT_TRUE(session.ready());
  session.start({"qvscriptwizard",
                 {(dir_ / "out.vbs").string()},
                 "dialog START-WIZARD\n" + click(ids::kNext) + "file Message.vbt\n" +
                     "dialog HEADER-INFO\n" + click(ids::kNext) + "dialog PARAM-MESSAGE\n" +
                     click(ids::message::kTextBuilder) +
                     "dialog MSG-BUILDER\nwait 8000\ndump\nwait 60000\n",
                 dir_.string(),
                 {"XDG_DATA_DIRS=" + dir_.string()}});
  const auto window = session.dialog("MSG-BUILDER");
  ASSERT_TRUE(window) << session.transcript();
  const DialogArea area(*window, 380, 260);
  ASSERT_TRUE(area.fits) << window->width << "x" << window->height;
  const Box combo = area.control(88, 190, 202, 12);
  const Box template_ = area.control(88, 190, 202, 120);
  const Picture closed = session.grab();
  session.click(combo.centreX(), combo.centreY() + 2, 0);
  // Open once something shows below the box, and settled once two grabs
  // agree.
  Picture open = session.grab();
  for (int i = 0; i < 50; ++i) {
    const Picture next = session.grab();
    const auto below = changedPart(closed, next, combo.y + combo.height + 4);
    if (below && next.rgb == open.rgb) break;
    open = next;
  }
  const auto list = changedPart(closed, open, combo.y - 4);
  ASSERT_TRUE(list);
  fs::create_directories(QV_BINARY_DIR "/screenshots");
  savePng(open,
          {0, window->x, window->y, window->width,
           std::max(window->height, list->y + list->height - window->y)},
          QV_BINARY_DIR "/screenshots/wizard-MSG-BUILDER-list.png");
  // Below the box, within the template's height (the box itself may change
  // as it opens), as wide as the box.
  EXPECT_GE(list->y, combo.y - 4);
  EXPECT_LE(list->y + list->height, template_.y + template_.height + 4);
  EXPECT_GT(list->height, 60);
  EXPECT_NEAR(list->x, combo.x, 8);
  // A scroll bar along its right edge: columns that are no text.
  int barColumns = 0;
  for (int x = list->x + list->width - 16; x < list->x + list->width; ++x) {
    barColumns += open.countNear(kWhite, x, list->y + 40, 1, list->height - 50, 8) == 0 ? 1 : 0;
  }
  EXPECT_GE(barColumns, 4);
  // The keyboard chooses in it: two entries down, and Enter takes it.
  session.keys("Down Down Return");
  ASSERT_TRUE(session.waitForTranscript({{"event", "dump"}})) << session.transcript();
  EXPECT_TRUE(test::hasControl(test::eventsNamed(session.transcript(), "dump"), {{"selected", 2}}))
      << session.transcript();
  session.keys("Escape");
}

}  // namespace
}  // namespace qv::gtktest
