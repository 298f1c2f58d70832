/*
 * Runs a private Xvfb display for GUI tests and drives one program on it. The constructor starts
 * the server and reads the display number it reports through a pipe, and can also start openbox
 * and wait until it has taken over. start() launches the program under test, and the test then
 * reads the transcript file in the session's temp folder. It finds windows by title and sends keys
 * and clicks with xdotool, and reads root-window pixels with import. Every shell command goes
 * through x(), which sets DISPLAY. Picture, DialogArea, boundingBox and savePng are pixel and
 * geometry helpers for those grabs.
 */
#include "x_session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/support/test_files.h"

namespace qv::gtktest {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void pause(std::chrono::milliseconds ms) {
  std::this_thread::sleep_for(ms);
}

// Signals the whole process group (a negative pid), so children of a shell or of the server get
// the signal too, and then reaps the leader. Setting pid to -1 makes a second call, or a call for
// a process never started, do nothing.
void stop(int& pid, int signal) {
  if (pid <= 0) return;
  ::kill(-pid, signal);
  ::waitpid(pid, nullptr, 0);
  pid = -1;
}

// Runs `argv` in a process group of its own with DISPLAY set; -1 when fork
// fails.
int spawn(const std::vector<std::string>& argv, const std::string& display) {
  // In the child fork returns 0 and execution falls through. The parent gets the child's pid, or
  // -1, and returns it as is.
  const int pid = ::fork();
  if (pid != 0) return pid;
  ::setpgid(0, 0);
  // An empty display leaves the inherited DISPLAY untouched.
  if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
  std::vector<char*> args;
  // execvp takes non-const char pointers; the strings in argv stay alive until the exec replaces
  // the process image.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // Reading from /dev/null keeps the child off the test's terminal input.
  std::freopen("/dev/null", "r", stdin);
  ::execvp(args[0], args.data());
  ::_exit(127);
}

// An extended regular expression that matches exactly `text`.
std::string exactly(const std::string& text) {
  // Escapes each ERE metacharacter and anchors both ends, so only the whole title matches. For
  // example "a.b (1)" becomes "^a\.b \(1\)$".
  std::string out = "^";
  for (char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out + "$";
}

}  // namespace

bool haveXTools() {
  // command -v fails for a missing tool and the && chain stops there, so system() returns 0 only
  // when all three are found.
  return std::system(
             "{ command -v Xvfb && command -v xdotool && command -v import; } >/dev/null") == 0;
}

Rgb Picture::at(int x, int y) const {
  // Coordinates outside the picture read as black, including every pixel of an empty Picture.
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  // Row-major with 3 bytes per pixel. In a 1280-wide picture, (2,1) starts at byte (1*1280+2)*3 =
  // 3846.
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

// Pixels outside the picture count as black, so they add to the count unless `colour` is black.
int Picture::countOtherThan(Rgb colour, int x, int y, int w, int h) const {
  int n = 0;
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) n += at(i, j) == colour ? 0 : 1;
  }
  return n;
}

// Each channel is compared separately. With slack 24, (200,200,200) against (220,210,190) differs
// by 20, 10 and 10, so it counts.
int Picture::countNear(Rgb colour, int x, int y, int w, int h, int slack) const {
  int n = 0;
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) {
      const Rgb p = at(i, j);
      n += std::abs(p.r - colour.r) <= slack && std::abs(p.g - colour.g) <= slack &&
                   std::abs(p.b - colour.b) <= slack
               ? 1
               : 0;
    }
  }
  return n;
}

// Converts dialog units to pixels with rounding, at kUnitX/4 pixels across and kUnitY/8 down. For
// example 200 units wide gives (1400+2)/4 = 350 and 100 units high gives (1300+4)/8 = 163.
DialogArea::DialogArea(const Box& window, int unitsWide, int unitsHigh) {
  client.width = (unitsWide * kUnitX + 2) / 4;
  client.height = (unitsHigh * kUnitY + 4) / 8;
  // Assumes the side frames are equal, so each one is half the difference in width.
  const int frame = (window.width - client.width) / 2;
  client.x = window.x + frame;
  // The client area sits on the window's bottom edge above a bottom frame of the same width.
  // Whatever height is left above it is taken to be the title bar.
  client.y = window.y + window.height - frame - client.height;
  // False when the window is narrower than the client area, when the width difference is odd, or
  // when the client area would start above the window's top. A 352-pixel window around a 350-pixel
  // client area gives frame 1 and passes the width checks.
  fits = frame >= 0 && window.width - client.width == 2 * frame && client.y >= window.y;
}

// Uses the same rounding as the constructor, relative to the client area's origin. x = 7 units
// lies (49+2)/4 = 12 pixels in.
Box DialogArea::control(int x, int y, int w, int h) const {
  Box box;
  box.x = client.x + (x * kUnitX + 2) / 4;
  box.y = client.y + (y * kUnitY + 4) / 8;
  box.width = (w * kUnitX + 2) / 4;
  box.height = (h * kUnitY + 4) / 8;
  return box;
}

