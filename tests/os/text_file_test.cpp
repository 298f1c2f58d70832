// platform/os/text_file.h on POSIX files: the reporting of failed writes,
// files that are no regular files, and the Replace mode with links and
// permissions (the byte-exact cases are in text_file_cases_test.cpp).
#include "platform/os/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include <ostream>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "tests/os/file_size_limit.h"
#include "tests/os/temp_folder.h"

namespace qv::os {
namespace {

using test::TempFolder;

// Checks how TextWriter and TextReader on POSIX report failed writes and reads, how they refuse
// paths that are not regular files, and how Replace mode swaps in a new file. The full-disk tests
// expect a write that still fits in the buffer to succeed and its failure to show at close, while
// a write of twice the buffer size fails at once. Once a write has failed, later writes and closes
// return false. The Replace tests check that the target keeps its old content until close, keeps
// its permissions and symlink, and is left untouched by a failed or unclosed writer.
TEST(TextWriter, FolderThatDoesNotExistIsNull) {
  TempFolder folder;
  EXPECT_EQ(TextWriter::open(folder.file("no/such/folder.txt"), TextWriter::Mode::Truncate),
            nullptr);
  EXPECT_EQ(TextWriter::open(folder.path(), TextWriter::Mode::Truncate), nullptr);
}

using qv::test::FileSizeLimit;

TEST(TextWriter, FullDiskReportedAtClose) {
  TempFolder folder;
  auto writer = TextWriter::open(folder.file("full.txt"), TextWriter::Mode::Truncate);
  ASSERT_NE(writer, nullptr);
  // The limit takes effect after the file is already open, so only the later writes meet it.
  FileSizeLimit full(4);
  EXPECT_TRUE(writer->write("a short text\n"));  // still in the buffer
  EXPECT_FALSE(writer->close());
  EXPECT_TRUE(writer->failed());
  EXPECT_FALSE(writer->close()) << "close is idempotent";
  EXPECT_FALSE(writer->write("more"));
}

TEST(TextWriter, FullDiskReportedByWrite) {
  TempFolder folder;
  auto writer = TextWriter::open(folder.file("full.txt"), TextWriter::Mode::Append);
  ASSERT_NE(writer, nullptr);
  FileSizeLimit full(4);
  // Twice kBufferSize cannot stay buffered, so this write reaches the file and fails right away.
  EXPECT_FALSE(writer->write(std::string(2 * TextWriter::kBufferSize, 'x')));
  EXPECT_TRUE(writer->failed());
  EXPECT_FALSE(writer->write("x")) << "false once any write has failed";
  EXPECT_FALSE(writer->close());
}

// What is not a regular file is refused at once: a FIFO would block the
// open, a device reads or swallows bytes without end.
TEST(TextFiles, OnlyRegularFilesOpenAndNothingBlocks) {
  TempFolder folder;
  const std::string fifo = folder.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ::symlink("/dev/zero", folder.file("zero-link").c_str());
  // A symlink to /dev/zero is refused just like the device, and so is a folder. fileExists is
  // false for every one of them.
  for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/full"),
                                  folder.file("zero-link"), folder.path()}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(TextReader::open(path), nullptr);
    for (auto mode :
         {TextWriter::Mode::Truncate, TextWriter::Mode::Append, TextWriter::Mode::Replace}) {
      EXPECT_EQ(TextWriter::open(path, mode), nullptr);
    }
    EXPECT_EQ(readWholeFile(path), std::nullopt);
    EXPECT_FALSE(fileExists(path));
  }
}

// /proc/self/mem is a regular file whose first page cannot be read (EIO).
TEST(TextReader, FailedReadIsNoEndOfFile) {
  // The file opens, but reading its first page fails. readLine therefore returns false with
  // failed() set, while the reader below reaches its end with failed() left false.
  auto reader = TextReader::open("/proc/self/mem");
  ASSERT_NE(reader, nullptr);
  std::string line = "old";
  EXPECT_FALSE(reader->readLine(line, 2000));
  EXPECT_TRUE(reader->failed());
  EXPECT_EQ(line, "");

  TempFolder folder;
  auto good = TextReader::open(folder.write("in.txt", "a\n"));
  ASSERT_NE(good, nullptr);
  while (good->readLine(line, 2000)) {
  }
  EXPECT_FALSE(good->failed()) << "the end of the file is no failure";
}

// ---- Replace: the target keeps what it held until the new file is whole.

