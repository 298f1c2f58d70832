// Text helpers shared by both programs: fixed capacities kept as behaviour,
// case-insensitive tests and the C library's number conversion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// A text that a fixed buffer of `capacity` bytes (terminator included) would
// hold: at most capacity - 1 bytes. When the text is valid UTF-8 the cut is
// moved back to a character boundary, so no character is split.
std::string cutToCapacity(std::string_view text, std::size_t capacity);

// Letters compared without regard to case (ASCII, as the C locale does).
// Inline: the template engine compares tag beginnings at every "<" and "T".
inline char lowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
inline bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Most texts match in case too; lowering only on a difference halves the work.
    if (a[i] != b[i] && lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}
inline bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}
// Position of the first occurrence of `needle` in `text`, letters compared
// without case; npos when absent. An empty needle is found at 0.
std::size_t findNoCase(std::string_view text, std::string_view needle);
// True when `needle` occurs in `text`; false for an empty text or needle.
bool containsNoCase(std::string_view text, std::string_view needle);

// The C library's atol on a 32-bit long: leading white space, optional sign,
// decimal digits up to the first other character; 0 when nothing converts.
// Values beyond the 32-bit range saturate, as the Windows run time does.
std::int32_t atolText(std::string_view text);

// printf-style formatting into a std::string.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Length of the valid UTF-8 sequence that begins at text[at] (1 for ASCII),
// 0 when none does (a stray byte, an overlong form, a surrogate, a sequence
// cut off by the end). `ch`, when given, receives the character.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at, char32_t* ch = nullptr);
// True when `bytes` could be the first bytes of a valid multi-byte sequence
// that goes on after them (a lead byte and continuation bytes, too few).
bool beginsUtf8Sequence(std::string_view bytes);
bool isValidUtf8(std::string_view text);
// Appends the character `ch` as UTF-8.
void appendUtf8(std::string& out, char32_t ch);

}  // namespace qv
