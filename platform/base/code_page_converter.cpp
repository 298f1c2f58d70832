#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <memory>

#include "platform/base/code_page_converter.h"

namespace qv {
namespace {

constexpr std::string_view kUtf8 = "UTF-8";
constexpr std::string_view kWindows1252 = "WINDOWS-1252";

struct IconvCloser {
  void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using Converter = std::unique_ptr<void, IconvCloser>;

Converter openConverter(std::string_view to, std::string_view from) {
  const iconv_t cd = iconv_open(std::string(to).c_str(), std::string(from).c_str());
  const auto failed = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));
  return Converter(cd == failed ? nullptr : cd);
}

// Converts as far as iconv can, then calls `onRefused(text, at, out)` for the
// input iconv refuses (an invalid or unrepresentable sequence); it appends
// what stands for that input and returns how many bytes it took.
std::string convert(std::string_view text, std::string_view to, std::string_view from,
                    const RefusedInput& onRefused) {
  std::string out;
  const Converter converter = openConverter(to, from);
  if (!converter) {
    // No converter (a C library without the code page): each byte as refused.
    for (std::size_t at = 0; at < text.size();) at += onRefused(text, at, out);
    return out;
  }
  const auto cd = static_cast<iconv_t>(converter.get());
  std::size_t at = 0;
  char buffer[1024];
  while (at < text.size()) {
    char* in = const_cast<char*>(text.data() + at);
    std::size_t inLeft = text.size() - at;
    char* next = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t done = iconv(cd, &in, &inLeft, &next, &outLeft);
    const int error = errno;
    out.append(buffer, static_cast<std::size_t>(next - buffer));
    at = text.size() - inLeft;
    if (done != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    // EILSEQ, or EINVAL for a sequence cut off by the end of the text.
    at += onRefused(text, at, out);
  }
  return out;
}

}  // namespace

std::string convertFromWindows1252(std::string_view text, const RefusedInput& onRefused) {
  return convert(text, kUtf8, kWindows1252, onRefused);
}

std::string convertToWindows1252(std::string_view utf8, const RefusedInput& onRefused) {
  return convert(utf8, kWindows1252, kUtf8, onRefused);
}

}  // namespace qv
