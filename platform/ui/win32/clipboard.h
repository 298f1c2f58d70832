// The clipboard of the Windows backend: single-byte text (CF_TEXT, the ANSI
// code page), as the programs' texts are.
#pragma once

#include <string>
#include <string_view>

namespace qv::ui::win32 {

// Empties the clipboard and puts the text on it; false when the clipboard
// cannot be opened or the memory cannot be had.
bool setClipboardText(std::string_view text);
// The clipboard's text; empty when it holds none.
std::string clipboardText();

}  // namespace qv::ui::win32
