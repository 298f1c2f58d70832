#include "platform/base/code_page.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/base/code_page_converter.h"
#include "platform/base/text.h"

namespace qv {
namespace {

// How many bytes at the start of `bytes` are ASCII, looked at sixteen at a
// time where the processor tests them at once (SSE2, every x86-64), then
// eight: a template is mostly ASCII, and it is all read for the decision.
std::size_t asciiRun(std::string_view bytes) {
  std::size_t n = 0;
#if defined(__SSE2__)
  for (; n + sizeof(__m128i) <= bytes.size(); n += sizeof(__m128i)) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + n));
    if (_mm_movemask_epi8(block) != 0) break;  // a byte with its high bit set
  }
#endif
  for (; n + 8 <= bytes.size(); n += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + n, sizeof word);
    if (word & 0x8080808080808080ULL) break;
  }
  while (n < bytes.size() && static_cast<unsigned char>(bytes[n]) < 0x80) ++n;
  return n;
}

// A converter may refuse the bytes that Windows leaves undefined (glibc's
// does); Windows itself maps them to the C1 controls of the same number.
bool isUndefinedIn1252(unsigned value) {
  return value == 0x81 || value == 0x8D || value == 0x8F || value == 0x90 || value == 0x9D;
}

bool isAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::string toUtf8(std::string_view text, TextEncoding encoding) {
  if (isAscii(text)) return std::string(text);
  if (encoding == TextEncoding::Windows1252) {
    return convertFromWindows1252(
        text, [](std::string_view in, std::size_t at, std::string& out) -> std::size_t {
          // Only the undefined bytes are refused; any other byte
          // would be a converter missing, and shows as Latin-1.
          appendUtf8(out, static_cast<unsigned char>(in[at]));
          return 1;
        });
  }
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t length = utf8SequenceAt(text, at)) {
      out.append(text.substr(at, length));
      at += length;
    } else {
      appendUtf8(out, static_cast<unsigned char>(text[at]));
      ++at;
    }
  }
  return out;
}

std::string fromUtf8(std::string_view utf8, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8 || isAscii(utf8)) return std::string(utf8);
  return convertToWindows1252(
      utf8, [](std::string_view in, std::size_t at, std::string& out) -> std::size_t {
        char32_t ch = 0;
        const std::size_t length = utf8SequenceAt(in, at, &ch);
        if (length == 0) {
          out += in[at];  // a byte of the code page already
          return 1;
        }
        out += isUndefinedIn1252(ch) ? static_cast<char>(ch) : '?';
        return length;
      });
}

std::string pathForFileSystem(std::string_view text, TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 ? std::string(text) : toUtf8(text, encoding);
}

std::string pathFromFileSystem(std::string_view path, TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 ? std::string(path) : fromUtf8(path, encoding);
}

void EncodingDetector::feed(std::string_view bytes) {
  if (invalid_ || bytes.empty()) return;
  if (pending_.empty()) {
    scan(bytes);
  } else {
    std::string joined = std::move(pending_);
    pending_.clear();
    joined.append(bytes);
    scan(joined);
  }
}

void EncodingDetector::scan(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t ascii = asciiRun(bytes.substr(at));
    at += ascii;
    consumed_ += ascii;
    if (at == bytes.size()) return;
    char32_t ch = 0;
    const std::size_t length = utf8SequenceAt(bytes, at, &ch);
    if (length == 0) {
      if (bytes.size() - at < 4 && beginsUtf8Sequence(bytes.substr(at))) {
        pending_ = std::string(bytes.substr(at));
      } else {
        invalid_ = true;
      }
      return;
    }
    if (consumed_ == 0 && ch == 0xFEFF) byteOrderMark_ = true;
    multiByte_ = true;
    at += length;
    consumed_ += length;
  }
}

TextEncoding EncodingDetector::result() const {
  if (byteOrderMark_) return TextEncoding::Utf8;
  const bool valid = !invalid_ && pending_.empty();
  return valid && multiByte_ ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

}  // namespace qv
