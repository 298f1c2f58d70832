// Windows text-mode semantics of platform/os/text_file.h, as one table of
// byte-exact cases, and the plain reading and writing modes. These run in
// both builds: the Windows one must write the same bytes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "platform/os/text_file.h"
#include "tests/os/temp_folder.h"

namespace qv::os {
namespace {

using test::TempFolder;

// Checks TextReader and TextWriter byte for byte against a table of cases, plus a few standalone
// tests of opening, capacity, round trips and the write modes. Each TextCase runs through
// ByteExact. A read case writes its bytes raw through TempFolder and collects what readLine
// returns at the case's capacity. A write case writes its texts in order and compares the whole
// file. kBuf is the reader's buffer size, so xs(kBuf - 1) followed by CR makes the CR the last
// byte of a buffer and puts the next byte at the start of the following one.
constexpr std::size_t kBuf = TextReader::kBufferSize;

enum class Direction { Read, Write };

// Read: the file holds `bytes`; readLine with `capacity` gives `texts`.
// Write: `texts` written one after the other give the file `bytes`.
struct TextCase {
  const char* name;
  Direction direction;
  // Used only by read cases. Write cases set it to 0.
  std::size_t capacity;
  std::string bytes;
  std::vector<std::string> texts;
};

// Shown as its name where the test reports the case.
void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.name;
}

std::string xs(std::size_t n) {
  return std::string(n, 'x');
}

// readLine's capacity counts a terminating byte, so a line holds at most capacity minus one bytes.
// With capacity 5, "abcdefghij\n" comes back as abcd, efgh and ij\n. A translated CR LF counts as
// one byte: with capacity 5, "abc\r\nd" gives "abc\n". When the cut falls just before the pair, as
// with capacity 4 and "abc\r\n", the pair arrives alone as "\n".
const TextCase kCases[] = {
    // ---- reading
    {"ReadCrLfAsLf", Direction::Read, 2000, "a\r\nb\r\n", {"a\n", "b\n"}},
    {"ReadLfAsLf", Direction::Read, 2000, "a\nb\n", {"a\n", "b\n"}},
    {"ReadLoneCrKept", Direction::Read, 2000, "a\rb\r\nc\r", {"a\rb\n", "c\r"}},
    {"ReadCrCrLfKeepsFirstCr", Direction::Read, 2000, "a\r\r\nb", {"a\r\n", "b"}},
    {"ReadCrLfCrLf", Direction::Read, 2000, "\r\n\r\n", {"\n", "\n"}},
    {"ReadNoFinalLineFeed", Direction::Read, 2000, "a\nlast", {"a\n", "last"}},
    {"ReadEmptyFile", Direction::Read, 2000, "", {}},
    {"ReadLongLineAsSeveral", Direction::Read, 5, "abcdefghij\n", {"abcd", "efgh", "ij\n"}},
    {"ReadLineOfExactlyCapacityMinusOne", Direction::Read, 4, "abc\nd", {"abc", "\n", "d"}},
    {"ReadCapacityCountsTranslatedBytes", Direction::Read, 5, "abc\r\nd", {"abc\n", "d"}},
    {"ReadCrLfAtTheCut", Direction::Read, 4, "ab\r\ncd", {"ab\n", "cd"}},
    {"ReadCutBeforeCrLf", Direction::Read, 4, "abc\r\n", {"abc", "\n"}},
    {"ReadTemplateCapacity", Direction::Read, 2000, xs(2000) + "\r\n", {xs(1999), "x\n"}},
    {"ReadCrLfStraddlingBuffer",
     Direction::Read,
     2 * kBuf,
     xs(kBuf - 1) + "\r\nend",
     {xs(kBuf - 1) + "\n", "end"}},
    {"ReadCrLfStraddlingBufferAtCut",
     Direction::Read,
     kBuf + 1,
     xs(kBuf - 1) + "\r\n",
     {xs(kBuf - 1) + "\n"}},
    {"ReadCrLfStraddlingBufferShortLines", Direction::Read, 2000, xs(kBuf - 1) + "\r\n",
     [] {
       // Expected pieces for capacity 2000: full runs of 1999 x's while more than 1999 remain,
       // then the remainder with the translated line feed.
       std::vector<std::string> lines;
       std::size_t left = kBuf - 1;
       for (; left > 1999; left -= 1999) lines.push_back(xs(1999));
       lines.push_back(xs(left) + "\n");
       return lines;
     }()},
    {"ReadLoneCrAtBufferEnd",
     Direction::Read,
     2 * kBuf,
     xs(kBuf - 1) + "\ry\n",
     {xs(kBuf - 1) + "\ry\n"}},
    {"ReadCrAtBufferEndAndFileEnd",
     Direction::Read,
     2 * kBuf,
     xs(kBuf - 1) + "\r",
     {xs(kBuf - 1) + "\r"}},
    {"ReadNulBytesKept",
     Direction::Read,
     2000,
     std::string("a\0b\r\n", 5),
     {std::string("a\0b\n", 4)}},
    // ---- writing
    {"WriteLfAsCrLf", Direction::Write, 0, "a\r\nb\r\n", {"a\n", "b\n"}},
    {"WriteTextWithoutLf", Direction::Write, 0, "abc", {"abc"}},
    {"WriteSeveralLfInOnePiece", Direction::Write, 0, "\r\n\r\nx\r\n", {"\n\nx\n"}},
    {"WriteCrLfKeptAsOnePair", Direction::Write, 0, "a\r\nb\r\n", {"a\r\nb\r\n"}},
    {"WriteCrLfSplitAcrossWrites", Direction::Write, 0, "a\r\nb", {"a\r", "\nb"}},
    {"WriteCrCrLfKeepsTheFirstCr", Direction::Write, 0, "a\r\r\n", {"a\r\r\n"}},
    {"WriteCrThenTextThenLf", Direction::Write, 0, "\rx\r\n", {"\r", "x\n"}},
    {"WriteLoneCrKept", Direction::Write, 0, "a\rb", {"a\rb"}},
    {"WriteNothing", Direction::Write, 0, "", {}},
    {"WritePiecesJoined", Direction::Write, 0, "ab\r\nc", {"a", "b", "\n", "c"}},
    {"WriteAcrossBuffer",
     Direction::Write,
     0,
     xs(kBuf - 1) + "\r\n" + xs(kBuf) + "\r\nz",
     {xs(kBuf - 1) + "\n", xs(kBuf) + "\n", "z"}},
};

class TextFile : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextFile, ByteExact) {
  const TextCase& c = GetParam();
  TempFolder folder;
  // The bytes are written raw, so the reader sees every CR exactly as the case gives it.
  if (c.direction == Direction::Read) {
    const std::string path = folder.write("in.txt", c.bytes);
    auto reader = TextReader::open(path);
    ASSERT_NE(reader, nullptr);
    std::vector<std::string> lines;
    std::string line;
    while (reader->readLine(line, c.capacity)) lines.push_back(line);
    EXPECT_EQ(lines, c.texts);
    // Once the end is reached, readLine keeps returning false and leaves the line empty instead of
    // keeping the last text.
    EXPECT_FALSE(reader->readLine(line, c.capacity)) << "the end of the file stays the end";
    EXPECT_EQ(line, "");
  } else {
    const std::string path = folder.file("out.txt");
    auto writer = TextWriter::open(path, TextWriter::Mode::Truncate);
    ASSERT_NE(writer, nullptr);
    for (const std::string& text : c.texts) EXPECT_TRUE(writer->write(text));
    EXPECT_TRUE(writer->close());
    // The whole file is compared, so a CR added or missing anywhere fails the case.
    EXPECT_EQ(readWholeFile(path), c.bytes);
  }
}

