// A whole run that a script drives, the same on every backend: the settings
// read, the script parsed, the transcript opened, the backend's program run,
// the exit event written, and a failed run ended with its exit status.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/platform.h"
#include "platform/ui/script/script.h"
#include "platform/ui/script/transcript.h"
#include "platform/ui/script_settings.h"

namespace qv::ui::script {

// A backend's part of a scripted run: builds its platform on the script and
// the transcript, runs the program on it, lets its script reader check that
// no line is left (ScriptReader::finish) and returns the program's status.
// A failure unwinds out of it as ScriptFailure.
using ScriptedBackend =
    std::function<int(const ScriptSettings&, Script& script, Transcript& transcript)>;

// The run of a backend that a script drives, from the environment
// (QV_UI_SCRIPT, QV_UI_TRANSCRIPT and the settings below). Everything given is
// checked before anything is written: a bad setting, a malformed script or a
// transcript that cannot be opened gives one line on standard error and
// kExitBadSetting. Then the program's status, or kExitScriptFailed.
int runScriptFromEnvironment(const char* programName, const ScriptedBackend& backend);

// The scripted backend's program: runs on the scripted platform.
using ScriptedProgram = std::function<int(Platform&)>;

// The scripted backend's part of a run, for runScriptFromEnvironment.
ScriptedBackend scriptedBackend(const ScriptedProgram& program);

// Runs the program on the scripted backend; returns its exit status,
// kExitBadSetting for a malformed script (one line on standard error),
// kExitScriptFailed for a failed run. `transcript` may be null.
int runScripted(const ScriptSettings& settings, std::FILE* transcript,
                const ScriptedProgram& program);

// Reads QV_UI_SCRIPT, QV_UI_LAUNCH, QV_UI_SERVERS and QV_UI_SMTP_PORT; false
// with a message for a bad setting.
bool readScriptSettings(ScriptSettings& settings, std::string& error);

// For tests: runs a program on a script given as text and returns the exit
// status and the transcript.
struct ScriptedResult {
  int exitCode = 0;
  std::string transcript;
};
ScriptedResult runScriptText(std::string_view script, const ScriptedProgram& program,
                             ScriptSettings settings = {});

}  // namespace qv::ui::script
