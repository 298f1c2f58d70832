/*
 * Starts other programs without waiting for them, and maps a Windows command line to something
 * that can run here. findProgramOnPath resolves a name the way a shell does, and startDetached
 * spawns the resolved file in a new session and hands the child to a background reaper.
 * startWindowsCommandLine splits the command line and asks linuxCounterparts for substitutes of
 * known Windows programs. It tries each substitute in order until one starts, and starts the
 * command itself when there are none.
 */
#include "platform/os/program_start.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "platform/base/text.h"
#include "platform/os/launcher.h"

// The current environment, handed unchanged to every spawned child.
extern char** environ;

namespace qv::os {
namespace {

// Only a regular file this process may execute counts, so a folder with its execute bit set is
// passed over.
bool isExecutableFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The system's standard search path, used when PATH is unset. Zero means none is configured, so a
// fixed list is used instead.
std::string defaultSearchPath() {
  const std::size_t n = ::confstr(_CS_PATH, nullptr, 0);
  if (n == 0) return "/bin:/usr/bin";
  std::string path(n, '\0');
  ::confstr(_CS_PATH, path.data(), n);
  // confstr counts the terminating null in its size, so the first call measures, the second fills,
  // and the null is cut off here.
  path.resize(n - 1);
  return path;
}

// Waits for a started child in the background so that it leaves no zombie.
void reapLater(pid_t pid) {
  // Creating a thread can throw system_error; catching it keeps that from failing startDetached,
  // whose child is already running.
  try {
    std::thread([pid] {
      int status = 0;
      // Only an interrupting signal repeats the wait; the exit status is collected so the child
      // does not stay a zombie, and is not used.
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the child stays a zombie until this process ends.
  }
}

// The file part of a Windows or Linux program name.
std::string_view filePart(std::string_view program) {
  // Both separators are accepted, so "C:\Windows\notepad.exe" and "/usr/bin/notepad.exe" both give
  // "notepad.exe".
  const std::size_t cut = program.find_last_of("\\/");
  return cut == std::string_view::npos ? program : program.substr(cut + 1);
}

bool namesProgram(std::string_view program, std::string_view stem) {
  const std::string_view name = filePart(program);
  if (equalsNoCase(name, stem)) return true;
  // For "NOTEPAD.EXE" and stem "notepad" the size is 11 = 7 + 4, so the first 7 bytes are compared
  // with the stem and the last 4 with ".exe"; "notepad.com" matches neither form.
  return name.size() == stem.size() + 4 && equalsNoCase(name.substr(0, stem.size()), stem) &&
         equalsNoCase(name.substr(stem.size()), ".exe");
}

std::vector<std::string> splitAtBlanks(std::string_view text) {
  const std::vector<std::string_view> words = splitFields(text, " \t");
  return {words.begin(), words.end()};
}

// Splits the editor command at blanks and runs it through x-terminal-emulator -e, so "vim -n"
// becomes x-terminal-emulator -e vim -n; both the terminal and the first word must be found.
// Precondition: the command has a word, which linuxCounterparts checks before calling.
ProgramCandidate inTerminal(std::string_view editorCommand) {
  ProgramCandidate candidate;
  std::vector<std::string> words = splitAtBlanks(editorCommand);
  candidate.argv = {"x-terminal-emulator", "-e"};
  candidate.needs = {"x-terminal-emulator", words.front()};
  candidate.argv.insert(candidate.argv.end(), words.begin(), words.end());
  return candidate;
}

ProgramCandidate plainProgram(std::string name) {
  ProgramCandidate candidate;
  candidate.argv = {name};
  candidate.needs = {std::move(name)};
  return candidate;
}

// An unset variable gives the same empty string as one set empty.
std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

// A name with a slash is taken as a path as it stands; any other name is tried in each PATH folder
// in order, and the first executable match wins. An empty name finds nothing.
std::string findProgramOnPath(std::string_view name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string_view::npos) {
    std::string path(name);
    return isExecutableFile(path) ? path : std::string();
  }
  const char* env = std::getenv("PATH");
  const std::string searchPath = env ? std::string(env) : defaultSearchPath();
  std::size_t start = 0;
  for (;;) {
    const std::size_t colon = searchPath.find(':', start);
    // For the last entry colon is npos, which as a length takes the rest of the string.
    std::string folder =
        searchPath.substr(start, colon == std::string::npos ? colon : colon - start);
    // An empty entry, as in "/bin::/usr/bin" or a leading or trailing colon, means the current
    // folder.
    if (folder.empty()) folder = ".";
    std::string path = folder + "/" + std::string(name);
    if (isExecutableFile(path)) return path;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return {};
}

bool startDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  // posix_spawn does not search PATH, so the program is resolved here; a program that is not found
  // fails before anything is set up.
  const std::string path = findProgramOnPath(argv[0]);
  if (path.empty()) return false;

  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers stay valid while argv lives, which covers the spawn call; the final null ends the
  // list.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  posix_spawnattr_t attr;
  if (posix_spawnattr_init(&attr) != 0) return false;
  // The child starts with no signal blocked and every signal at its default action, whatever this
  // process blocks or ignores, and in a new session of its own.
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attr, &signals);
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attr, &signals);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    posix_spawnattr_destroy(&attr);
    return false;
  }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // Every descriptor from 3 up is closed in the child, leaving it only standard input, output and
  // error; without this action the usual close-on-exec rules decide.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif

