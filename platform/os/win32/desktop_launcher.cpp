// Starting programs on Windows with the system's own services: CreateProcess
// for a command line, the shell's "open" verb for an address and
// FindExecutable for the program associated with a file.
#include "platform/os/desktop_launcher.h"

#include <windows.h>
// After windows.h:
#include <shellapi.h>

#include <vector>

#include "platform/os/win32/win32_text.h"

namespace qv::os {
namespace {

using win32::widen;

// ShellExecute and FindExecutable report success with a value above 32.
constexpr INT_PTR kShellSuccessAbove = 32;

class Win32Launcher final : public Launcher {
 public:
  bool startProgram(std::string_view commandLine, WindowState state) override {
    // CreateProcessW may write into the command line; it gets its own copy.
    std::wstring command = widen(commandLine);
    command.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow =
        static_cast<WORD>(state == WindowState::Maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    PROCESS_INFORMATION started{};
    // No application name: the program is looked for as the system does for
    // a command line. Not waited for.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
      return false;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
  }

  bool openAddress(std::string_view address) override {
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", widen(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > kShellSuccessAbove;
  }

  std::string findAssociatedProgram(std::string_view filePath) override {
    std::vector<wchar_t> program(MAX_PATH + 1, L'\0');
    const HINSTANCE result = FindExecutableW(widen(filePath).c_str(), nullptr, program.data());
    if (reinterpret_cast<INT_PTR>(result) <= kShellSuccessAbove) return {};
    return win32::narrow(program.data());
  }
};

}  // namespace

std::unique_ptr<Launcher> makeDesktopLauncher() {
  return std::make_unique<Win32Launcher>();
}

}  // namespace qv::os
