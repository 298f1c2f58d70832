// Where a Windows program finds itself and its data: the module's folder,
// the common application data folder (asked of shell32 at run time), and
// the small services the scripted backend needs (a memory stream, loading
// a library).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/os/memory_stream.h"
#include "platform/os/paths.h"
#include "platform/os/shared_library.h"

namespace qv::os {
namespace {

// Windows compares names without case.
std::string lower(std::string text) {
  // Lowers the bytes in place by the system's rules; the length is given, so no terminator is
  // needed.
  CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

TEST(Win32Folders, ProgramFolderHoldsThisProgram) {
  // The folder ends with a backslash, so a file name can be appended directly.
  const std::string folder = programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  EXPECT_TRUE(fileExists(folder + "win32_os_test.exe"));
  EXPECT_TRUE(folderExists(folder));
}

TEST(Win32Folders, DataFolderIsTheCommonApplicationDataFolder) {
  // Exactly one data folder, which must equal %ProgramData% apart from case.
  const std::vector<std::string> folders = dataFolders();
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_TRUE(folderExists(folders.front())) << folders.front();
  char expected[MAX_PATH + 1];
  // A length of 0 means the variable is not set.
  const DWORD length = GetEnvironmentVariableA("ProgramData", expected, sizeof expected);
  ASSERT_GT(length, 0u);
  EXPECT_EQ(lower(folders.front()), lower(expected));
}

TEST(Win32Folders, FindInFoldersTakesTheFirstThatHasTheName) {
  const std::string program = programFolder();
  const std::string missing = program + "no-such-folder";
  // Folders are tried in order, and one that does not exist is simply passed over; if no folder
  // has the name, the result is nullopt.
  EXPECT_EQ(findInFolders({missing, program}, "win32_os_test.exe"), program + "win32_os_test.exe");
  EXPECT_EQ(findInFolders({missing}, "win32_os_test.exe"), std::nullopt);
}

TEST(Win32Services, MemoryStreamGivesWhatWasWritten) {
  // Writes go through a FILE*; 100000 bytes go well beyond any small buffer.
  MemoryStream memory;
  ASSERT_NE(memory.file(), nullptr);
  std::fprintf(memory.file(), "line %d\n", 1);
  std::fputs(std::string(100000, 'x').c_str(), memory.file());
  // take() hands over the content and closes the stream, after which file() is null.
  const std::string text = memory.take();
  EXPECT_EQ(text, "line 1\n" + std::string(100000, 'x')) << "no CR added: binary";
  EXPECT_EQ(memory.file(), nullptr);
}

TEST(Win32Services, LibrariesAndTheirSymbols) {
  std::string error;
  // On failure, loadLibrary and findSymbol fill `error` with a reason.
  void* kernel = loadLibrary("kernel32.dll", error);
  ASSERT_NE(kernel, nullptr) << error;
  EXPECT_NE(findSymbol(kernel, "GetTickCount", error), nullptr);
  EXPECT_EQ(findSymbol(kernel, "NoSuchFunction", error), nullptr);
  EXPECT_FALSE(error.empty());
  // Cleared so that the last check sees only the text loadLibrary writes.
  error.clear();
  EXPECT_EQ(loadLibrary(programFolder() + "no_such_module.dll", error), nullptr);
  EXPECT_FALSE(error.empty()) << "the loader's reason is told";
}

}  // namespace
}  // namespace qv::os
