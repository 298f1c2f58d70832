// The open-file dialog as a person uses it: the wizard's template chooser,
// run without a script so that the real chooser shows, answered with real
// key presses and clicks. It opens in the installed templates' folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "x_session.h"

namespace qv::gtktest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWelcome = "Welcome to the Quorvel Scripting Wizard";
constexpr const char* kChooser = "Please select the template file you wish to use";
constexpr const char* kTemplateInformation = "Script Information";

// The selection's blue in the chooser's file list.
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

class OpenDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveXTools()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick is not installed";
    char pattern[] = "/tmp/qv-gtkopen-XXXXXX";
    dir_ = ::mkdtemp(pattern);
  }
  void TearDown() override {
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }
  // The wizard without a script, its chooser open; false when it did not
  // open.
  std::optional<Box> openChooser(XSession& session) {
    session.start({"qvscriptwizard",
                   {(dir_ / "out.vbs").string()},
                   "",
                   dir_.string(),
                   {"QV_UI_SCRIPT=", "XDG_DATA_DIRS=" + dir_.string()}});
    if (!session.window(kWelcome)) return std::nullopt;
    session.keys("Return", 200);  // Next chooses a template
    return session.window(kChooser);
  }
  fs::path dir_;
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
  // The list has the focus; Down selects its first file.
  session.keys("Down", 800);
  const Picture screen = session.grab();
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
  EXPECT_FALSE(session.window(kChooser, 300));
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
  // A slash opens the location field.
  session.type((dir_ / "missing" / "New.vbt").string());
  session.keys("Return", 1000);
  EXPECT_TRUE(session.window(kChooser, 300));
  session.keys("ctrl+a");
  session.type((dir_ / "New.vbt").string());
  session.keys("Return", 1000);
  EXPECT_FALSE(session.window(kChooser, 500));
}

}  // namespace
}  // namespace qv::gtktest
