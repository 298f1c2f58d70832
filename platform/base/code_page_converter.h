// The system's converter between Windows-1252 and UTF-8, under the
// code-page unit (code_page.h): iconv from the C library here, the Windows
// code page functions in the Windows build (win32/code_page_converter.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

// Called for input the converter refuses (an invalid or unrepresentable
// sequence at `at`): appends what stands for it to `out` and returns how
// many bytes of `text` it took.
using RefusedInput =
    std::function<std::size_t(std::string_view text, std::size_t at, std::string& out)>;

std::string convertFromWindows1252(std::string_view text, const RefusedInput& onRefused);
std::string convertToWindows1252(std::string_view utf8, const RefusedInput& onRefused);

}  // namespace qv
