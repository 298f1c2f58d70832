// The run's code page: Windows-1252 to UTF-8 and back as Windows converts,
// "?" for what the code page cannot hold, the UTF-8 rule with its Latin-1
// fallback, and telling a file's encoding from its bytes in any pieces.
#include "platform/base/code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/text.h"

namespace qv {
namespace {

// kAnsi and kUtf8 are the two encodings a run can have: the tests pass them to each conversion and
// compare them with what the detector returns.
constexpr TextEncoding kAnsi = TextEncoding::Windows1252;
constexpr TextEncoding kUtf8 = TextEncoding::Utf8;

// Builds the 128 bytes 0x80 through 0xFF in order, each once, so a single round trip covers every
// byte that ASCII leaves out.
std::string everyHighByte() {
  std::string bytes;
  for (int b = 0x80; b <= 0xFF; ++b) bytes += static_cast<char>(b);
  return bytes;
}

// Each case reads the bytes as Windows-1252 and expects these exact UTF-8 bytes. The five
// undefined bytes become the two-byte C1 control of the same value rather than a replacement, and
// 0xA0 to 0xFF become the code point equal to the byte.
TEST(CodePage, Windows1252BytesShowAsWindowsShowsThem) {
  struct Case {
    const char* bytes;
    const char* utf8;
  };
  const Case cases[] = {
      {"\x80", "\u20AC"},  // euro sign
      {"\x84", "\u201E"},  // low double quote
      {"\x93\x94", "\u201C\u201D"},
      {"\x96", "\u2013"},  // en dash
      {"\x9F", "\u0178"},
      // The five bytes Windows-1252 leaves undefined: the C1 controls.
      {"\x81", "\xC2\x81"},
      {"\x8D", "\xC2\x8D"},
      {"\x8F", "\xC2\x8F"},
      {"\x90", "\xC2\x90"},
      {"\x9D", "\xC2\x9D"},
      {"\xA0", "\xC2\xA0"},
      {"Gr\xFC\xDF"
       "e \xE9",
       "Gr\u00FC\u00DFe \u00E9"},
      {"\xFF", "\u00FF"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    // The trace prints the raw bytes of a failing case, which need not show as readable text.
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(toUtf8(c.bytes, kAnsi), c.utf8);
  }
}

// All 128 high bytes go in, and the UTF-8 that comes out must be valid. Counting it one sequence
// at a time must give 128 characters, so no byte was merged or dropped. Converting back must give
// the same 128 bytes, which shows the mapping is one-to-one.
TEST(CodePage, EveryWindows1252ByteIsOneCharacterAndComesBack) {
  const std::string bytes = everyHighByte();
  const std::string utf8 = toUtf8(bytes, kAnsi);
  ASSERT_TRUE(isValidUtf8(utf8));
  std::size_t characters = 0;
  // The loop advances by utf8SequenceAt, which returns the length of the sequence at an offset. A
  // 0 would never move `at`, so the validity assert above must stop the test first.
  for (std::size_t at = 0; at < utf8.size(); at += utf8SequenceAt(utf8, at)) ++characters;
  EXPECT_EQ(characters, bytes.size());
  EXPECT_EQ(fromUtf8(utf8, kAnsi), bytes);
}

// Each UTF-8 character becomes its Windows-1252 byte, and each character outside the code page
// becomes one "?" whatever its length in bytes. A byte that starts no valid sequence is kept as it
// is, as the "caf\xE9" case shows.
TEST(CodePage, TypedTextBecomesSingleBytesAndWhatDoesNotFitAQuestionMark) {
  struct Case {
    const char* utf8;
    const char* bytes;
  };
  const Case cases[] = {
      {"\u00E9", "\xE9"},
      {"\u00FC", "\xFC"},
      {"\u20AC", "\x80"},
      {"\u2013", "\x96"},
      {"Sauvegarde \u00E9chou\u00E9e",
       "Sauvegarde \xE9"
       "chou\xE9"
       "e"},
      {"Festplatte fast voll \u2013 5 % frei", "Festplatte fast voll \x96 5 % frei"},
      {"\u2713", "?"},                   // check mark: not in the code page
      {"a\u2713b\U0001F600c", "a?b?c"},  // one "?" per character, four bytes or three
      {"\xC2\x81\xC2\x9D", "\x81\x9D"},  // the undefined bytes come back
      {"caf\xE9", "caf\xE9"},            // not UTF-8: a byte of the code page already
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(fromUtf8(c.utf8, kAnsi), c.bytes);
  }
}

// Under the UTF-8 rule, toUtf8 copies valid sequences and turns each stray byte into the Latin-1
// character of the same value, so a lone 0xE9 becomes C3 A9. fromUtf8 changes nothing, not even a
// stray byte.
TEST(CodePage, Utf8KeepsValidSequencesAndShowsStrayBytesAsLatin1) {
  EXPECT_EQ(toUtf8("a\u00E9\u20AC", kUtf8), "a\u00E9\u20AC");
  EXPECT_EQ(toUtf8("a\xE9z", kUtf8), "a\u00E9z");
  EXPECT_EQ(toUtf8("\u00E9\xE9", kUtf8), "\u00E9\u00E9");  // each sequence on its own
  EXPECT_EQ(fromUtf8("\u2713", kUtf8), "\u2713");
  EXPECT_EQ(fromUtf8("a\xE9", kUtf8), "a\xE9");
}

// For a Windows-1252 run the code-page byte 0xFC becomes UTF-8 ü on the way to the file system and
// 0xFC again on the way back. For a UTF-8 run both directions leave even a stray byte untouched.
TEST(CodePage, PathsAreConvertedOnlyForACodePageRun) {
  EXPECT_EQ(pathForFileSystem("/tmp/Pr\xFC"
                              "fung.vbs",
                              kAnsi),
            "/tmp/Pr\u00FCfung.vbs");
  EXPECT_EQ(pathFromFileSystem("/tmp/Pr\u00FCfung.vbs", kAnsi),
            "/tmp/Pr\xFC"
            "fung.vbs");
  EXPECT_EQ(pathForFileSystem("/tmp/a\xE9", kUtf8), "/tmp/a\xE9");
  EXPECT_EQ(pathFromFileSystem("/tmp/a\xE9", kUtf8), "/tmp/a\xE9");
}

// Feeds each piece in order to one detector and reads the result once at the end, so a test can
// split the same bytes anywhere and expect the same answer.
TextEncoding detect(const std::vector<std::string>& pieces) {
  EncodingDetector detector;
  for (const std::string& piece : pieces) detector.feed(piece);
  return detector.result();
}

// A byte-order mark at the very start makes a file UTF-8 whatever follows. Otherwise the file is
// UTF-8 only if it has a multi-byte character and every byte above ASCII lies in a valid sequence.
// Empty and pure-ASCII input counts as Windows-1252.
TEST(CodePage, AFileIsUtf8WithAByteOrderMarkOrAMultiByteCharacter) {
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
    TextEncoding expected;
  };
  const Case cases[] = {
      {"empty", {}, kAnsi},
      {"ASCII only", {"WScript.Echo 1\r\n"}, kAnsi},
      {"byte-order mark and ASCII", {"\xEF\xBB\xBFx = 1\n"}, kUtf8},
      {"byte-order mark, then not UTF-8",
       {"\xEF\xBB\xBF",
        "Gr\xFC\xDF"
        "e\n"},
       kUtf8},
      {"a UTF-8 umlaut", {"' Gr\u00FC\u00DFe\n"}, kUtf8},
      {"a Windows-1252 umlaut",
       {"' Gr\xFC\xDF"
        "e\n"},
       kAnsi},
      {"UTF-8, then a stray byte", {"\u00E9 ok\n", "\xE9\n"}, kAnsi},
      {"a sequence cut off by the end", {"abc\xE2\x82"}, kAnsi},
      {"an overlong form", {"\xC0\xAF"}, kAnsi},
      {"a byte-order mark after the start", {"x\xEF\xBB\xBF", "\xE9"}, kAnsi},
      {"a byte-order mark split over pieces", {"\xEF", "\xBB", "\xBF\xE9"}, kUtf8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(detect(c.pieces), c.expected);
  }
}

// Cuts the 21-byte text into three pieces at every pair of offsets, 253 splits in all. These
// include empty pieces and cuts inside the euro's three bytes and the emoji's four, so a partial
// sequence must carry over from one piece to the next.
TEST(CodePage, ASequenceSplitBetweenPiecesAnywhereIsStillUtf8) {
  const std::string text = "Euro \u20AC and \U0001F600 end";
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    for (std::size_t second = cut; second <= text.size(); ++second) {
      SCOPED_TRACE(std::to_string(cut) + "," + std::to_string(second));
      EXPECT_EQ(detect({text.substr(0, cut), text.substr(cut, second - cut), text.substr(second)}),
                kUtf8);
    }
  }
}

// ASCII is skipped a block at a time: a character of another kind is seen
// wherever it lies against those blocks.
TEST(CodePage, ACharacterIsSeenAnywhereInALongLine) {
  // Places the character at each of the 41 offsets in 40 ASCII bytes. The third check puts a valid
  // é first, so only the later stray 0xE9 can turn the answer to Windows-1252.
  const std::string ascii(40, 'x');
  for (std::size_t at = 0; at <= ascii.size(); ++at) {
    SCOPED_TRACE(at);
    const std::string before = ascii.substr(0, at);
    const std::string after = ascii.substr(at) + "\n";
    EXPECT_EQ(detect({before + "\u00E9" + after}), kUtf8);
    EXPECT_EQ(detect({before + "\xE9" + after}), kAnsi);
    EXPECT_EQ(detect({"\u00E9" + before + "\xE9" + after}), kAnsi);
  }
}

// utf8SequenceAt gives the length of one whole, valid sequence at the offset. It gives 0 for an
// overlong form, a surrogate, a value above U+10FFFF, a cut-off sequence, a lone continuation
// byte, or a byte that starts nothing.
TEST(CodePage, OnlyValidSequencesCount) {
  struct Case {
    const char* bytes;
    std::size_t length;
  };
  const Case cases[] = {
      {"a", 1},
      {"\xC3\xA9", 2},
      {"\xE2\x82\xAC", 3},
      {"\xF0\x9F\x98\x80", 4},
      {"\xC0\x80", 0},
      {"\xED\xA0\x80", 0},      // overlong, surrogate
      {"\xF4\x90\x80\x80", 0},  // beyond U+10FFFF
      {"\xE2\x82", 0},
      {"\x80", 0},
      {"\xFF", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(utf8SequenceAt(c.bytes, 0), c.length);
  }
  // True only for a lead byte whose continuation bytes so far could still be completed. E2 82
  // needs one more byte, E2 82 AC is already whole, and E2 followed by 'x' can never be finished.
  EXPECT_TRUE(beginsUtf8Sequence("\xE2\x82"));
  EXPECT_FALSE(beginsUtf8Sequence("\xE2\x82\xAC"));  // whole already
  EXPECT_FALSE(beginsUtf8Sequence("\xE2x"));
  EXPECT_FALSE(beginsUtf8Sequence("\x80"));
}

}  // namespace
}  // namespace qv
