// Texts in the code page of a run. The wizard keeps a script's texts as bytes
// of the code page the Windows tools write them in; they are converted only
// where they meet something that speaks UTF-8 (a toolkit, a terminal, a
// transcript, an answers file, a Linux file name).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

enum class TextEncoding {
  // Valid UTF-8 as it stands; a byte that is part of no valid sequence is the
  // Latin-1 character of the same number. Also the rule before a run has an
  // encoding of its own, and in the console browser.
  Utf8,
  // The Western European ANSI code page of Windows.
  Windows1252,
};

// The text's bytes, read in `encoding`, as UTF-8. Windows-1252 maps its five
// undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the control characters of
// the same number, as Windows does.
std::string toUtf8(std::string_view text, TextEncoding encoding);

// UTF-8 as bytes of `encoding`. A character that Windows-1252 cannot hold
// becomes "?", as a single-byte Windows edit control writes it; a byte that is
// part of no valid UTF-8 sequence is taken as a byte of the code page already.
std::string fromUtf8(std::string_view utf8, TextEncoding encoding);

// A Linux file name is UTF-8 bytes; a path the program holds is bytes of its
// encoding. In a UTF-8 run both are the same bytes, taken as they stand.
std::string pathForFileSystem(std::string_view text, TextEncoding encoding);
std::string pathFromFileSystem(std::string_view path, TextEncoding encoding);

// Tells the encoding of a file's bytes, fed in pieces of any size: UTF-8 when
// they begin with a byte-order mark, or are valid UTF-8 holding at least one
// multi-byte character; Windows-1252 otherwise (plain ASCII included).
class EncodingDetector {
 public:
  void feed(std::string_view bytes);
  TextEncoding result() const;

 private:
  void scan(std::string_view bytes);

  std::string pending_;  // a sequence's beginning, cut off by the end of a piece
  std::size_t consumed_ = 0;
  bool byteOrderMark_ = false;
  bool multiByte_ = false;
  bool invalid_ = false;
};

}  // namespace qv
