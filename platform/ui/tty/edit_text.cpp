/*
 * Moves through an edit field's bytes one character at a time and maps byte offsets to character
 * counts, to lines and to the text the field shows. characterAt gives each step's width: one byte
 * in Windows-1252, otherwise the UTF-8 sequence length, and never less than one. previousBoundary
 * and charsBefore both walk forward from byte 0, so their cost grows with the offset. splitLines
 * and lineOf together find which line holds a byte offset.
 */
#include "platform/ui/tty/edit_text.h"

#include <algorithm>
#include <vector>

#include "platform/base/text.h"
#include "platform/ui/tty/canvas.h"

namespace qv::ui::tty {
namespace {

// Bytes of the character at `pos`, as decodeText counts them.
std::size_t characterAt(std::string_view text, std::size_t pos, TextEncoding encoding) {
  if (encoding == TextEncoding::Windows1252) return 1;
  // The floor of one keeps every forward scan moving even if utf8SequenceAt returns zero.
  return std::max<std::size_t>(1, utf8SequenceAt(text, pos));
}

}  // namespace

std::size_t previousBoundary(std::string_view text, std::size_t pos, TextEncoding encoding) {
  pos = std::min(pos, text.size());
  std::size_t before = 0;
  // Each step starts on a boundary, so the scan never lands inside a sequence; the result is the
  // last boundary strictly before pos. Example: in UTF-8 "aé" (a, C3, A9) with pos 3, `before`
  // takes 0 and then 1, and the scan stops at 3, giving 1.
  for (std::size_t at = 0; at < pos; at += characterAt(text, at, encoding)) before = at;
  return before;
}

std::size_t nextBoundary(std::string_view text, std::size_t pos, TextEncoding encoding) {
  if (pos >= text.size()) return text.size();
  // The min keeps a sequence that would run past a truncated end at text.size().
  return std::min(text.size(), pos + characterAt(text, pos, encoding));
}

std::size_t charsBefore(std::string_view text, std::size_t pos, TextEncoding encoding) {
  pos = std::min(pos, text.size());
  std::size_t n = 0;
  for (std::size_t at = 0; at < pos; at += characterAt(text, at, encoding)) ++n;
  return n;
}

std::vector<LineSpan> splitLines(std::string_view text) {
  std::vector<LineSpan> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back({start, i});
      // CR LF is skipped as one break. Example: "a\r\nb" gives {0,1} and {3,4}.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  // The last line is always pushed, so empty text gives one empty line and a trailing break gives
  // an empty last line.
  lines.push_back({start, text.size()});
  return lines;
}

std::size_t lineOf(const std::vector<LineSpan>& lines, std::size_t pos) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    // A caret at a line's end (just before its break) belongs to that line. Anything past every
    // earlier end falls to the last line, including the byte between CR and LF.
    if (pos <= lines[i].end) return i;
  }
  return lines.size() - 1;
}

std::u32string shownFieldText(std::string_view text, bool password, TextEncoding encoding) {
  std::u32string shown = decodeText(text, encoding);
  // Masking after decoding gives one '*' per character, not per byte.
  if (password) shown.assign(shown.size(), U'*');
  return shown;
}

}  // namespace qv::ui::tty
