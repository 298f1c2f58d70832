// The programs under a real window manager (openbox in the virtual X
// server): where dialogs are placed, their title bars and buttons, the
// window menu and the minimise button of the console browser, and message
// boxes over the window they belong to.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "tests/os/temp_folder.h"
#include "tests/support/script_lines.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard_tours.h"
#include "x_session.h"

namespace qv::gtktest {
namespace {

namespace fs = std::filesystem;
namespace ids = wizard::ids;
using qv::test::click;

bool haveWindowManager() {
  return haveXTools() && std::system("command -v openbox >/dev/null") == 0;
}

void expectCentred(const Box& window) {
  EXPECT_NEAR(window.centreX(), XSession::kScreenWidth / 2, 2);
  EXPECT_NEAR(window.centreY(), XSession::kScreenHeight / 2, 30);
}

TEST(WindowManager, BrowserCentredWithMoveMinimiseAndCloseInItsWindowMenu) {
  if (!haveWindowManager()) GTEST_SKIP() << "openbox, Xvfb, xdotool or ImageMagick is missing";
  ConsoleDemo console;
  ASSERT_GT(console.port(), 0);
  XSession session(true);
  ASSERT_TRUE(session.ready());
  session.start({"qvbrowser",
                 {"127.0.0.1," + std::to_string(console.port()) + ",RecConsoleStatus.qvp"},
                 "dialog 102\nwait 8000\nkey escape\n",
                 "",
                 {}});
  const auto window = session.dialog("102");
  ASSERT_TRUE(window);
  expectCentred(*window);
  // The title bar ends with a minimise button before Close: its glyph, dark
  // on the bar's light grey.
  const Picture titled = session.grab();
  const Rgb bar = titled.at(window->x + window->width - 70, window->y + 8);
  EXPECT_GT(titled.countOtherThan(bar, window->x + window->width - 80, window->y + 12, 25, 28), 8);
  // The window menu, from its button at the left of the title bar.
  session.click(window->x + 24, window->y + 26, 1500);
  const Picture screen = session.grab();
  fs::create_directories(QV_BINARY_DIR "/screenshots");
  savePng(screen, {0, window->x, window->y, 360, 200},
          QV_BINARY_DIR "/screenshots/browser-window-menu.png");
  // One separator, between the window system's items and the program's:
  // rows of the menu that are one light grey across.
  int separators = 0;
  for (int y = window->y + 40; y < window->y + 150; ++y) {
    const Rgb line = screen.at(window->x + 60, y);
    const bool grey = line.r == line.g && line.g == line.b && line.r >= 190 && line.r < 250;
    if (grey && screen.countOtherThan(line, window->x + 40, y, 160, 1) == 0) ++separators;
  }
  EXPECT_EQ(separators, 1);
  // Its Minimize item takes the window off the screen.
  session.keys("n", 1000);
  EXPECT_FALSE(session.window("Quorvel Console Browser [127.0.0.1]", 500));
  EXPECT_EQ(session.finish(), 0) << session.errors();
}

// Pixels of a strong colour (an icon's, not the greys and black of a
// dialog's face and text).
int colourful(const Picture& screen, const Box& part) {
  int n = 0;
  for (int y = part.y; y < part.y + part.height; ++y) {
    for (int x = part.x; x < part.x + part.width; ++x) {
      const Rgb p = screen.at(x, y);
      n += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80 ? 1 : 0;
    }
  }
  return n;
}

// Pixels of the part that stand out from their row's first pixel: the
// glyphs of buttons and titles on a title bar's (vertical) gradient.
int markedPixels(const Picture& screen, const Box& part) {
  int n = 0;
  for (int y = part.y; y < part.y + part.height; ++y) {
    const Rgb first = screen.at(part.x, y);
    for (int x = part.x; x < part.x + part.width; ++x) {
      const Rgb p = screen.at(x, y);
      n +=
          std::max({std::abs(p.r - first.r), std::abs(p.g - first.g), std::abs(p.b - first.b)}) > 40
              ? 1
              : 0;
    }
  }
  return n;
}

// openbox's title bar above a window is no higher than this.
constexpr int kFrameTitleHeight = 30;

// The smallest rectangle that holds every pixel that is not black.
std::optional<Box> drawnPart(const Picture& screen) {
  return boundingBox(screen, 0, [&](int x, int y) { return !screen.at(x, y).isBlack(); });
}

// Run without a script and without connection details, the browser warns
// in a message box that waits for the user: centred, with the warning icon
// at the left of its text, and answered with Enter.
TEST(WindowManager, MessageBoxShowsItsIconAndTakesEnter) {
  if (!haveWindowManager()) GTEST_SKIP() << "openbox, Xvfb, xdotool or ImageMagick is missing";
  XSession session(true);
  ASSERT_TRUE(session.ready());
  session.start({"qvbrowser", {}, "", "", {"QV_UI_SCRIPT="}});
  // Its title is the program's name.
  ASSERT_TRUE(session.window("qvbrowser"));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // The box, in the window manager's frame, is all there is on the screen.
  const Picture screen = session.grab();
  const auto box = drawnPart(screen);
  ASSERT_TRUE(box);
  expectCentred(*box);
  fs::create_directories(QV_BINARY_DIR "/screenshots");
  savePng(screen, *box, QV_BINARY_DIR "/screenshots/browser-message-box.png");
  // Below the frame's title bar: the icon at the left, none beside the text.
  const int top = box->y + kFrameTitleHeight;
  const int high = box->height - kFrameTitleHeight;
  EXPECT_GT(colourful(screen, {0, box->x, top, box->width / 4, high}), 200);
  EXPECT_EQ(colourful(screen, {0, box->x + box->width / 2, top, box->width / 2, high}), 0);
  // Its title bar ends with Close alone: no minimise or maximise before it.
  const int right = box->x + box->width;
  EXPECT_GT(markedPixels(screen, {0, right - 44, box->y + 8, 36, 20}), 8);
  EXPECT_EQ(markedPixels(screen, {0, right - 120, box->y + 8, 75, 20}), 0);
  // Enter answers OK; a second box follows for the missing details, then
  // the browser, which Escape closes.
  session.keys("Return", 1000);
  session.keys("Return", 1500);
  session.keys("Escape");
  EXPECT_EQ(session.finish(10000), 0) << session.errors();
}

// The light grey of a title bar (the theme's header bar), not a banner.
constexpr Rgb kTitleBarGrey{0xe1, 0xde, 0xdb};

// A dialog's own title bar, at the top of its window: light grey, its
// caption in the middle, and no buttons at either end.
void expectTitleBarWithoutButtons(const Picture& screen, const Box& window,
                                  const std::string& name) {
  SCOPED_TRACE(name);
  const Box bar{0, window.x, window.y, window.width, 30};
  EXPECT_GT(screen.countNear(kTitleBarGrey, bar.x, bar.y, bar.width, bar.height, 24),
            bar.width * bar.height / 2);
  EXPECT_GT(markedPixels(screen, {0, window.centreX() - 120, bar.y + 6, 240, 20}), 40);
  // Inside the frame's border.
  EXPECT_EQ(markedPixels(screen, {0, bar.x + 8, bar.y + 8, 60, 20}), 0);
  EXPECT_EQ(markedPixels(screen, {0, bar.x + bar.width - 68, bar.y + 8, 60, 20}), 0);
}

// The wizard's pages have no system menu: under the window manager each is
// centred, shows its caption, and has no close, minimise or maximise
// button and no window menu's button.
TEST(WindowManager, WizardPagesCentredWithCaptionNoButtonsAndNoWindowMenu) {
  if (!haveWindowManager()) GTEST_SKIP() << "openbox, Xvfb, xdotool or ImageMagick is missing";
  const os::test::TempFolder folder;
  const fs::path dir = folder.path();
  std::ofstream(dir / "One.vbt") << "strA = \"<PARAM:Type=Text;Question=First value>\"\n";
  XSession session(true);
  ASSERT_TRUE(session.ready());
  const std::vector<std::string> pages = {"START-WIZARD", "HEADER-INFO", "PARAM-TEXT", "READY",
                                          "COMPLETE"};
  std::string script = "dialog START-WIZARD\nwait 3000\n" + click(ids::kNext) + "file One.vbt\n";
  script += "dialog HEADER-INFO\nwait 3000\n" + click(ids::kNext);
  script += "dialog PARAM-TEXT\nwait 3000\n" + qv::test::set(ids::kTextAnswer, "typed") +
            click(ids::kNext);
  script += "dialog READY\nwait 3000\n" + click(ids::kNext);
  script += "dialog COMPLETE\nwait 3000\n" + click(ids::complete::kFinish);
  session.start({"qvscriptwizard",
                 {(dir / "out.vbs").string()},
                 script,
                 dir.string(),
                 {"XDG_DATA_DIRS=" + dir.string()}});
  for (const std::string& page : pages) {
    const auto window = session.dialog(page);
    ASSERT_TRUE(window) << page << "\n" << session.transcript();
    const Picture screen = session.grab();
    expectCentred(*window);
    expectTitleBarWithoutButtons(screen, *window, page);
    if (page == "START-WIZARD") {
      fs::create_directories(QV_BINARY_DIR "/screenshots");
      savePng(screen, *window, QV_BINARY_DIR "/screenshots/wizard-under-openbox.png");
      // No window menu: a right click on the title bar opens none. (Alt+Space
      // is openbox's own key for its menu of the window, which the program
      // does not see.)
      session.x("xdotool mousemove " + std::to_string(window->centreX() + 200) + " " +
                std::to_string(window->y + 15) + " click 3");
      std::this_thread::sleep_for(std::chrono::milliseconds(600));
      const Picture after = session.grab();
      int changed = 0;
      for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) changed += after.at(x, y) == screen.at(x, y) ? 0 : 1;
      }
      EXPECT_LT(changed, 200);
    }
  }
  EXPECT_EQ(session.finish(), 0) << session.transcript() << session.errors();
}

