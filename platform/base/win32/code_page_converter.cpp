// Windows-1252 and UTF-8 through the Windows code page functions, which map
// the five undefined bytes to the C1 controls of the same number themselves.
#include <windows.h>

#include "platform/base/code_page_converter.h"
#include "platform/base/text.h"

namespace qv {
namespace {

constexpr UINT kWindows1252 = 1252;

}  // namespace

std::string convertFromWindows1252(std::string_view text, const RefusedInput& onRefused) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int wide = MultiByteToWideChar(kWindows1252, 0, text.data(), size, nullptr, 0);
  std::wstring utf16(static_cast<std::size_t>(wide), L'\0');
  if (wide <= 0 ||
      MultiByteToWideChar(kWindows1252, 0, text.data(), size, utf16.data(), wide) != wide) {
    // No converter for the code page: each byte as refused.
    std::string out;
    for (std::size_t at = 0; at < text.size();) at += onRefused(text, at, out);
    return out;
  }
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
  if (bytes > 0) {
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, out.data(), bytes, nullptr, nullptr);
  }
  return out;
}

std::string convertToWindows1252(std::string_view utf8, const RefusedInput& onRefused) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t ch = 0;
    const std::size_t length = utf8SequenceAt(utf8, at, &ch);
    if (length == 0) {
      at += onRefused(utf8, at, out);
      continue;
    }
    if (ch < 0x80) {
      out += static_cast<char>(ch);
      at += length;
      continue;
    }
    // One character at a time, so that a character the code page cannot
    // hold is told apart from the others; no best-fit look-alikes.
    wchar_t units[2];
    int count = 1;
    if (ch > 0xFFFF) {
      units[0] = static_cast<wchar_t>(0xD800 + ((ch - 0x10000) >> 10));
      units[1] = static_cast<wchar_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
      count = 2;
    } else {
      units[0] = static_cast<wchar_t>(ch);
    }
    char byte[4];
    BOOL usedDefault = FALSE;
    const int written = WideCharToMultiByte(kWindows1252, WC_NO_BEST_FIT_CHARS, units, count, byte,
                                            sizeof byte, nullptr, &usedDefault);
    if (written == 1 && !usedDefault) {
      out += byte[0];
      at += length;
    } else {
      at += onRefused(utf8, at, out);
    }
  }
  return out;
}

}  // namespace qv
