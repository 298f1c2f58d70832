// Text helpers shared by both programs: fixed capacities kept as behaviour,
// case-insensitive tests and order, the field splitter and the reading of
// numbers.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// Byte order with letters compared without case; a text goes before a longer
// one it begins.
bool lessNoCase(std::string_view a, std::string_view b);

// The fields of `text` between any of the `separators`, as strtok finds them:
// runs of separators give no empty field. At most `most` fields.
std::vector<std::string_view> splitFields(
    std::string_view text, std::string_view separators,
    std::size_t most = std::numeric_limits<std::size_t>::max());

// A decimal number read as the C library's strtol reads it on a 32-bit long:
// leading white space, optional sign, digits up to the first other character.
// `length` is how many bytes it took, 0 when nothing converts (value 0).
// Values beyond the 32-bit range saturate, as the Windows run time does.
struct LeadingNumber {
  std::int32_t value = 0;
  std::size_t length = 0;
};
LeadingNumber leadingNumber(std::string_view text);
// The C library's atol on a 32-bit long: leadingNumber's value.
std::int32_t atolText(std::string_view text);

// A text that is a decimal number and nothing else (digits, a minus sign
// before them for a signed type) and fits in T; nullopt otherwise.
template <class T>
std::optional<T> wholeNumber(std::string_view text) {
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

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
