// The one entry point that a backend module exports (the desktop and
// terminal backends are shared modules, loaded when selected): a C function
// that runs a program on the module's platform.
#pragma once

namespace qv::ui {
class Platform;
}

extern "C" {
using QvBackendProgram = int (*)(qv::ui::Platform* platform, void* context);
// Runs `program` on the module's platform and returns its exit status;
// kExitBadSetting with one line on standard error when the backend cannot
// start or a setting is bad, kExitScriptFailed when a script drives the run
// and it fails (platform/ui/exit_status.h).
using QvBackendEntry = int (*)(const char* programName, QvBackendProgram program, void* context);
}
