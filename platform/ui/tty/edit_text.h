// Editing an edit field's text in the model: bytes of the run's encoding with
// the caret and the selection as byte offsets, moved a whole character at a
// time (one byte in Windows-1252; a valid UTF-8 sequence, or a stray byte,
// in UTF-8).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/code_page.h"

namespace qv::ui::tty {

// The character boundary before / after `pos`.
std::size_t previousBoundary(std::string_view text, std::size_t pos, TextEncoding encoding);
std::size_t nextBoundary(std::string_view text, std::size_t pos, TextEncoding encoding);
// Characters before byte `pos`.
std::size_t charsBefore(std::string_view text, std::size_t pos, TextEncoding encoding);

// Lines of a multi-line field, split at CR LF, LF or CR.
struct LineSpan {
  std::size_t start, end;  // bytes, the break excluded
};
std::vector<LineSpan> splitLines(std::string_view text);
// The line that holds byte `pos`.
std::size_t lineOf(const std::vector<LineSpan>& lines, std::size_t pos);

// The text a field shows: every character masked for a password field.
std::u32string shownFieldText(std::string_view text, bool password, TextEncoding encoding);

}  // namespace qv::ui::tty