// Each instance is named from the case's name field, for example
// Cases/TextFile.ByteExact/ReadLoneCrKept. gtest requires these names to be unique and made only
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TextFile, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(TextReader, MissingFileIsNull) {
  TempFolder folder;
  EXPECT_EQ(TextReader::open(folder.file("missing.txt")), nullptr);
}

// Capacities 1 and 0 leave no room for a byte beside the terminator. readLine then returns false
// and clears the line, but consumes nothing, so the later call with capacity 10 still gets abc\n.
TEST(TextReader, CapacityBelowTwoReadsNothing) {
  TempFolder folder;
  auto reader = TextReader::open(folder.write("in.txt", "abc\n"));
  ASSERT_NE(reader, nullptr);
  std::string line = "old";
  EXPECT_FALSE(reader->readLine(line, 1));
  EXPECT_EQ(line, "");
  EXPECT_FALSE(reader->readLine(line, 0));
  ASSERT_TRUE(reader->readLine(line, 10));
  EXPECT_EQ(line, "abc\n");
}

TEST(TextReader, LinesOfTheWrittenFileComeBack) {
  TempFolder folder;
  const std::string path = folder.file("round.txt");
  std::string text;
  // Every line ends in LF. The writer stores CR LF and the reader translates it back, so the
  // joined lines must equal this text.
  for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + "\n";
  {
    auto writer = TextWriter::open(path, TextWriter::Mode::Truncate);
    ASSERT_NE(writer, nullptr);
    ASSERT_TRUE(writer->write(text));
    ASSERT_TRUE(writer->close());
  }
  auto reader = TextReader::open(path);
  ASSERT_NE(reader, nullptr);
  std::string back, line;
  while (reader->readLine(line, 2000)) back += line;
  EXPECT_EQ(back, text);
}

TEST(TextWriter, AppendKeepsWhatIsThere) {
  TempFolder folder;
  const std::string path = folder.write("log.txt", "old\r\n");
  auto writer = TextWriter::open(path, TextWriter::Mode::Append);
  ASSERT_NE(writer, nullptr);
  // The single-char overload translates '\n' to CR LF just as the string overload does.
  EXPECT_TRUE(writer->write('n'));
  EXPECT_TRUE(writer->write('\n'));
  EXPECT_TRUE(writer->close());
  EXPECT_EQ(readWholeFile(path), "old\r\nn\r\n");
}

TEST(TextWriter, TruncateReplacesWhatIsThere) {
  TempFolder folder;
  const std::string path = folder.write("script.vbs", "old content\r\n");
  auto writer = TextWriter::open(path, TextWriter::Mode::Truncate);
  ASSERT_NE(writer, nullptr);
  EXPECT_TRUE(writer->write("new\n"));
  EXPECT_TRUE(writer->close());
  EXPECT_EQ(readWholeFile(path), "new\r\n");
}

}  // namespace
}  // namespace qv::os
