// Whole wizard runs for tests: a temporary program folder (with "Dummy.htm")
// and shared data folder, template fixtures written into it, and the wizard
// program run in-process on the scripted backend.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/paths.h"
#include "platform/ui/script/script_run.h"
#include "tests/scenarios/message_hook.h"
#include "tests/support/script_lines.h"
#include "tests/support/test_files.h"
#include "tests/support/transcript.h"
#include "wizard/core/environment.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/shell/wizard_program.h"

namespace qv::wizard::test {

using qv::test::controlOf;
using qv::test::countEvents;
using qv::test::eventsFrom;
using qv::test::eventsNamed;
using qv::test::eventsWith;
using qv::test::hasControl;
using qv::test::hasEvent;
using qv::test::hasMessage;
using qv::test::Json;
using qv::test::textOf;
using qv::test::transcriptEvents;

struct WizardRun {
  int exitCode = 0;
  std::vector<std::string> lines;     // the transcript, one event a line
  std::optional<std::string> target;  // the target file's bytes; nullopt when missing

  std::string transcript() const {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
  }
};

class WizardHarness {
 public:
  WizardHarness() {
    root_ = qv::test::makeTempFolder("qv-wizard-");
    if (root_.empty()) ADD_FAILURE() << "no temporary folder";
    std::filesystem::create_directories(root_ + "/program");
    std::filesystem::create_directories(root_ + "/share");
    write("program/Dummy.htm", "<html></html>\n");
    env.programFolder = root_ + "/program/";
    env.dataFolders = {root_ + "/share"};
  }
  ~WizardHarness() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  WizardHarness(const WizardHarness&) = delete;
  WizardHarness& operator=(const WizardHarness&) = delete;

  std::string path(std::string_view name) const { return root_ + "/" + std::string(name); }

  // Writes bytes exactly as given; returns the full path.
  std::string write(std::string_view name, std::string_view bytes) const {
    const std::string full = path(name);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full;
  }

  // Runs the program with `args`; `targetName` names the file (under the
  // temporary folder) whose bytes the result carries.
  // `onMessage`, when given, is called after each message box is answered.
  WizardRun run(std::string_view script, const std::vector<std::string>& args = {},
                std::string_view targetName = "out.vbs", ui::script::ScriptSettings settings = {},
                MessageHook::Hook onMessage = {}) const {
    const auto result = ui::script::runScriptText(
        script,
        [&](ui::Platform& platform) {
          if (!onMessage) return runWizardProgram(platform, env, args);
          MessageHook hooked(platform, onMessage);
          return runWizardProgram(hooked, env, args);
        },
        std::move(settings));
    WizardRun run;
    run.exitCode = result.exitCode;
    run.lines = qv::test::transcriptLines(result.transcript);
    run.target = os::readWholeFile(path(targetName));
    return run;
  }

  WizardEnvironment env;

 private:
  std::string root_;
};

// The user's part of the welcome page: Next, and `templatePath` chosen in
// the open-file dialog.
inline std::string welcome(const std::string& templatePath) {
  return "dialog START-WIZARD\n" + qv::test::click(ids::kNext) + "file " + templatePath + "\n";
}
// The save-as page given `target`, then Next.
inline std::string saveAs(const std::string& target) {
  return "dialog SAVEAS\n" + qv::test::set(ids::save_as::kPath, target) +
         qv::test::click(ids::kNext);
}

// Fails the test with the transcript when the run did not end as expected.
#define EXPECT_RUN_EXIT(run, code) EXPECT_EQ((run).exitCode, (code)) << (run).transcript()

}  // namespace qv::wizard::test
