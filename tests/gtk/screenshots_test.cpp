// A picture of every dialog of both programs, written into the build tree's
// screenshots/ folder for the documentation and for a look. The wizard runs
// over templates of our own that reach every page between them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "desktop_run.h"
#include "tests/os/temp_folder.h"
#include "wizard_tours.h"

namespace qv::gtktest {
namespace {

namespace fs = std::filesystem;

const fs::path kShots = QV_BINARY_DIR "/screenshots";

fs::path shotFile(const std::string& program, const std::string& dialog) {
  return kShots / (program + "-" + dialog + ".png");
}

// A `dialog NAME` line is followed by a picture of NAME the first time a run
// reaches it (`taken` holds the dialogs pictured so far). A script that
// wants the picture later, e.g. after filling the page, writes
// `screenshot NAME` there instead.
std::string withScreenshots(const std::string& script, const std::string& program,
                            std::set<std::string>& taken) {
  const std::string shot = "screenshot ";
  std::set<std::string> placed;
  std::istringstream scan(script);
  std::string line;
  while (std::getline(scan, line)) {
    if (line.rfind(shot, 0) == 0) placed.insert(line.substr(shot.size()));
  }
  std::istringstream in(script);
  std::ostringstream out;
  const auto picture = [&](const std::string& name) {
    taken.insert(name);
    out << "wait 300\nscreenshot " << shotFile(program, name).string() << '\n';
  };
  while (std::getline(in, line)) {
    if (line.rfind(shot, 0) == 0) {
      picture(line.substr(shot.size()));
      continue;
    }
    out << line << '\n';
    if (line.rfind("dialog ", 0) != 0) continue;
    const std::string name = line.substr(7);
    if (!taken.contains(name) && !placed.contains(name)) picture(name);
  }
  return out.str();
}

bool isPng(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[8] = {};
  in.read(magic, sizeof magic);
  return in && std::string(magic, 8) == "\x89PNG\r\n\x1a\n" && fs::file_size(file) > 1000;
}

class Screenshots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
    fs::create_directories(kShots);
  }
  os::test::TempFolder folder_;
  const fs::path dir_{folder_.path()};
};

TEST_F(Screenshots, EveryDialogOfTheWizard) {
  const TourFolder tours(dir_);
  ASSERT_TRUE(tours.ready());
  std::set<std::string> taken;
  for (const char* dialog : kWizardDialogs) fs::remove(shotFile("wizard", dialog));
  for (const WizardTour& tour : wizardTours()) {
    SCOPED_TRACE(tour.what);
    const RunResult result =
        runProgram(tours.run(tour, withScreenshots(tour.script, "wizard", taken)), "gtk");
    EXPECT_EQ(result.exitCode, tour.exitCode) << result.transcript << result.errors;
    if (tour.written.empty()) continue;
    std::ifstream in(dir_ / tour.written);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_FALSE(written.str().empty()) << tour.written;
    EXPECT_EQ(written.str().find("<PARAM:"), std::string::npos) << written.str();
  }
  for (const char* dialog : kWizardDialogs) {
    EXPECT_TRUE(isPng(shotFile("wizard", dialog))) << dialog;
  }
}

// The splash window (138) shows only while the main dialog initialises and
// never waits for the user, so no script line can picture it.
TEST_F(Screenshots, BrowserAndItsAboutBox) {
  ConsoleDemo console;
  ASSERT_GT(console.port(), 0);
  std::set<std::string> taken;
  for (const char* dialog : {"102", "100"}) fs::remove(shotFile("browser", dialog));
  const std::string script = withScreenshots(
      "dialog 102\nwait 1500\nscreenshot 102\nsyscommand 16\ndialog 100\nkey enter\nkey escape\n",
      "browser", taken);
  ProgramRun run{"qvbrowser",
                 {"127.0.0.1," + std::to_string(console.port()) + ",RecConsoleStatus.qvp"},
                 script,
                 "",
                 {}};
  const RunResult result = runProgram(run, "gtk");
  ASSERT_EQ(result.exitCode, 0) << result.transcript << result.errors;
  for (const char* dialog : {"102", "100"}) {
    EXPECT_TRUE(isPng(shotFile("browser", dialog))) << dialog;
  }
}

}  // namespace
}  // namespace qv::gtktest
