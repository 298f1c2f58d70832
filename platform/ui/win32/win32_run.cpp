/*
 * Starts the program on a BackendPlatform over Win32Ui. With QV_UI_SCRIPT set and non-empty, it
 * runs through the shared scripted run, using a ScriptDriver and a ScriptLauncher that can be made
 * to fail launches; otherwise it uses the desktop launcher and no script. Either way, once the
 * program returns, a failure the tunnel caught inside a window procedure is rethrown before the
 * exit code comes back.
 */
#include "platform/ui/win32/win32_run.h"

#include <cstdlib>
#include <memory>

#include "platform/os/desktop_launcher.h"
#include "platform/ui/backend_platform.h"
#include "platform/ui/script/script_launcher.h"
#include "platform/ui/script/script_run.h"
#include "platform/ui/win32/script_driver.h"
#include "platform/ui/win32/win32_ui.h"

namespace qv::ui::win32 {
namespace {

using DesktopPlatform = BackendPlatform<Win32Ui>;

int runScripted(const std::string& programName, int argc, char** argv, const Win32Program& main) {
  return script::runScriptFromEnvironment(
      programName.c_str(), [&](const script::ScriptSettings& settings, script::Script& script,
                               script::Transcript& transcript) {
        ScriptDriver driver(script, transcript);
        DesktopPlatform platform(
            std::make_unique<script::ScriptLauncher>(transcript, settings.launchFails), &settings,
            &driver);
        const int code = main(platform, argc, argv);
        // A failure inside a procedure that user32 called ended every loop;
        // it goes on from here, where the run started.
        platform.backendUi().tunnel().rethrow();
        // The driver finishes only after the rethrow, so a run that failed inside a window
        // procedure leaves as that failure and never reaches finish.
        driver.finish();
        return code;
      });
}

}  // namespace

int runOnWin32(const std::string& programName, int argc, char** argv, const Win32Program& main) {
  const char* script = std::getenv("QV_UI_SCRIPT");
  // An empty value counts as unset and gives the desktop run.
  if (script && *script) return runScripted(programName, argc, argv, main);
  // The shell's launching.
  DesktopPlatform platform(os::makeDesktopLauncher(), nullptr, nullptr);
  const int code = main(platform, argc, argv);
  platform.backendUi().tunnel().rethrow();
  return code;
}

}  // namespace qv::ui::win32
