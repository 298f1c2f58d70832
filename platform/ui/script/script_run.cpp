/*
 * Runs a program under a script from start to finish. runScriptFromEnvironment reads the settings,
 * parses the script and opens the transcript before anything runs, then hands them to runParsed.
 * runParsed calls the backend and turns the outcome into an exit status. scriptedBackend builds a
 * ScriptPlatform whose ScriptUi and ScriptLauncher share the script and transcript; it runs the
 * program and then calls finish. runScripted and runScriptText follow the same path, with the
 * settings and the transcript file given directly.
 */
#include "platform/ui/script/script_run.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/base/text.h"
#include "platform/os/memory_stream.h"
#include "platform/os/paths.h"
#include "platform/ui/exit_status.h"
#include "platform/ui/script/script_failure.h"
#include "platform/ui/script/script_launcher.h"
#include "platform/ui/script/script_ui.h"

namespace qv::ui::script {
namespace {

class ScriptPlatform final : public Platform {
 public:
  ScriptPlatform(const ScriptSettings& settings, Script& script, Transcript& transcript)
      : ui_(script, transcript), launcher_(transcript, settings.launchFails), settings_(settings) {}
  Ui& ui() override { return ui_; }
  os::Launcher& launcher() override { return launcher_; }
  const ScriptSettings* scriptSettings() const override { return &settings_; }
  ScriptUi& scriptUi() { return ui_; }

 private:
  ScriptUi ui_;
  ScriptLauncher launcher_;
  const ScriptSettings& settings_;
};

bool parse(const ScriptSettings& settings, std::vector<Action>& actions) {
  ParseError error{};
  if (parseScript(settings.script, actions, error)) return true;
  std::fprintf(stderr, "script line %d: %s\n", error.line, error.message.c_str());
  return false;
}

// The one place a scripted run ends: the exit event after the program, or
// the failure's status when the script and the program disagreed (the
// script-error line is written where the failure was found).
int runParsed(const ScriptSettings& settings, std::vector<Action> actions,
              std::FILE* transcriptFile, const ScriptedBackend& backend) {
  Script script(std::move(actions));
  Transcript transcript(transcriptFile);
  try {
    // The exit event is written only when the backend returns. After a ScriptFailure the
    // script-error event is already written, so only the status is returned. Other exceptions pass
    // through.
    const int code = backend(settings, script, transcript);
    JsonObject o = Transcript::event("exit");
    o.add("code", code);
    transcript.write(o);
    return code;
  } catch (const ScriptFailure&) {
    return kExitScriptFailed;
  }
}

int badSetting(const char* programName, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", programName, message.c_str());
  return kExitBadSetting;
}

}  // namespace

int runScriptFromEnvironment(const char* programName, const ScriptedBackend& backend) {
  ScriptSettings settings;
  std::string error;
  if (!readScriptSettings(settings, error)) return badSetting(programName, error);
  std::vector<Action> actions;
  if (!parse(settings, actions)) return kExitBadSetting;
  std::FILE* transcript = nullptr;
  // The file is opened for writing, which truncates it, and only after the script has parsed, so a
  // bad script creates no file.
  if (const char* path = std::getenv("QV_UI_TRANSCRIPT"); path && *path) {
    transcript = std::fopen(path, "w");
    if (!transcript) {
      return badSetting(programName, std::string("cannot write the transcript ") + path + ": " +
                                         std::strerror(errno));
    }
  }
  const int code = runParsed(settings, std::move(actions), transcript, backend);
  // Closed only when opened here; runScripted leaves a caller's file open.
  if (transcript) std::fclose(transcript);
  return code;
}

ScriptedBackend scriptedBackend(const ScriptedProgram& program) {
  // program is copied into the lambda, so the backend stays usable after the argument is gone.
  return [program](const ScriptSettings& settings, Script& script, Transcript& transcript) {
    ScriptPlatform platform(settings, script, transcript);
    const int code = program(platform);
    // finish runs only when the program returns, and it may itself throw ScriptFailure for lines
    // left over.
    platform.scriptUi().finish();
    return code;
  };
}

int runScripted(const ScriptSettings& settings, std::FILE* transcriptFile,
                const ScriptedProgram& program) {
  std::vector<Action> actions;
  if (!parse(settings, actions)) return kExitBadSetting;
  return runParsed(settings, std::move(actions), transcriptFile, scriptedBackend(program));
}

bool readScriptSettings(ScriptSettings& settings, std::string& error) {
  const char* path = std::getenv("QV_UI_SCRIPT");
  if (!path || !*path) {
    error = "QV_UI=script needs QV_UI_SCRIPT, the file of user actions";
    return false;
  }
  // A script is a regular file of sensible size: a FIFO, a device or a huge
  // file would block or never end, and is refused at once.
  auto content = os::readWholeFile(path, kLargestScriptBytes);
  if (!content) {
    // The errno left by readWholeFile picks the message: EFBIG for a file over the size limit,
    // EINVAL for anything but a regular file, otherwise the system's text.
    const char* why = errno == EFBIG    ? "it is larger than 16 MiB"
                      : errno == EINVAL ? "it is not a regular file"
                                        : std::strerror(errno);
    error = std::string("cannot read the script ") + path + ": " + why;
    return false;
  }
  settings.script = std::move(*content);

  // Unset or empty leaves launchFails as it was; ok is accepted and changes nothing.
  if (const char* launch = std::getenv("QV_UI_LAUNCH"); launch && *launch) {
    if (std::strcmp(launch, "fail") == 0) {
      settings.launchFails = true;
    } else if (std::strcmp(launch, "ok") != 0) {
      error = std::string("QV_UI_LAUNCH must be ok or fail, not ") + launch;
      return false;
    }
  }

  // Unlike the other settings, QV_UI_SERVERS is split even when it is set but empty.
  if (const char* servers = std::getenv("QV_UI_SERVERS")) {
    const std::vector<std::string_view> names = splitFields(servers, ",");
    settings.servers = std::vector<std::string>(names.begin(), names.end());
  }

  if (const char* port = std::getenv("QV_UI_SMTP_PORT"); port && *port) {
    const LeadingNumber number = leadingNumber(port);
    const std::int32_t value = number.value;
    // The number must take the whole text and lie in 1..65535: "25" passes, "25x" fails on length
    // and "0" fails on range.
    if (number.length != std::strlen(port) || value < 1 || value > 65535) {
      error = std::string("QV_UI_SMTP_PORT must be a port number, not ") + port;
      return false;
    }
    settings.smtpPort = static_cast<int>(value);
  }
  return true;
}

ScriptedResult runScriptText(std::string_view script, const ScriptedProgram& program,
                             ScriptSettings settings) {
  settings.script = std::string(script);
  // runScripted writes the transcript into the memory stream's file, whose contents are taken as
  // text after the run.
  os::MemoryStream memory;
  ScriptedResult result;
  result.exitCode = runScripted(settings, memory.file(), program);
  result.transcript = memory.take();
  return result;
}

}  // namespace qv::ui::script
