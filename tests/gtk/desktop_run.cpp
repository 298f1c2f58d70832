/*
 * Runs the built programs as child processes, each with a script, and collects their exit status,
 * transcript and standard error; it also starts qv-console-demo on loopback and fetches pages from
 * it. programCommand builds the shell line and writes the script into a temporary folder.
 * runProgram wraps that line in xvfb-run for the "gtk" backend, runs it, reads the results back
 * and removes the folder. ConsoleDemo learns the server's port from the first line the server
 * prints, and stops the server when the object is destroyed.
 */
#include "desktop_run.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/test_files.h"

namespace qv::gtktest {

namespace fs = std::filesystem;

bool haveVirtualDisplay() {
  // `command -v` exits with 0 only when xvfb-run is found on PATH, so any other status from
  // system() reads as false.
  return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

std::string programCommand(const ProgramRun& run, const std::string& backend,
                           const std::string& folder) {
  const fs::path dir = folder;
  // With an empty workDir the program runs in the source folder, so relative paths in scripts
  // (such as "templates/...") resolve there.
  std::string command =
      "cd " + shellWord(run.workDir.empty() ? QV_SOURCE_DIR : run.workDir) + " && ";
  // WebKit renders without compositing under Xvfb and, as root, without its
  // sandbox; loopback is reached without a proxy. The scripted backend must
  // not see a display.
  command += "env -u http_proxy -u https_proxy -u HTTP_PROXY -u HTTPS_PROXY ";
  // For "gtk", DISPLAY is kept as xvfb-run set it.
  if (backend != "gtk") command += "-u DISPLAY ";
  command +=
      "WEBKIT_DISABLE_COMPOSITING_MODE=1 WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS=1 "
      "no_proxy=127.0.0.1,localhost NO_AT_BRIDGE=1 QV_UI=" +
      backend + " QV_UI_SCRIPT=" + shellWord((dir / "actions.script").string()) +
      " QV_UI_TRANSCRIPT=" + shellWord((dir / "run.jsonl").string());
  for (const std::string& setting : run.env) {
    // The first data folder is the program's own; the system's follow it,
    // as GTK finds the MIME database and the icon theme there (without them
    // it cannot load its own icons and aborts, e.g. in the file chooser).
    const bool dataDirs = setting.rfind("XDG_DATA_DIRS=", 0) == 0;
    command += " " + shellWord(dataDirs ? setting + ":/usr/local/share:/usr/share" : setting);
  }
  command += " " + shellWord(QV_BINARY_DIR "/bin/" + run.program);
  for (const std::string& arg : run.args) command += " " + shellWord(arg);
  command += " 2>" + shellWord((dir / "stderr.txt").string());
  // The script file is written here, before the command runs, so calling this alone is enough to
  // prepare the folder.
  std::ofstream(dir / "actions.script") << run.script;
  return command;
}

RunResult runProgram(const ProgramRun& run, const std::string& backend) {
  const fs::path dir = qv::test::makeTempFolder("qv-gtktest-");
  if (dir.empty()) return {-1, "", "no temporary folder"};
  std::string command = programCommand(run, backend, dir.string());
  // `-a` picks a free server number; the whole line goes to sh -c as one word so that cd, env and
  // the redirection all run inside the virtual display.
  if (backend == "gtk")
    command = "xvfb-run -a -s '-screen 0 1280x1024x24' sh -c " + shellWord(command);
  const int status = std::system(command.c_str());
  RunResult result;
  // A child killed by a signal reports -1, the same value as a run without a folder.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.transcript = readFile(dir / "run.jsonl");
  result.errors = readFile(dir / "stderr.txt");
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing after the results are read.
  fs::remove_all(dir, ignored);
  return result;
}

ConsoleDemo::ConsoleDemo() {
  int out[2];
  // On failure pid_ stays -1 and port_ 0, so port() reports that no server is running.
  if (::pipe(out) != 0) return;
  pid_ = ::fork();
  // In the child, stdout becomes the pipe's write end and both originals are closed; exit status
  // 127 means execl failed.
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    std::freopen("/dev/null", "r", stdin);
    std::freopen("/dev/null", "w", stderr);
    ::execl(QV_BINARY_DIR "/bin/qv-console-demo", "qv-console-demo", "--port", "0",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  // "qv-console-demo listening on http://127.0.0.1:PORT/ ..."
  std::string line;
  // Reads one byte at a time up to the first newline or end of input; if the child prints nothing,
  // line stays empty and port_ stays 0.
  char c;
  while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
  ::close(out[0]);
  const std::string marker = "127.0.0.1:";
  if (const std::size_t at = line.find(marker); at != std::string::npos) {
    // atoi stops at the first non-digit, so ":8123/ ..." gives 8123.
    port_ = std::atoi(line.c_str() + at + marker.size());
  }
}

ConsoleDemo::~ConsoleDemo() {
  // Skips the kill when the constructor never forked; waitpid reaps the stopped child.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

std::optional<std::string> ConsoleDemo::get(const std::string& path) const {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return std::nullopt;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port_));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return std::nullopt;
  }
  // HTTP/1.0 makes the server close the connection after its reply, and that close ends the read
  // loop below.
  const std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
  if (::write(fd, request.data(), request.size()) < 0) {
    ::close(fd);
    return std::nullopt;
  }
  std::string response;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) response.append(buffer, std::size_t(n));
  ::close(fd);
  const std::size_t body = response.find("\r\n\r\n");
  // Headers end at the first blank line; a reply with no blank line is returned whole, and the
  // status code is not checked.
  return body == std::string::npos ? response : response.substr(body + 4);
}

int refusedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Leaving sin_port at 0 lets the kernel choose a free port, which getsockname then reads back.
  socklen_t size = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);  // bound, never listened on, now free: connections are refused
  return ntohs(address.sin_port);
}

}  // namespace qv::gtktest
