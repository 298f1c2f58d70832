// The start of a program run on the Windows dialog backend: the desktop's
// launcher, or with QV_UI_SCRIPT set a script that drives the real dialogs
// through the one scripted run of every backend, so runs on both backends
// write the same transcript and fail the same way.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/platform.h"

namespace qv::ui::win32 {

// The program, as the run's start hands it on.
using Win32Program = std::function<int(Platform&, int argc, char** argv)>;

int runOnWin32(const std::string& programName, int argc, char** argv, const Win32Program& main);

}  // namespace qv::ui::win32
