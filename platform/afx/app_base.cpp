/*
 * Takes the program's name and its command line from main's arguments, and runs the application's
 * life cycle: InitInstance, then the message loop only if that succeeded, then ExitInstance, whose
 * result is the exit code.
 */
#include "platform/afx/app_base.h"

#include <utility>

#include "platform/os/paths.h"

namespace qv::afx {

ProgramArguments programArguments(int argc, char** argv) {
  ProgramArguments arguments;
  if (argc > 0 && argv[0]) arguments.appName = appNameFromPath(argv[0]);
  for (int i = 1; i < argc; ++i) {
    // Arguments are joined with single spaces; a null argument adds no text but keeps its
    // separator.
    if (i > 1) arguments.commandLine += ' ';
    if (argv[i]) arguments.commandLine += argv[i];
  }
  return arguments;
}

// A file name "a.b.c" gives "a.b", and ".profile" is kept whole.
std::string appNameFromPath(std::string_view path) {
  std::string_view name = os::fileNameOf(path);
  // A leading dot names a hidden file; it starts no extension.
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) {
    name = name.substr(0, dot);
  }
  return std::string(name);
}

AppBase::AppBase(ui::Platform& platform, ProgramArguments arguments)
    : platform_(platform), arguments_(std::move(arguments)) {}

int AppBase::run() {
  if (InitInstance()) exitCode_ = ui().runMessageLoop();
  return ExitInstance();
}

}  // namespace qv::afx
