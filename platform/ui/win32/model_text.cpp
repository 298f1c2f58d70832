/*
 * Converts text between the model's TextEncoding and the UTF-16 strings that Win32 takes, always
 * going through UTF-8 in both directions. It also turns every line ending into CR LF and maps a
 * byte offset in model text to a UTF-16 offset.
 */
#include "platform/ui/win32/model_text.h"

#include <windows.h>

#include <algorithm>

namespace qv::ui::win32 {
namespace {

std::wstring utf8ToWide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // With a null buffer, this call only reports the length needed. A result of 0 means the
  // conversion failed, and the result is then an empty string.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string wideToUtf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(std::max(length, 0)), '\0');
  if (length > 0) {
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  }
  return utf8;
}

}  // namespace

std::wstring toWide(std::string_view text, TextEncoding encoding) {
  return utf8ToWide(toUtf8(text, encoding));
}

std::string fromWide(std::wstring_view text, TextEncoding encoding) {
  return fromUtf8(wideToUtf8(text), encoding);
}

std::wstring widePath(std::string_view utf8) {
  return utf8ToWide(utf8);
}

// Lone CR, lone LF and CR LF all become CR LF, so "a\rb\nc\r\n" becomes "a\r\nb\r\nc\r\n".
std::wstring withCrLf(std::wstring_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'\r') {
      out += L"\r\n";
      if (i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    } else if (c == L'\n') {
      out += L"\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

// Converts only the first `bytes` of the text and counts the UTF-16 units that result. An offset
// past the end counts the whole text.
std::size_t wideOffset(std::string_view text, std::size_t bytes, TextEncoding encoding) {
  return toWide(text.substr(0, std::min(bytes, text.size())), encoding).size();
}

}  // namespace qv::ui::win32
