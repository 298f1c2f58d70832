// Whole runs of both programs driven by the same scripts on the terminal
// backend and on the scripted backend write the same transcripts and the
// same generated script; `screen` writes what the terminal shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "browser/res/resources.h"
#include "desktop_run.h"
#include "tests/os/temp_folder.h"
#include "tests/support/script_lines.h"
#include "tests/support/transcript.h"
#include "tty_scripts.h"

namespace qv::ttytest {
namespace {

namespace fs = std::filesystem;
using gtktest::ConsoleDemo;
using gtktest::ProgramRun;
using gtktest::runProgram;
using gtktest::RunResult;
using qv::test::controlOf;
using qv::test::Json;
using qv::test::transcriptEvents;
using qv::test::transcriptLines;

// Each test gets a fresh temporary folder; members are initialised in declaration order, so
// folder_ must stay above dir_, which reads its path.
class TtyRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty path means the folder could not be made, and every test writes files into it, so
    // the test stops here.
    ASSERT_FALSE(dir_.empty());  // the folder has said why
  }
  // Runs the wizard on both backends; returns the generated script.
  std::string bothBackends(const std::string& script) {
    const std::string target = (dir_ / "Check.vbs").string();
    ProgramRun run{"qvscriptwizard", {target}, script, "", {}};
    // The scripted run goes first; its output is read into generated and then deleted, so the
    // terminal run must write the file anew.
    const RunResult scripted = runProgram(run, "script");
    EXPECT_EQ(scripted.exitCode, 0) << scripted.transcript << scripted.errors;
    const std::string generated = readText(target);
    // Without this removal a terminal run that wrote nothing would still pass the comparison below
    // against the scripted run's leftover file.
    fs::remove(target);
    const RunResult tty = runProgram(run, "tty");
    EXPECT_EQ(tty.exitCode, 0) << tty.transcript << tty.errors;
    // Both runs share one ProgramRun and differ only in the backend name, so any difference in
    // transcript lines comes from the backend.
    EXPECT_EQ(transcriptLines(tty.transcript), transcriptLines(scripted.transcript));
    EXPECT_EQ(readText(target), generated);
    return generated;
  }
  qv::os::test::TempFolder folder_{"qv-ttyruns-"};
  const fs::path dir_ = folder_.path();
};

TEST_F(TtyRuns, WholeWizardRunWritesTheSameScriptAndTranscript) {
  const std::string generated = bothBackends(wholeRunScript());
  // The drive value the script sets must reach the generated script, not just match between
  // backends.
  EXPECT_NE(generated.find("strDrive = \"D:\""), std::string::npos) << generated;
}

// Uses the script that enters a refused value before "D:" and answers No to the cancel question,
// checking that both backends recover to the same result.
TEST_F(TtyRuns, RefusedValueAndCancelQuestionMatchTheScriptedRun) {
  const std::string generated = bothBackends(refusalAndCancelScript());
  EXPECT_NE(generated.find("strDrive = \"D:\""), std::string::npos) << generated;
}

TEST_F(TtyRuns, BrowserSessionMatchesTheScriptedRun) {
  ConsoleDemo console;
  // A port above zero shows the demo console is listening before the browser is pointed at it.
  ASSERT_GT(console.port(), 0);
  const std::string screen = (dir_ / "browser.txt").string();
  // The screen line is only acted on by the terminal backend, so the file read below comes from
  // the terminal run alone.
  const std::string script = "dialog 102\nwait 1500\npress Alerts\nwait 1500\n" +
                             qv::test::click(browser::res::kRefresh) + "wait 1500\nscreen " +
                             screen + "\nsyscommand 16\ndialog 100\nkey enter\ndump\nkey escape\n";
  ProgramRun run{"qvbrowser",
                 {"127.0.0.1," + std::to_string(console.port()) + ",RecConsoleStatus.qvp"},
                 script,
                 "",
                 {}};
  const RunResult scripted = runProgram(run, "script");
  // ASSERT rather than EXPECT: with a failed run the transcript and screen checks would only add
  // noise.
  ASSERT_EQ(scripted.exitCode, 0) << scripted.transcript << scripted.errors;
  const RunResult tty = runProgram(run, "tty");
  ASSERT_EQ(tty.exitCode, 0) << tty.transcript << tty.errors;
  EXPECT_EQ(transcriptLines(tty.transcript), transcriptLines(scripted.transcript));
  // The web view shows the address, the server's answer and the page's
  // title and text; the green lamp is on.
  const std::string text = readText(screen);
  // The start page on the command line is RecConsoleStatus.qvp, so finding this other page's name
  // shows the view followed the Alerts press.
  EXPECT_NE(text.find("RecConsoleErrors.qvp"), std::string::npos) << text;
  EXPECT_NE(text.find("HTTP 200  Recently Triggered Alerts"), std::string::npos) << text;
  // The page's text, a line per table row.
  EXPECT_NE(text.find("Alert  Triggered  Server  Check  Severity  Message"), std::string::npos)
      << text;
  EXPECT_NE(text.find("(●)Connected to 127.0.0.1"), std::string::npos) << text;
}

