// The programs' texts are single-byte, in the system's ANSI code page. The
// Windows services are called through their wide-character (W) functions,
// every text converted from and to the ANSI code page here, so that names
// the code page cannot hold fail cleanly instead of being guessed at.
#pragma once

#include <string>
#include <string_view>

namespace qv::os::win32 {

// ANSI code page -> UTF-16.
std::wstring widen(std::string_view text);
// UTF-16 -> ANSI code page; characters the code page lacks become "?".
std::string narrow(std::wstring_view text);

// The system's text for an error code (GetLastError, WSAGetLastError),
// without the trailing line break.
std::string errorText(unsigned long code);

}  // namespace qv::os::win32
