#include "platform/ui/win32/win32_run.h"

#include <cstdlib>
#include <memory>

#include "platform/os/desktop_launcher.h"
#include "platform/os/server_enumeration.h"
#include "platform/os/smb_server_enumeration.h"
#include "platform/ui/backend_platform.h"
#include "platform/ui/script/driven_run.h"
#include "platform/ui/script/script_launcher.h"
#include "platform/ui/win32/script_driver.h"
#include "platform/ui/win32/win32_ui.h"

namespace qv::ui::win32 {
namespace {

using DesktopPlatform = BackendPlatform<Win32Ui>;

// The SMTP server's port outside tests.
constexpr int kSmtpPort = 25;

int runScripted(const std::string& programName, int argc, char** argv, const ProgramMain& main) {
  script::DrivenRun driven;
  if (!script::prepareDrivenRun(programName.c_str(), driven)) return kExitBadSetting;
  script::Script script(std::move(driven.actions));
  script::Transcript transcript(driven.transcript);
  int code = 0;
  {
    const script::ScriptSettings& settings = driven.settings;
    ScriptDriver driver(script, transcript);
    DesktopPlatform platform(
        std::make_unique<script::ScriptLauncher>(transcript, settings.launchFails),
        std::make_unique<os::ListedServers>(settings.servers), settings.smtpPort, &driver);
    code = main(platform, argc, argv);
    driver.finish();
  }
  script::finishDrivenRun(driven, transcript, code);
  return code;
}

}  // namespace

int runOnWin32(const std::string& programName, int argc, char** argv, const ProgramMain& main) {
  const char* script = std::getenv("QV_UI_SCRIPT");
  if (script && *script) return runScripted(programName, argc, argv, main);
  // The network's browse service (NetServerEnum) and the shell's launching.
  DesktopPlatform platform(os::makeDesktopLauncher(), os::makeNetworkServerEnumerator(), kSmtpPort,
                           nullptr);
  return main(platform, argc, argv);
}

}  // namespace qv::ui::win32
