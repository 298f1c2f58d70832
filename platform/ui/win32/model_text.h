// Texts between the dialog model (bytes of the run's encoding, "&" mnemonics
// as Windows reads them) and the wide-character Windows controls.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/code_page.h"

namespace qv::ui::win32 {

std::wstring toWide(std::string_view text, TextEncoding encoding);
std::string fromWide(std::wstring_view text, TextEncoding encoding);
// A UTF-8 path (as scripts give them) for the wide file functions.
std::wstring widePath(std::string_view utf8);

// A multi-line edit control breaks lines at CR LF only.
std::wstring withCrLf(std::wstring_view text);
// An offset in the model's bytes as characters of the control, and back.
std::size_t wideOffset(std::string_view text, std::size_t bytes, TextEncoding encoding);

}  // namespace qv::ui::win32