TEST(TextWriterReplace, NewFileTakesThePlaceWithTheOldPermissions) {
  TempFolder folder;
  const std::string path = folder.write("script.vbs", "old\r\n");
  ::chmod(path.c_str(), 0751);
  auto writer = TextWriter::open(path, TextWriter::Mode::Replace);
  ASSERT_NE(writer, nullptr);
  EXPECT_TRUE(writer->write("new\n"));
  // Until close the new bytes are held apart from the target, which still reads old.
  EXPECT_EQ(readWholeFile(path), "old\r\n") << "nothing changes before the close";
  EXPECT_TRUE(writer->close());
  EXPECT_EQ(readWholeFile(path), "new\r\n");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The mask keeps the permission, setuid, setgid and sticky bits and drops the file type bits.
  EXPECT_EQ(st.st_mode & 07777, 0751u);
  // A single entry means no temporary file stayed beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
      << "no temporary file is left";
}

TEST(TextWriterReplace, LinkKeptAndItsFileReplaced) {
  TempFolder folder;
  const std::string real = folder.write("real.vbs", "old");
  const std::string link = folder.file("link.vbs");
  ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
  auto writer = TextWriter::open(link, TextWriter::Mode::Replace);
  ASSERT_NE(writer, nullptr);
  EXPECT_TRUE(writer->write("new"));
  EXPECT_TRUE(writer->close());
  // Replace writes through the link: the link remains a link and the file it points to gets the
  // new bytes.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(readWholeFile(real), "new");
}

TEST(TextWriterReplace, FailureKeepsTheTargetAndLeavesNothing) {
  TempFolder folder;
  const std::string path = folder.write("script.vbs", "old");
  {
    auto writer = TextWriter::open(path, TextWriter::Mode::Replace);
    ASSERT_NE(writer, nullptr);
    FileSizeLimit full(16);
    EXPECT_FALSE(writer->write(std::string(2 * TextWriter::kBufferSize, 'x')));
    EXPECT_FALSE(writer->close());
  }
  {
    // This writer is destroyed without close. Its successful write must still not replace the
    // target, unlike the buffered write of a Truncate writer in DestructorWritesTheBuffer.
    auto unclosed = TextWriter::open(path, TextWriter::Mode::Replace);
    ASSERT_NE(unclosed, nullptr);
    EXPECT_TRUE(unclosed->write("never closed"));
  }
  {
    auto absent = TextWriter::open(folder.file("new.vbs"), TextWriter::Mode::Replace);
    ASSERT_NE(absent, nullptr);
    FileSizeLimit full(1);
    // The write's result is not checked, because the failure may show at the write or at close.
    absent->write("xx");
    EXPECT_FALSE(absent->close());
  }
  EXPECT_EQ(readWholeFile(path), "old");
  EXPECT_FALSE(std::filesystem::exists(folder.file("new.vbs"))) << "a missing target stays absent";
  // Only script.vbs remains in the folder, so none of the three writers left a file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(TextWriterReplace, MissingFolderOrUnwritableTargetIsNull) {
  TempFolder folder;
  EXPECT_EQ(TextWriter::open(folder.file("no/such/new.vbs"), TextWriter::Mode::Replace), nullptr);
  if (::geteuid() != 0) {  // root writes anything
    const std::string locked = folder.write("locked.vbs", "old");
    ::chmod(locked.c_str(), 0444);
    // A read-only target makes Replace fail at open, not later at close.
    EXPECT_EQ(TextWriter::open(locked, TextWriter::Mode::Replace), nullptr);
  }
}

TEST(TextWriter, WriteAfterCloseFails) {
  TempFolder folder;
  auto writer = TextWriter::open(folder.file("x.txt"), TextWriter::Mode::Truncate);
  ASSERT_NE(writer, nullptr);
  EXPECT_TRUE(writer->close());
  // A second close on a writer that succeeded returns true again.
  EXPECT_TRUE(writer->close());
  EXPECT_FALSE(writer->write("late"));
  // The rejected write adds nothing, so the file exists and is empty.
  EXPECT_EQ(readWholeFile(folder.file("x.txt")), "");
}

TEST(TextWriter, DestructorWritesTheBuffer) {
  TempFolder folder;
  { TextWriter::open(folder.file("d.txt"), TextWriter::Mode::Truncate)->write("a\n"); }
  EXPECT_EQ(readWholeFile(folder.file("d.txt")), "a\r\n");
}

}  // namespace
}  // namespace qv::os