TEST_F(TtyRuns, RefusedConnectionTurnsTheRedLampOn) {
  const std::string screen = (dir_ / "refused.txt").string();
  ProgramRun run{"qvbrowser",
                 {"127.0.0.1," + std::to_string(gtktest::refusedPort()) + ",RecConsoleStatus.qvp"},
                 "dialog 102\nwait 1500\nscreen " + screen + "\ndump\nkey escape\n",
                 "",
                 {}};
  // Only the terminal run is made; the red lamp is looked for in its transcript events.
  const RunResult tty = runProgram(run, "tty");
  ASSERT_EQ(tty.exitCode, 0) << tty.transcript << tty.errors;
  // The lamp exactly as listed: no member besides these.
  const Json redLamp = {{"id", browser::res::kNotConnectedLamp},
                        {"kind", "icon"},
                        {"text", browser::res::kRedLampIcon},
                        {"enabled", true},
                        {"visible", true}};
  bool lampShown = false;
  for (const Json& event : transcriptEvents(tty.transcript)) {
    const Json* lamp = controlOf(event, browser::res::kNotConnectedLamp);
    // Any single event carrying the lamp exactly as listed is enough; Json equality fails on any
    // extra or differing member, and events without the lamp give nullptr and are skipped.
    lampShown = lampShown || (lamp != nullptr && *lamp == redLamp);
  }
  EXPECT_TRUE(lampShown) << tty.transcript;
  const std::string text = readText(screen);
  EXPECT_NE(text.find("Not connected ..."), std::string::npos) << text;
  EXPECT_NE(text.find("cannot connect"), std::string::npos) << text;
}

TEST_F(TtyRuns, ScreenLineWritesTheTerminalText) {
  const std::string screen = (dir_ / "welcome.txt").string();
  ProgramRun run{"qvscriptwizard",
                 {(dir_ / "x.vbs").string()},
                 "dialog START-WIZARD\nscreen " + screen + "\nkey escape\nanswer yes\n",
                 "",
                 {}};
  const RunResult tty = runProgram(run, "tty");
  ASSERT_EQ(tty.exitCode, 0) << tty.transcript << tty.errors;
  const std::string text = readText(screen);
  // 24 lines, the caption on the frame, the default button marked.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 24) << text;
  EXPECT_NE(text.find("┌─ Welcome to the Quorvel Scripting Wizard ─"), std::string::npos) << text;
  EXPECT_NE(text.find("< Next -> >"), std::string::npos) << text;
  EXPECT_NE(text.find("[ <- Back ]"), std::string::npos) << text;

  // The scripted backend takes the line and ignores it.
  fs::remove(screen);
  const RunResult scripted = runProgram(run, "script");
  EXPECT_EQ(scripted.exitCode, 0) << scripted.transcript << scripted.errors;
  EXPECT_FALSE(fs::exists(screen));
}

TEST_F(TtyRuns, WithoutDisplayOrTerminalTheProgramSaysSoAndEnds) {
  // QV_UI empty is QV_UI unset; standard output is the test's pipe.
  const RunResult run = runProgram({"qvscriptwizard", {}, "", "", {}}, "");
  // Exit status 2 is what this run must report when it can neither open windows nor use a
  // terminal.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.errors.find("qvscriptwizard: no display to open windows on and no terminal"),
            std::string::npos)
      << run.errors;
}

TEST_F(TtyRuns, FailedScriptEndsTheRunWithItsErrorLine) {
  // The script's only line names PARAM-TEXT while the wizard waits on START-WIZARD, so the run
  // must end with exit status 3 and that error line.
  ProgramRun run{"qvscriptwizard", {(dir_ / "x.vbs").string()}, "dialog PARAM-TEXT\n", "", {}};
  const RunResult tty = runProgram(run, "tty");
  EXPECT_EQ(tty.exitCode, 3) << tty.errors;
  qv::test::expectEndsWithScriptError(
      tty.transcript, 1,
      "the script announces dialog PARAM-TEXT but dialog START-WIZARD waits for input");
}

}  // namespace
}  // namespace qv::ttytest