// A tour's script for a look at each dialog: every dialog line is followed
// by a pause, and the lines that mark pictures are dropped.
std::string withPauses(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("screenshot ", 0) == 0) continue;
    out << line << '\n';
    if (line.rfind("dialog ", 0) == 0) out << "wait 2500\n";
  }
  return out.str();
}

// Every dialog of the wizard, as its runs reach them, under the window
// manager: centred, its caption shown, no buttons in its title bar.
TEST(WindowManager, EveryWizardDialogCentredWithCaptionAndNoButtons) {
  if (!haveWindowManager()) GTEST_SKIP() << "openbox, Xvfb, xdotool or ImageMagick is missing";
  const os::test::TempFolder folder;
  const TourFolder tours(folder.path());
  ASSERT_TRUE(tours.ready());
  std::set<std::string> seen;
  for (const WizardTour& tour : wizardTours()) {
    SCOPED_TRACE(tour.what);
    XSession session(true);
    ASSERT_TRUE(session.ready());
    session.start(tours.run(tour, withPauses(tour.script)));
    std::istringstream lines(tour.script);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("dialog ", 0) != 0) continue;
      const std::string name = line.substr(7);
      const auto window = session.dialog(name);
      ASSERT_TRUE(window) << name << "\n" << session.transcript() << session.errors();
      const Picture screen = session.grab();
      {
        SCOPED_TRACE(name);
        expectCentred(*window);
      }
      expectTitleBarWithoutButtons(screen, *window, name);
      seen.insert(name);
    }
    EXPECT_EQ(session.finish(60000), tour.exitCode) << session.transcript() << session.errors();
  }
  for (const char* dialog : kWizardDialogs) EXPECT_TRUE(seen.contains(dialog)) << dialog;
}

