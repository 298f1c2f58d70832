// The open-file dialog as a person uses it: the wizard's template chooser,
// run without a script so that the real chooser shows, answered with real
// key presses and clicks. It opens in the installed templates' folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/os/temp_folder.h"
#include "x_session.h"

namespace qv::gtktest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWelcome = "Welcome to the Quorvel Scripting Wizard";
constexpr const char* kChooser = "Please select the template file you wish to use";
constexpr const char* kTemplateInformation = "Script Information";

// The theme's blue: the selection in the chooser's file list, and the
// default button.
constexpr Rgb kSelectedBlue{0x35, 0x84, 0xe4};

// The middle of the rows of `window` that are mostly the selection's blue.
std::optional<Box> selectedRow(const Picture& screen, const Box& window) {
  int top = -1, bottom = -1;
  for (int y = window.y; y < window.y + window.height; ++y) {
    if (screen.countNear(kSelectedBlue, window.x, y, window.width, 1, 30) > window.width / 3) {
      if (top < 0) top = y;
      bottom = y;
    }
  }
  if (top < 0) return std::nullopt;
  return Box{0, window.x + window.width / 2, top, 1, bottom - top + 1};
}

// Waits until no window shows `title`; false after the timeout.
bool closes(const XSession& session, const std::string& title, int timeoutMs = 15000) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (session.window(title, 0)) {
    if (std::chrono::steady_clock::now() >= giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

class OpenDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveXTools()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick is not installed";
  }
  // The wizard without a script, its chooser open; false when it did not
  // open.
  std::optional<Box> openChooser(XSession& session) {
    session.start({"qvscriptwizard",
                   {(dir_ / "out.vbs").string()},
                   "",
                   dir_.string(),
                   {"QV_UI_SCRIPT=", "XDG_DATA_DIRS=" + dir_.string()}});
    const auto welcome = session.window(kWelcome);
    if (!welcome) return std::nullopt;
    // The page takes keys once it is drawn: its default button, Next, shows
    // in the theme's blue.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (session.grab().countNear(kSelectedBlue, welcome->x, welcome->y, welcome->width,
                                    welcome->height) < 200 &&
           std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    session.keys("Return", 200);  // Next chooses a template
    return session.window(kChooser, 30000);
  }
  // Selects a file of the list, once the list is there (the chooser reads
  // the folder in the background); the screen with the selection, or an
  // empty picture when none showed.
  Picture selectFile(XSession& session, const Box& chooser) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      session.keys("Down", 300);
      Picture screen = session.grab();
      if (selectedRow(screen, chooser)) return screen;
    }
    return {};
  }
  os::test::TempFolder folder_;
  const fs::path dir_{folder_.path()};
};

// A file selected in the list is opened with Enter, a double-click or the
// Open button (Alt+O): the wizard goes on to the template's information.
struct WayToOpen {
  const char* name;
  const char* keys;  // after the first file is selected; empty: double-click it
};

class OpenDialogWays : public OpenDialog, public ::testing::WithParamInterface<WayToOpen> {};

TEST_P(OpenDialogWays, OpensTheSelectedFile) {
  XSession session;
  ASSERT_TRUE(session.ready());
  const auto chooser = openChooser(session);
  ASSERT_TRUE(chooser) << session.errors();
  // The list has the focus; Down selects a file.
  const Picture screen = selectFile(session, *chooser);
  ASSERT_GT(screen.width, 0) << "no file selected in the list";
  if (std::string(GetParam().name) == "Enter") {
    fs::create_directories(QV_BINARY_DIR "/screenshots");
    savePng(screen, *chooser, QV_BINARY_DIR "/screenshots/wizard-open-file.png");
  }
  if (*GetParam().keys) {
    session.keys(GetParam().keys);
  } else {
    const auto row = selectedRow(screen, *chooser);
    ASSERT_TRUE(row) << "no selected file in the list";
    session.x("xdotool mousemove " + std::to_string(row->x) + " " + std::to_string(row->centreY()) +
              " click --repeat 2 --delay 120 1");
  }
  EXPECT_TRUE(session.window(kTemplateInformation)) << session.errors();
  EXPECT_TRUE(closes(session, kChooser));
}

INSTANTIATE_TEST_SUITE_P(Ways, OpenDialogWays,
                         ::testing::Values(WayToOpen{"Enter", "Return"},
                                           WayToOpen{"DoubleClick", ""},
                                           WayToOpen{"OpenButton", "alt+o"}),
                         [](const auto& info) { return std::string(info.param.name); });

// These choosers ask only that the folder exists: a new name typed into the
// location field is taken in an existing folder, not in a missing one.
TEST_F(OpenDialog, TakesATypedNameInAnExistingFolderOnly) {
  XSession session;
  ASSERT_TRUE(session.ready());
  const auto chooser = openChooser(session);
  ASSERT_TRUE(chooser) << session.errors();
  ASSERT_GT(selectFile(session, *chooser).width, 0) << "the list did not show";
  // A slash opens the location field.
  session.type((dir_ / "missing" / "New.vbt").string());
  session.keys("Return", 1000);
  EXPECT_TRUE(session.window(kChooser, 300));
  session.keys("ctrl+a");
  session.type((dir_ / "New.vbt").string());
  session.keys("Return");
  EXPECT_TRUE(closes(session, kChooser));
}

// A name that is not there yet starts typed in the location field, in its
// folder, and Enter takes it: the kit's sample passes its field's text as the
// file buffer.
TEST_F(OpenDialog, StartsWithANewNameTypedInItsFolder) {
  XSession session;
  ASSERT_TRUE(session.ready());
  fs::create_directories(dir_ / "scripts");  // empty: no file to fall back on
  session.start({"qv-kit-demo", {}, "", dir_.string(), {"QV_UI_SCRIPT="}});
  const auto sample = session.window("Dialog Kit Sample");
  ASSERT_TRUE(sample) << session.errors();
  const std::string wanted = (dir_ / "scripts" / "New.txt").string();
  session.type(wanted);  // the name field has the focus
  const DialogArea area(*sample, 290, 265);
  const Box browse = area.control(58, 225, 50, 14);
  session.click(browse.centreX(), browse.centreY());
  const auto chooser = session.window("Choose a file", 30000);
  ASSERT_TRUE(chooser) << session.errors();
  // The folder has no file: only the typed name can answer Enter.
  session.keys("Return", 1000);
  EXPECT_TRUE(closes(session, "Choose a file")) << "the new name was not typed in";
}

}  // namespace
}  // namespace qv::gtktest
