/*
 * Runs a program inside a detached tmux server of its own, so tests can send keys, read the screen
 * and learn how the program ended. Each session gets a socket name from the process id and a
 * counter, and a temporary folder holding the tmux configuration and files the pane's shell
 * writes: the program's pid, its exit status and the terminal modes after exit. Every tmux call
 * goes through tmux(), which names this socket and configuration; waitFor, waitForExit and pid
 * poll every 50 ms until their condition holds or time runs out.
 */
#include "tmux_session.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/shell_word.h"
#include "tests/support/test_files.h"

namespace qv::ttytest {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::shellWord;

// Runs command through the shell and returns everything it writes to standard output; empty when
// popen fails, and the exit status from pclose is discarded.
std::string output(const std::string& command) {
  std::string out;
  if (std::FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    ::pclose(p);
  }
  return out;
}

template <typename Ready>
bool poll(double seconds, Ready ready) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // One last check after the deadline: a condition met during the final sleep still counts, and a
  // zero timeout still checks once.
  return ready();
}

}  // namespace

bool haveTmux() {
  return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

TmuxSession::TmuxSession(const std::string& command, const std::string& workDir, int cols,
                         int rows) {
  static std::atomic<int> count{0};
  // The pid keeps parallel test processes apart and the counter keeps sessions within one process
  // apart, so no test reaches another's server.
  socket_ = "qv-ttytest-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
  dir_ = qv::test::makeTempFolder("qv-tmux-");
  if (dir_.empty()) return;  // no session: the test waits for it in vain
  // Programs may set tmux's paste buffer with OSC 52.
  std::ofstream(fs::path(dir_) / "tmux.conf") << "set -s set-clipboard on\n";
  // The pane's shell notes the program's id and, at its end, its status
  // and the terminal's modes; the pane stays so that the terminal's state
  // can be read afterwards.
  const std::string run = "echo $$ > " + shellWord(dir_ + "/pid") + " && exec " + command;
  // The status goes to status.tmp and is renamed only after stty succeeds, so once status exists
  // the modes file is complete; if stty fails, status never appears. sleep 600 keeps the pane open
  // for later reads.
  const std::string script =
      "cd " + shellWord(workDir) + " && sh -c " + shellWord(run) + "; echo $? > " +
      shellWord(dir_ + "/status.tmp") + "; stty -a > " + shellWord(dir_ + "/modes") + " && mv " +
      shellWord(dir_ + "/status.tmp") + " " + shellWord(dir_ + "/status") + "; sleep 600";
  // Quoted twice: once for the inner sh -c and once so the whole line reaches tmux as one
  // shell-command argument.
  tmux("new-session -d -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " -s run " +
       shellWord("exec sh -c " + shellWord(script)));
}

TmuxSession::~TmuxSession() {
  tmux("kill-server");
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

std::string TmuxSession::tmux(const std::string& arguments) const {
  // Errors are thrown away, so a failed command reads as empty output.
  return output("tmux -L " + socket_ + " -f " + shellWord(dir_ + "/tmux.conf") + " " + arguments +
                " 2>/dev/null");
}

void TmuxSession::keys(const std::vector<std::string>& names) {
  std::string args;
  for (const std::string& n : names) args += " " + shellWord(n);
  // Without -l each word is a key name such as Enter or C-c; type() sends its text literally
  // instead.
  tmux("send-keys -t run" + args);
}

void TmuxSession::type(const std::string& text) {
  tmux("send-keys -t run -l " + shellWord(text));
}

std::string TmuxSession::screen() const {
  return tmux("capture-pane -p -t run");
}

bool TmuxSession::waitFor(const std::string& text, double seconds) const {
  return poll(seconds, [&] { return screen().find(text) != std::string::npos; });
}

int TmuxSession::waitForExit(double seconds) const {
  const fs::path status = fs::path(dir_) / "status";
  if (!poll(seconds, [&] { return fs::exists(status); })) return -1;
  // -1 means no exit within the time; atoi turns unreadable text into 0.
  return std::atoi(readFile(status).c_str());
}

int TmuxSession::pid() const {
  const fs::path file = fs::path(dir_) / "pid";
  // Waits at most five seconds; if no pid is written, atoi of empty text gives 0.
  poll(5, [&] { return fs::exists(file) && !readFile(file).empty(); });
  return std::atoi(readFile(file).c_str());
}

std::string TmuxSession::paneFormat(const std::string& format) const {
  std::string value = tmux("display-message -p -t run " + shellWord(format));
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

std::string TmuxSession::pasteBuffer() const {
  return tmux("show-buffer");
}

std::string TmuxSession::modesAfterExit() const {
  return readFile(fs::path(dir_) / "modes");
}

void TmuxSession::resize(int cols, int rows) {
  tmux("resize-window -t run -x " + std::to_string(cols) + " -y " + std::to_string(rows));
}

}  // namespace qv::ttytest