std::optional<Box> boundingBox(const Picture& picture, int fromY,
                               const std::function<bool(int x, int y)>& marked) {
  // The extremes start past the picture's edges. right stays -1 only when no pixel was marked.
  int left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (int y = fromY; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (!marked(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  // The id is 0 because the box is not a window. The +1 makes both edges inclusive.
  return Box{0, left, top, right - left + 1, bottom - top + 1};
}

// Pipes the raw RGB bytes to ImageMagick's convert at the picture's size and 8-bit depth. The crop
// is followed by +repage so the PNG keeps no canvas offset.
bool savePng(const Picture& picture, const Box& part, const std::string& file) {
  const std::string command =
      "convert -size " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
      " -depth 8 rgb:- -crop " + std::to_string(part.width) + "x" + std::to_string(part.height) +
      "+" + std::to_string(part.x) + "+" + std::to_string(part.y) + " +repage " + shellWord(file);
  std::FILE* in = ::popen(command.c_str(), "w");
  if (!in) return false;
  std::fwrite(picture.rgb.data(), 1, picture.rgb.size(), in);
  // Needs both a zero exit status from convert (pclose returns it) and the file on disk.
  return ::pclose(in) == 0 && fs::exists(file);
}

XSession::XSession(bool windowManager) {
  // On failure dir_ is empty and display_ stays empty, so ready() reports false.
  dir_ = qv::test::makeTempFolder("qv-xsession-");
  if (dir_.empty()) return;  // not ready: no display
  // The server picks a free display itself and writes its number.
  int number[2];
  // With -displayfd, Xvfb picks a free display itself and writes its number, ended by a newline,
  // to this pipe.
  if (::pipe(number) != 0) return;
  server_ = ::fork();
  if (server_ == 0) {
    ::setpgid(0, 0);
    ::close(number[0]);
    // Keeps the server's startup chatter out of the test output.
    std::freopen("/dev/null", "w", stderr);
    const std::string fd = std::to_string(number[1]);
    // For example "1280x1024x24": width, height and colour depth.
    const std::string size =
        std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", size.c_str(), "-nolisten",
             "tcp", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(number[1]);
  // The read blocks until the server writes the number. If the server dies first, the closed pipe
  // ends the read with no digits.
  std::string digits;
  char c;
  while (::read(number[0], &c, 1) == 1 && c != '\n') digits += c;
  ::close(number[0]);
  if (digits.empty()) return;
  // For example the digits "99" give ":99".
  display_ = ":" + digits;
  // The manager has taken over once it names its check window; one that
  // gave up early (the display not yet accepting it) is started again.
  for (int attempt = 0; windowManager && attempt < 3; ++attempt) {
    manager_ = spawn({"openbox", "--sm-disable"}, display_);
    // Up to 100 polls 50 ms apart, about 5 s for each start.
    for (int i = 0; i < 100 && windowManager; ++i) {
      if (x("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos) {
        windowManager = false;
      } else if (::waitpid(manager_, nullptr, WNOHANG) == manager_) {
        manager_ = -1;
        break;
      } else {
        pause(std::chrono::milliseconds(50));
      }
    }
  }
}

XSession::~XSession() {
  // The clients go first and the display they use goes last.
  stop(program_, SIGKILL);
  stop(manager_, SIGTERM);
  stop(server_, SIGTERM);
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

std::string XSession::x(const std::string& command) const {
  // Standard error is discarded, and the command's exit status is ignored. Callers see only its
  // standard output, which is empty when popen fails.
  const std::string line = "DISPLAY=" + display_ + " " + command + " 2>/dev/null";
  std::FILE* out = ::popen(line.c_str(), "r");
  if (!out) return {};
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0) text.append(buffer, n);
  ::pclose(out);
  return text;
}

void XSession::start(const ProgramRun& run) {
  // The program runs under sh -c in a process group of its own, so stop() reaches both the shell
  // and the program.
  program_ = spawn({"sh", "-c", programCommand(run, "gtk", dir_)}, display_);
}

bool XSession::waitForTranscript(const test::Json& members, int timeoutMs) const {
  const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Checks before the deadline test, so a zero timeout still looks once.
    if (test::hasEvent(test::wholeLines(transcript()), members)) return true;
    if (Clock::now() >= end) return false;
    pause(std::chrono::milliseconds(20));
  }
}

std::string XSession::transcript() const {
  return readFile(dir_ + "/run.jsonl");
}

std::string XSession::errors() const {
  return readFile(dir_ + "/stderr.txt");
}

// Polls every 20 ms. A normal exit returns its code and a death by signal returns -1. With no
// program running (never started or already finished) the loop is skipped and -1 comes back at
// once.
int XSession::finish(int timeoutMs) {
  const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (program_ > 0 && Clock::now() < end) {
    int status = 0;
    if (::waitpid(program_, &status, WNOHANG) == program_) {
      program_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pause(std::chrono::milliseconds(20));
  }
  stop(program_, SIGKILL);
  return -1;
}

std::optional<Box> XSession::dialog(const std::string& name, int occurrence) const {
  // Matched literally against the transcript text; the title follows right after this prefix.
  const std::string open = R"({"event":"open","dialog":")" + name + R"(","title":")";
  std::string title;
  const auto end = Clock::now() + std::chrono::milliseconds(30000);
  while (title.empty() && Clock::now() < end) {
    const std::string text = transcript();
    std::size_t at = std::string::npos;
    // Each search restarts one character past the previous hit. For occurrence 2, the second
    // search begins at the first hit + 1. With occurrence 0 or less the loop never runs, so `at`
    // stays npos.
    for (int n = 0, from = 0; n < occurrence; ++n, from = int(at) + 1) {
      at = text.find(open, std::size_t(from));
      if (at == std::string::npos) break;
    }
    // If the wanted opening is absent and the run has already failed or exited, it can never
    // appear, so waiting stops.
    if (at == std::string::npos && (text.find(R"({"event":"script-error")") != std::string::npos ||
                                    text.find(R"({"event":"exit")") != std::string::npos)) {
      return std::nullopt;  // the run is over
    }
    if (at != std::string::npos) {
      const std::size_t start = at + open.size();
      // The title runs up to the next double quote.
      title = text.substr(start, text.find('"', start) - start);
    } else {
      pause(std::chrono::milliseconds(20));
    }
  }
  if (title.empty()) return std::nullopt;
  // Has its own 15 s default wait, on top of the up-to-30 s wait for the transcript line.
  std::optional<Box> box = window(title);
  // The script driver takes the dialog's line when the window is idle.
  pause(std::chrono::milliseconds(300));
  return box;
}

std::optional<Box> XSession::window(const std::string& title, int timeoutMs) const {
  const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  do {
    // The anchored pattern keeps a title from matching a longer title that contains it. When
    // several windows match, the last id listed is used.
    std::istringstream ids(x("xdotool search --onlyvisible --name " + shellWord(exactly(title))));
    unsigned long id = 0;
    unsigned long last = 0;
    while (ids >> id) last = id;
    if (last) {
      Box box;
      box.id = last;
      // --shell prints lines such as X=10 and WIDTH=640, which the loop below picks apart.
      std::istringstream shape(x("xdotool getwindowgeometry --shell " + std::to_string(last)));
      std::string line;
      while (std::getline(shape, line)) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const int value = std::atoi(line.c_str() + eq + 1);
        const std::string name = line.substr(0, eq);
        if (name == "X") box.x = value;
        if (name == "Y") box.y = value;
        if (name == "WIDTH") box.width = value;
        if (name == "HEIGHT") box.height = value;
      }
      // A zero width means no usable geometry came back, so the search repeats until the timeout.
      // The do-while tries at least once.
      if (box.width > 0) return box;
    }
    pause(std::chrono::milliseconds(50));
  } while (Clock::now() < end);
  return std::nullopt;
}

void XSession::keys(const std::string& keys, int reactionMs) const {
  // The key names go in without quoting, so several space-separated names become separate
  // keystrokes, 80 ms apart.
  x("xdotool key --delay 80 " + keys);
  pause(std::chrono::milliseconds(reactionMs));
}

void XSession::type(const std::string& text) const {
  // The text is passed as a single argument and typed 80 ms per character.
  x("xdotool type --delay 80 " + shellWord(text));
  pause(std::chrono::milliseconds(400));
}

void XSession::click(int x0, int y0, int reactionMs) const {
  // Moving and clicking in one xdotool call clicks at these absolute screen coordinates.
  x("xdotool mousemove " + std::to_string(x0) + " " + std::to_string(y0) + " click 1");
  pause(std::chrono::milliseconds(reactionMs));
}

Picture XSession::grab() const {
  Picture p;
  const std::string raw = x("import -window root -depth 8 rgb:-");
  // A full grab is exactly 1280*1024*3 = 3,932,160 bytes. Anything else returns an empty Picture
  // with width 0.
  if (raw.size() != std::size_t(kScreenWidth) * kScreenHeight * 3) return p;
  p.width = kScreenWidth;
  p.height = kScreenHeight;
  p.rgb.assign(raw.begin(), raw.end());
  return p;
}

bool XSession::savePicture(const Box& window, const std::string& file) const {
  // Crops the root window to the box and resets the page offset. Success is judged by the file
  // existing afterwards, not by import's exit status.
  x("import -window root -crop " + std::to_string(window.width) + "x" +
    std::to_string(window.height) + "+" + std::to_string(window.x) + "+" +
    std::to_string(window.y) + " +repage " + shellWord(file));
  return fs::exists(file);
}

}  // namespace qv::gtktest
