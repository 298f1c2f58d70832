// Whole runs of both programs driven by the same scripts on the desktop
// backend and on the scripted backend write the same transcripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "browser/res/resources.h"
#include "desktop_run.h"
#include "tests/os/temp_folder.h"
#include "tests/support/script_lines.h"
#include "tests/support/transcript.h"
#include "wizard/res/dialogs/control_ids.h"

namespace qv::gtktest {
namespace {

namespace fs = std::filesystem;
namespace ids = wizard::ids;
using qv::test::click;

// Reads the whole file as text; the tests use it both for scripts and for the scripts the wizard
// writes.
std::string readScript(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Skipped without xvfb-run; each test has its own temporary folder, which is also passed as the
// program's XDG data folder.
class DesktopRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveVirtualDisplay()) GTEST_SKIP() << "xvfb-run is not installed";
  }
  os::test::TempFolder folder_;
  const fs::path dir_{folder_.path()};
};

TEST_F(DesktopRuns, WizardRunWritesTheSameScriptAndTranscript) {
  const std::string target = (dir_ / "DiskCheck.vbs").string();
  ProgramRun run{"qvscriptwizard",
                 {target},
                 readScript(QV_SOURCE_DIR "/templates/demo/disk-check.script"),
                 "",
                 {"XDG_DATA_DIRS=" + dir_.string()}};
  // The scripted backend runs first and sets the expected transcript and file.
  const RunResult scripted = runProgram(run, "script");
  ASSERT_EQ(scripted.exitCode, 0) << scripted.transcript << scripted.errors;
  const std::string scriptedFile = readScript(target);
  // The target is removed so the desktop run also starts without an existing file and takes the
  // same path through the dialogs.
  fs::remove(target);

  const RunResult desktop = runProgram(run, "gtk");
  ASSERT_EQ(desktop.exitCode, 0) << desktop.transcript << desktop.errors;
  // The transcripts are compared line by line, so both runs must match in the order of their
  // events as well as their content.
  EXPECT_EQ(qv::test::transcriptLines(desktop.transcript),
            qv::test::transcriptLines(scripted.transcript));
  EXPECT_EQ(readScript(target), scriptedFile);
  // Checks that a value from the demo script reached the file, so that two matching empty files
  // cannot pass.
  EXPECT_NE(scriptedFile.find("strDrive = \"D:\""), std::string::npos);
}

TEST_F(DesktopRuns, FailedScriptEndsTheRunWithItsErrorLine) {
  ProgramRun run{"qvscriptwizard",
                 {(dir_ / "x.vbs").string()},
                 "dialog PARAM-TEXT\n",
                 "",
                 {"XDG_DATA_DIRS=" + dir_.string()}};
  const RunResult desktop = runProgram(run, "gtk");
  EXPECT_EQ(desktop.exitCode, 3) << desktop.errors;
  qv::test::expectEndsWithScriptError(
      desktop.transcript, 1,
      "the script announces dialog PARAM-TEXT but dialog START-WIZARD waits for input");
}

// The lines of standard error that report a script failure.
std::string scriptErrorLines(const std::string& errors) {
  std::istringstream in(errors);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    // Keeps only lines that start with "script line "; the rest of standard error may differ
    // between the backends.
    if (line.rfind("script line ", 0) == 0) out += line + "\n";
  }
  return out;
}

// A script fails in a GLib callback on the desktop (a click's handler shows
// a dialog the script does not expect), or after the program has ended
// (lines left): the desktop run ends as the scripted run does, with the same
// status, transcript and report, and nothing after the failure.
TEST_F(DesktopRuns, FailuresEndBothBackendsAlike) {
  struct Case {
    const char* name;
    std::string script;
  };
  const std::string wholeRun = readScript(QV_SOURCE_DIR "/templates/demo/disk-check.script");
  // Case one expects a message box where the handler opens a file chooser; case two ends the
  // script while a box is still open; case three appends a line after a complete run.
  const Case cases[] = {
      {"open-file dialog in a click's handler",
       "dialog START-WIZARD\n" + click(ids::kNext) + "answer ok\n"},
      {"script ends while a message box shows", "dialog START-WIZARD\n" + click(ids::kNext) +
                                                    "file templates/Disk Space Check.vbt\n" +
                                                    "dialog HEADER-INFO\n" + click(ids::kCancel)},
      {"lines left when the program ends", wholeRun + "dialog START-WIZARD\n"},
  };
  for (const Case& c : cases) {
    // Labels each assertion's failure with the case's name.
    SCOPED_TRACE(c.name);
    const std::string target = (dir_ / "Failed.vbs").string();
    ProgramRun run{"qvscriptwizard", {target}, c.script, "", {"XDG_DATA_DIRS=" + dir_.string()}};
    const RunResult scripted = runProgram(run, "script");
    // Removing the target before and after each run keeps one case's file from turning the next
    // run toward the existing-file dialog.
    fs::remove(target);
    const RunResult desktop = runProgram(run, "gtk");
    EXPECT_EQ(scripted.exitCode, 3) << scripted.transcript << scripted.errors;
    EXPECT_EQ(desktop.exitCode, 3) << desktop.transcript << desktop.errors;
    const auto lines = qv::test::transcriptLines(desktop.transcript);
    ASSERT_FALSE(lines.empty());
    // The desktop run must stop at the error: nothing may follow the script-error event.
    EXPECT_EQ(lines.back().rfind(R"({"event":"script-error")", 0), 0u) << desktop.transcript;
    EXPECT_EQ(lines, qv::test::transcriptLines(scripted.transcript));
    // A non-empty report is required, so two runs that report nothing cannot count as equal.
    EXPECT_NE(scriptErrorLines(desktop.errors), "");
    EXPECT_EQ(scriptErrorLines(desktop.errors), scriptErrorLines(scripted.errors));
    fs::remove(target);
  }
}

TEST_F(DesktopRuns, BrowserSessionMatchesTheScriptedRun) {
  ConsoleDemo console;
  // A port of 0 means the demo server did not start or printed no port.
  ASSERT_GT(console.port(), 0);
  // Page buttons, a refresh and the about box from the window menu.
  const std::string script = "dialog 102\nwait 1500\npress Alerts\nwait 1500\n" +
                             click(browser::res::kRefresh) +
                             "wait 1500\nsyscommand 16\ndialog 100\nkey enter\ndump\nkey escape\n";
  // The browser's argument names host, port and page joined by commas; it gets no extra settings
  // and runs in the source folder.
  ProgramRun run{"qvbrowser",
                 {"127.0.0.1," + std::to_string(console.port()) + ",RecConsoleStatus.qvp"},
                 script,
                 "",
                 {}};
  const RunResult scripted = runProgram(run, "script");
  ASSERT_EQ(scripted.exitCode, 0) << scripted.transcript << scripted.errors;
  const RunResult desktop = runProgram(run, "gtk");
  ASSERT_EQ(desktop.exitCode, 0) << desktop.transcript << desktop.errors;
  // Both runs use the same live server, so the pages and the transcripts can match.
  EXPECT_EQ(qv::test::transcriptLines(desktop.transcript),
            qv::test::transcriptLines(scripted.transcript));
}

}  // namespace
}  // namespace qv::gtktest
