// Starting programs with the Windows services: CreateProcess for a command
// line (looked for as the system does), not waited for; a program that is
// not there is a failure; FindExecutable for a missing file finds nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/os/desktop_launcher.h"
#include "platform/os/paths.h"
#include "tests/os/temp_folder.h"

namespace qv::os {
namespace {

using test::TempFolder;

// Waits up to ten seconds for a file that another process writes.
bool appears(const std::string& path) {
  for (int i = 0; i < 100; ++i) {
    if (fileExists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

TEST(Win32Launch, CommandLineStartsAProgramFoundByTheSystem) {
  TempFolder folder;
  std::string marker = folder.file("started.txt");
  for (char& c : marker) c = c == '/' ? '\\' : c;
  const auto launcher = makeDesktopLauncher();
  // cmd.exe is found in the system folder, as a command line without an
  // application name is looked for.
  ASSERT_TRUE(launcher->startProgram("cmd.exe /c echo started> \"" + marker + "\"",
                                     WindowState::Maximised));
  EXPECT_TRUE(appears(marker));
}

TEST(Win32Launch, MissingProgramIsAFailure) {
  const auto launcher = makeDesktopLauncher();
  EXPECT_FALSE(launcher->startProgram("no-such-program-qv.exe arg", WindowState::Normal));
  EXPECT_FALSE(launcher->startProgram("", WindowState::Normal));
}

TEST(Win32Launch, NoProgramIsAssociatedWithAMissingFile) {
  TempFolder folder;
  const auto launcher = makeDesktopLauncher();
  EXPECT_EQ(launcher->findAssociatedProgram(folder.file("Dummy.htm")), "");
}

}  // namespace
}  // namespace qv::os
