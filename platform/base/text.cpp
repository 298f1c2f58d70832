/*
 * Byte-level text helpers: UTF-8 decoding, checking and encoding, a capacity cut that keeps
 * characters whole, ASCII case-insensitive search and order, a strtok-like splitter, a strtol-like
 * number reader and printf into a string. isValidUtf8 walks text through utf8SequenceAt, and
 * cutToCapacity calls isValidUtf8 before it moves its cut.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace qv {
namespace {

// The C locale's six white-space characters, independent of the current locale.
bool isSpaceC(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::size_t utf8SequenceAt(std::string_view text, std::size_t at, char32_t* ch) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t extra = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    if (ch != nullptr) *ch = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    return 0;
  }
  if (at + extra >= text.size()) return 0;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    value = (value << 6) | (next & 0x3F);
  }
  // Below its length's minimum a form is overlong: C0 80 decodes to 0 and is refused.
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return 0;
  }
  if (ch != nullptr) *ch = value;
  return extra + 1;
}

bool beginsUtf8Sequence(std::string_view bytes) {
  if (bytes.empty()) return false;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  // No lead byte (length 0) or a complete sequence gives false; only a cut-short start such as E2
  // 82 counts.
  if (bytes.size() >= length) return false;
  for (std::size_t k = 1; k < bytes.size(); ++k) {
    if ((static_cast<unsigned char>(bytes[k]) & 0xC0) != 0x80) return false;
  }
  return true;
}

bool isValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8SequenceAt(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

void appendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string cutToCapacity(std::string_view text, std::size_t capacity) {
  if (capacity == 0) return {};
  const std::size_t limit = capacity - 1;
  if (text.size() <= limit) return std::string(text);
  std::size_t cut = limit;
  // For valid UTF-8 the cut steps back over continuation bytes: capacity 3 with 61 E2 82 AC gives
  // limit 2, and text[2] is 82, so only "a" is kept.
  if (isValidUtf8(text)) {
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  return std::string(text.substr(0, cut));
}

std::size_t findNoCase(std::string_view text, std::string_view needle) {
  if (needle.empty()) return 0;
  if (needle.size() > text.size()) return std::string_view::npos;
  const char first = lowerAscii(needle[0]);
  for (std::size_t i = 0; i + needle.size() <= text.size(); ++i) {
    if (lowerAscii(text[i]) == first && equalsNoCase(text.substr(i, needle.size()), needle)) {
      return i;
    }
  }
  return std::string_view::npos;
}

bool containsNoCase(std::string_view text, std::string_view needle) {
  // Unlike findNoCase, an empty needle is not found here.
  if (text.empty() || needle.empty()) return false;
  return findNoCase(text, needle) != std::string_view::npos;
}

bool lessNoCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // As unsigned bytes, values from 0x80 up sort after ASCII whatever char's signedness.
    const auto ca = static_cast<unsigned char>(lowerAscii(a[i]));
    const auto cb = static_cast<unsigned char>(lowerAscii(b[i]));
    if (ca != cb) return ca < cb;
  }
  return a.size() < b.size();
}

std::vector<std::string_view> splitFields(std::string_view text, std::string_view separators,
                                          std::size_t most) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (fields.size() < most) {
    pos = text.find_first_not_of(separators, pos);
    if (pos == std::string_view::npos) break;
    const std::size_t end = text.find_first_of(separators, pos);
    // With no separator after it, the field runs to the end: substr takes npos as the rest.
    fields.push_back(text.substr(pos, end == std::string_view::npos ? end : end - pos));
    if (end == std::string_view::npos) break;
    // One separator is skipped here and find_first_not_of skips the rest of a run, so "a,,b" gives
    // "a" and "b".
    pos = end + 1;
  }
  return fields;
}

LeadingNumber leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isSpaceC(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Unsigned, so that from_chars takes digits only: the sign is read above.
  std::uint64_t magnitude = 0;
  const char* const digits = text.data() + i;
  const auto [stop, error] = std::from_chars(digits, text.data() + text.size(), magnitude);
  // No digits after the white space and sign: value 0 and length 0, whatever was skipped.
  if (stop == digits) return {};
  constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
  // On result_out_of_range from_chars leaves magnitude unset, so this flag alone marks a value
  // past 64 bits.
  const bool tooLarge = error == std::errc::result_out_of_range;
  LeadingNumber number;
  // Length counts from the text's start, white space and sign included: "  +99999999999" takes 14
  // bytes and saturates to 2147483647.
  number.length = static_cast<std::size_t>(stop - text.data());
  if (negative) {
    // Negatives reach one further: "-2147483648" has magnitude kMax + 1 and is negated in 64 bits.
    number.value = tooLarge || magnitude > kMax + 1
                       ? std::numeric_limits<std::int32_t>::min()
                       : static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
  } else {
    number.value = tooLarge || magnitude > kMax ? std::numeric_limits<std::int32_t>::max()
                                                : static_cast<std::int32_t>(magnitude);
  }
  return number;
}

std::int32_t atolText(std::string_view text) {
  return leadingNumber(text).value;
}

std::string formatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // The measuring call consumes a va_list, so it gets a copy.
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out;
  // A negative result (an encoding error) or 0 gives an empty string.
  if (needed > 0) {
    out.resize(static_cast<std::size_t>(needed));
    // size + 1 lets vsnprintf put its terminator in the slot std::string keeps past the end.
    std::vsnprintf(out.data(), out.size() + 1, format, args);
  }
  va_end(args);
  return out;
}

}  // namespace qv
