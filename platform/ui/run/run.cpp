/*
 * Chooses the backend from QV_UI and runs the program on it. When QV_UI is unset or empty, Windows
 * builds take win32; elsewhere a display picks gtk, a terminal picks tty, and with neither the run
 * fails. gtk and tty run from their shared modules, script runs in process on the scripted
 * backend, and any other value gives kExitBadSetting.
 */
#include "platform/ui/run/run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/os/paths.h"
#include "platform/ui/gtk/module_entry.h"
#include "platform/ui/run/backend_module.h"
#include "platform/ui/script/script_run.h"
#include "platform/ui/tty/module_entry.h"
#ifdef _WIN32
#include "platform/ui/win32/win32_run.h"
#endif

namespace qv::ui {
namespace {

std::string programName(int argc, char** argv) {
  // Without argv[0] the messages still name something.
  if (argc < 1 || !argv[0]) return "program";
  return std::string(os::fileNameOf(argv[0]));
}

bool hasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // Either an X11 or a Wayland display counts; empty variables count as absent.
  return (x11 && *x11) || (wayland && *wayland);
}

bool onTerminal() {
  // Both standard input and standard output must be terminals, one to read keys and one to draw
  // on.
  return ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
}

int badSetting(const std::string& program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
  return kExitBadSetting;
}

}  // namespace

int runProgram(int argc, char** argv, const ProgramMain& main) {
  const std::string name = programName(argc, argv);
  const char* selected = std::getenv("QV_UI");
  std::string backend = selected ? selected : "";
#ifdef _WIN32
  // Windows programs show the system's own dialogs unless told otherwise.
  if (backend.empty()) backend = "win32";
  // On Windows only "win32" returns here; any other value goes on to the checks below.
  if (backend == "win32") return win32::runOnWin32(name, argc, argv, main);
#endif
  if (backend.empty()) {
    if (hasDisplay()) {
      backend = "gtk";
    } else if (onTerminal()) {
      backend = "tty";
    } else {
      return badSetting(name,
                        "no display to open windows on and no terminal to draw in; run it in a "
                        "desktop session or a terminal, or by script with QV_UI=script "
                        "QV_UI_SCRIPT=FILE (see docs/automation.md)");
    }
  }
  if (backend == "gtk") {
    return runOnBackendModule(name, gtk::kModuleFile, gtk::kEntryPoint, argc, argv, main);
  }
  if (backend == "tty") {
    return runOnBackendModule(name, tty::kModuleFile, tty::kEntryPoint, argc, argv, main);
  }
  // Names match exactly and case-sensitively, so "GTK" is rejected.
  if (backend != "script") {
    return badSetting(name, "unknown QV_UI \"" + backend + "\"; use script, gtk or tty");
  }

  // The lambda captures argc and argv by reference and turns ProgramMain into the callable the
  // scripted backend runs with its Platform.
  return script::runScriptFromEnvironment(
      name.c_str(),
      script::scriptedBackend([&](Platform& platform) { return main(platform, argc, argv); }));
}

}  // namespace qv::ui
