// The start of a program run on the Windows dialog backend: the desktop's
// services, or with QV_UI_SCRIPT set a script that drives the real dialogs
// and the scripted services, so runs on both backends write the same
// transcript.
#pragma once

#include <string>

#include "platform/ui/run.h"

namespace qv::ui::win32 {

int runOnWin32(const std::string& programName, int argc, char** argv, const ProgramMain& main);

}  // namespace qv::ui::win32