  pid_t pid = 0;
  const int error = posix_spawn(&pid, path.c_str(), &actions, &attr, args.data(), environ);
  // Both objects are released whether or not the spawn worked.
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (error != 0) return false;
  // The child is not waited for here; its end is collected in the background.
  reapLater(pid);
  return true;
}

SystemProgram windowsSystemProgram(std::string_view program) {
  if (namesProgram(program, "notepad")) return SystemProgram::Notepad;
  if (namesProgram(program, "odbcad32")) return SystemProgram::OdbcAdministrator;
  return SystemProgram::None;
}

// Notepad gets up to three tries in order: the desktop's default application for text/plain, then
// $VISUAL and then $EDITOR in a terminal, each only when it holds a word. The ODBC administrator
// gets two program names, Q5 before Q4. Any other program gets none.
std::vector<ProgramCandidate> linuxCounterparts(std::string_view program, std::string_view visual,
                                                std::string_view editor) {
  std::vector<ProgramCandidate> candidates;
  switch (windowsSystemProgram(program)) {
    case SystemProgram::Notepad: {
      ProgramCandidate desktop;
      desktop.contentType = "text/plain";
      candidates.push_back(std::move(desktop));
      if (!splitAtBlanks(visual).empty()) candidates.push_back(inTerminal(visual));
      if (!splitAtBlanks(editor).empty()) candidates.push_back(inTerminal(editor));
      break;
    }
    case SystemProgram::OdbcAdministrator:
      candidates.push_back(plainProgram("ODBCManageDataSourcesQ5"));
      candidates.push_back(plainProgram("ODBCManageDataSourcesQ4"));
      break;
    case SystemProgram::None:
      break;
  }
  return candidates;
}

bool startWindowsCommandLine(std::string_view commandLine,
                             const DefaultAppStarter& startDefaultApp) {
  std::vector<std::string> args = splitWindowsCommandLine(commandLine);
  // An empty command line or an empty program name starts nothing.
  if (args.empty() || args.front().empty()) return false;
  const std::vector<ProgramCandidate> candidates =
      linuxCounterparts(args.front(), environmentValue("VISUAL"), environmentValue("EDITOR"));
  // No substitute is known: the command's own words are started, the first looked up on PATH.
  if (candidates.empty()) return startDetached(args);

  // Everything after the program name is passed on to whichever candidate starts.
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  for (const ProgramCandidate& candidate : candidates) {
    // A content-type candidate goes to the caller's starter; when none is given or it declines,
    // the next candidate is tried.
    if (!candidate.contentType.empty()) {
      if (startDefaultApp && startDefaultApp(candidate.contentType, rest)) return true;
      continue;
    }
    bool found = true;
    // A candidate is skipped unless every program it needs is on PATH. Example: "notepad a.txt"
    // with EDITOR="vim -n", VISUAL unset and the desktop declining runs x-terminal-emulator -e vim
    // -n a.txt.
    for (const std::string& program : candidate.needs) {
      if (findProgramOnPath(program).empty()) found = false;
    }
    if (!found) continue;
    std::vector<std::string> argv = candidate.argv;
    argv.insert(argv.end(), rest.begin(), rest.end());
    if (startDetached(argv)) return true;
  }
  // Every candidate was skipped or failed to start.
  return false;
}

}  // namespace qv::os