// A message box sits over the window that owns it, wherever that window
// was moved; a yes/no question has no button in its title bar.
TEST(WindowManager, QuestionSitsOverItsOwnerWithoutTitleBarButtons) {
  if (!haveWindowManager()) GTEST_SKIP() << "openbox, Xvfb, xdotool or ImageMagick is missing";
  XSession session(true);
  ASSERT_TRUE(session.ready());
  session.start({"qvscriptwizard", {}, "", "", {"QV_UI_SCRIPT="}});
  const auto welcome = session.window("Welcome to the Quorvel Scripting Wizard");
  ASSERT_TRUE(welcome);
  // Moved to the top left once it has been placed (the placing may come
  // after the first map).
  std::optional<Box> moved = welcome;
  for (int attempt = 0; attempt < 25 && moved && moved->x >= 200; ++attempt) {
    session.x("xdotool windowmove " + std::to_string(moved->id) + " 40 60");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    moved = session.window("Welcome to the Quorvel Scripting Wizard");
  }
  ASSERT_TRUE(moved);
  ASSERT_LT(moved->x, 200);
  // Escape is Cancel: the question whether to leave.
  session.keys("Escape", 200);
  // Where the box settles (it is placed after its first map).
  std::optional<Box> box = session.window("Quorvel Scripting Wizard");
  ASSERT_TRUE(box);
  for (int i = 0; i < 30 && std::abs(box->centreX() - moved->centreX()) > 4; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    box = session.window("Quorvel Scripting Wizard");
    ASSERT_TRUE(box);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_NEAR(box->centreX(), moved->centreX(), 4);
  EXPECT_NEAR(box->centreY(), moved->centreY(), 30);
  // A yes/no question has no close button either: nothing at the ends of
  // its title bar, its caption in the middle.
  const Picture screen = session.grab();
  fs::create_directories(QV_BINARY_DIR "/screenshots");
  savePng(screen, {0, 0, 0, moved->x + moved->width + 40, moved->y + moved->height + 40},
          QV_BINARY_DIR "/screenshots/wizard-question-over-its-page.png");
  EXPECT_EQ(markedPixels(screen, {0, box->x + box->width - 98, box->y + 8, 90, 20}), 0);
  EXPECT_EQ(markedPixels(screen, {0, box->x + 8, box->y + 8, 90, 20}), 0);
  EXPECT_GT(markedPixels(screen, {0, box->centreX() - 100, box->y + 6, 200, 20}), 40);
  session.keys("Return");
  EXPECT_EQ(session.finish(10000), 0) << session.errors();
}

// Under the window manager a `screenshot` right after a `dialog` line saves
// the dialog as drawn, not a black picture.
TEST(WindowManager, ScreenshotRightAfterTheDialogLineShowsIt) {
  if (!haveWindowManager()) GTEST_SKIP() << "openbox, Xvfb, xdotool or ImageMagick is missing";
  const os::test::TempFolder folder;
  const fs::path dir = folder.path();
  const std::string picture = (dir / "welcome.png").string();
  XSession session(true);
  ASSERT_TRUE(session.ready());
  session.start({"qvscriptwizard",
                 {},
                 "dialog START-WIZARD\nscreenshot " + picture + "\nkey escape\nanswer yes\n",
                 dir.string(),
                 {"XDG_DATA_DIRS=" + dir.string()}});
  EXPECT_EQ(session.finish(), 0) << session.transcript() << session.errors();
  // The picture's pixels that are not black: nearly all of them.
  const std::string pixels = session.x("convert " + picture + " -depth 8 rgb:-");
  ASSERT_GT(pixels.size(), 3000u) << session.transcript();
  std::size_t black = 0;
  for (std::size_t i = 0; i + 2 < pixels.size(); i += 3) {
    black += pixels[i] == 0 && pixels[i + 1] == 0 && pixels[i + 2] == 0 ? 1 : 0;
  }
  EXPECT_LT(black, pixels.size() / 3 / 10);
}

}  // namespace
}  // namespace qv::gtktest
