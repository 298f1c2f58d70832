// Files on Windows: only regular files open (folders and devices are
// refused at once), the same-file test by volume and file index, the folder
// of a path, and the Replace mode of the text writer putting a whole file in
// place with ReplaceFile / MoveFileEx.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h:
#include <aclapi.h>

#include <fcntl.h>
#include <io.h>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/os/paths.h"
#include "platform/os/private_file.h"
#include "platform/os/regular_file.h"
#include "platform/os/text_file.h"
#include "tests/os/temp_folder.h"

namespace qv::os {
namespace {

using test::TempFolder;

// Iteration never yields "." or "..", and no path it yields is empty, so this counts every entry;
// it throws if the folder is missing.
std::size_t entriesIn(const std::string& folder) {
  std::size_t n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) n += !entry.path().empty();
  return n;
}

TEST(Win32Files, OnlyRegularFilesOpen) {
  TempFolder folder;
  const std::string file = folder.write("a.txt", "x");
  // The result is a CRT descriptor, so it is closed with _close.
  const int fd = openRegularFile(file, O_RDONLY);
  ASSERT_GE(fd, 0);
  _close(fd);

  // Cleared so that the check below sees only what this call set.
  errno = 0;
  EXPECT_EQ(openRegularFile(folder.path(), O_RDONLY), -1);
  EXPECT_EQ(errno, EISDIR);
  // Device names are no documents, wherever they are written.
  for (const std::string& device :
       {std::string("NUL"), std::string("CON"), folder.path() + "\\NUL"}) {
    SCOPED_TRACE(device);
    errno = 0;
    EXPECT_EQ(openRegularFile(device, O_RDONLY), -1);
    // Any errno is accepted here; only a folder is held to EISDIR.
    EXPECT_NE(errno, 0);
    EXPECT_FALSE(isRegularFile(device));
    EXPECT_EQ(TextReader::open(device), nullptr);
    EXPECT_EQ(TextWriter::open(device, TextWriter::Mode::Truncate), nullptr);
  }
  // fileExists is false for a folder and folderExists is false for a file, and a missing name
  // satisfies neither.
  EXPECT_FALSE(fileExists(folder.path()));
  EXPECT_TRUE(folderExists(folder.path()));
  EXPECT_TRUE(fileExists(file));
  EXPECT_FALSE(folderExists(file));
  EXPECT_FALSE(fileExists(folder.file("missing")));
}

TEST(Win32Files, SameFileByVolumeAndIndex) {
  TempFolder folder;
  const std::string a = folder.write("a.txt", "same");
  const std::string b = folder.write("b.txt", "same");
  const std::string link = folder.file("hard.txt");
  // The hard link is a second name for a's data, so it shares a's volume and file index.
  ASSERT_TRUE(CreateHardLinkA(link.c_str(), a.c_str(), nullptr));
  EXPECT_TRUE(sameFile(a, a));
  EXPECT_TRUE(sameFile(a, link));
  // Another spelling of the same name.
  std::string backslashed = a;
  for (char& c : backslashed) c = c == '/' ? '\\' : c;
  EXPECT_TRUE(sameFile(a, backslashed));
  EXPECT_FALSE(sameFile(a, b)) << "equal content is not the same file";
  // A missing file compares as different, not as an error.
  EXPECT_FALSE(sameFile(a, folder.file("missing.txt")));
}

TEST(Win32Files, FolderOfAPath) {
  const struct {
    const char* path;
    const char* folder;
  } cases[] = {
      {"C:\\Scripts\\check.vbs", "C:\\Scripts"},
      {"C:\\check.vbs", "C:\\"},
      {"C:/Scripts/check.vbs", "C:/Scripts"},
      {"\\check.vbs", "\\"},
      {"check.vbs", "."},
      {"\\\\server\\share\\check.vbs", "\\\\server\\share"},
  };
  for (const auto& c : cases) EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
}

TEST(Win32Files, ReplaceKeepsTheTargetUntilTheWholeFileIsClosed) {
  TempFolder folder;
  const std::string target = folder.write("script.vbs", "old\r\n");
  {
    auto writer = TextWriter::open(target, TextWriter::Mode::Replace);
    ASSERT_NE(writer, nullptr);
    ASSERT_TRUE(writer->write("new\nscript\n"));
    // Replace mode writes elsewhere, so the target keeps its old content while the writer is open.
    EXPECT_EQ(readWholeFile(target), "old\r\n") << "nothing replaced before close()";
    ASSERT_TRUE(writer->close());
  }
  // Each "\n" written becomes "\r\n".
  EXPECT_EQ(readWholeFile(target), "new\r\nscript\r\n");
  EXPECT_EQ(entriesIn(folder.path()), 1u) << "no replacement left beside it";

  // A writer dropped without close() leaves the old script and no trace.
  {
    auto writer = TextWriter::open(target, TextWriter::Mode::Replace);
    ASSERT_NE(writer, nullptr);
    ASSERT_TRUE(writer->write("lost\n"));
  }
  EXPECT_EQ(readWholeFile(target), "new\r\nscript\r\n");
  EXPECT_EQ(entriesIn(folder.path()), 1u);

  // A new target is made by the move.
  const std::string fresh = folder.file("fresh.vbs");
  auto writer = TextWriter::open(fresh, TextWriter::Mode::Replace);
  ASSERT_NE(writer, nullptr);
  ASSERT_TRUE(writer->write("a\n"));
  ASSERT_TRUE(writer->close());
  EXPECT_EQ(readWholeFile(fresh), "a\r\n");
  // script.vbs and fresh.vbs, with no leftover temporary file.
  EXPECT_EQ(entriesIn(folder.path()), 2u);
}

TEST(Win32Files, ReadOnlyTargetOrFolderIsNotReplaced) {
  TempFolder folder;
  const std::string target = folder.write("locked.vbs", "keep\r\n");
  // A read-only target is refused already at open, not at close.
  ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(TextWriter::open(target, TextWriter::Mode::Replace), nullptr);
  EXPECT_FALSE(canReplaceFile(target));
  // The attribute is restored so the file is ordinary again before its content is checked.
  SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(readWholeFile(target), "keep\r\n");
  // A folder as the target is refused, and it leaves nothing in the folder.
  EXPECT_EQ(TextWriter::open(folder.path(), TextWriter::Mode::Replace), nullptr);
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(Win32Files, CanReplaceLeavesNothingBehind) {
  TempFolder folder;
  EXPECT_TRUE(canReplaceFile(folder.file("new.vbs")));
  EXPECT_FALSE(fileExists(folder.file("new.vbs")));
  EXPECT_EQ(entriesIn(folder.path()), 0u);
  // A missing parent folder means the file cannot be replaced.
  EXPECT_FALSE(canReplaceFile(folder.file("no\\such\\folder\\new.vbs")));
}

TEST(Win32Files, ReadWholeFileIsUntranslatedAndHeldToItsLimit) {
  TempFolder folder;
  // The literal is split so that "\x1a" cannot absorb the 'c' as a hex digit, and the length 7
  // keeps the embedded NUL.
  const std::string path = folder.write("raw.bin", std::string("a\r\nb\0\x1a"
                                                               "c",
                                                               7));
  // 0x1A is the Ctrl-Z that text-mode reading treats as end of file; here it must come back as
  // data, along with the "\r\n" and the NUL.
  EXPECT_EQ(readWholeFile(path), std::string("a\r\nb\0\x1a"
                                             "c",
                                             7))
      << "Ctrl-Z is data";
  errno = 0;
  // A limit of 6 is below the 7 bytes in the file, so nothing is returned and errno is EFBIG.
  EXPECT_EQ(readWholeFile(path, 6), std::nullopt);
  EXPECT_EQ(errno, EFBIG);
}

// Wine keeps a file's access in the host's mode bits and answers with an
// access list made from them.
bool underWine() {
  // Only Wine's ntdll exports wine_get_version.
  return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

// The one entry of the file's access list grants the user running the test,
// and nothing is inherited from the folder.
void expectOnlyTheUserMayOpen(const std::string& path) {
  std::wstring name(path.begin(), path.end());
  PACL acl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  // The descriptor is allocated by the call and freed with LocalFree at the end; acl points inside
  // it.
  ASSERT_EQ(GetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                  nullptr, &acl, nullptr, &descriptor),
            static_cast<DWORD>(ERROR_SUCCESS));
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  ASSERT_TRUE(GetSecurityDescriptorControl(descriptor, &control, &revision));
  // SE_DACL_PROTECTED means the folder's entries are not inherited.
  EXPECT_TRUE(control & SE_DACL_PROTECTED);
  ASSERT_NE(acl, nullptr);
  ASSERT_EQ(acl->AceCount, 1);
  void* ace = nullptr;
  ASSERT_TRUE(GetAce(acl, 0, &ace));
  auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
  EXPECT_EQ(allowed->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
  HANDLE token = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  // 256 bytes hold the TOKEN_USER with its SID.
  BYTE user[256];
  DWORD size = sizeof user;
  ASSERT_TRUE(GetTokenInformation(token, TokenUser, user, size, &size));
  CloseHandle(token);
  // SidStart is the first field of the SID stored inside the entry, so its address is the SID
  // itself.
  EXPECT_TRUE(EqualSid(reinterpret_cast<TOKEN_USER*>(user)->User.Sid, &allowed->SidStart));
  LocalFree(descriptor);
}

TEST(Win32Files, PrivateFileHoldsExactlyTheBytesForItsUserAlone) {
  TempFolder folder;
  // The old content is longer than the new, so any untruncated tail would show.
  const std::string path = folder.write("answers.txt", "a much longer old content\n");
  ASSERT_TRUE(writePrivateFile(path, "1 = x\n"));
  EXPECT_EQ(readWholeFile(path), "1 = x\n") << "untranslated, old content gone";
  if (underWine()) {
    std::cout << "[ SKIPPED  ] the access list (only a real Windows machine keeps it)\n";
  } else {
    expectOnlyTheUserMayOpen(path);
  }
  EXPECT_FALSE(writePrivateFile(folder.path(), "x"));

  // The temporary file must exist and be empty; the test deletes it afterwards.
  const auto temporary = createTemporaryFile("qvs");
  ASSERT_TRUE(temporary);
  EXPECT_TRUE(fileExists(*temporary));
  EXPECT_EQ(readWholeFile(*temporary), "");
  DeleteFileA(temporary->c_str());
}

}  // namespace
}  // namespace qv::os
