/*
 * Keeps a row-major grid of cells that starts blank. put is the only write, and text, fill and box
 * are built on it, so all drawing is clipped to both the canvas and the current clip. toText
 * renders every row as UTF-8 with trailing blanks trimmed and attributes left out. decodeText
 * turns a model text into code points through UTF-8.
 */
#include "platform/ui/tty/canvas.h"

#include "platform/base/text.h"

namespace qv::ui::tty {

// Negative sizes become 0, giving an empty canvas; the clip starts as the whole canvas.
Canvas::Canvas(int rows, int cols)
    : rows_(rows < 0 ? 0 : rows),
      cols_(cols < 0 ? 0 : cols),
      clip_{0, 0, rows_, cols_},
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_)) {}

void Canvas::clear() {
  for (Cell& c : cells_) c = Cell{};
}

void Canvas::put(int row, int col, char32_t ch, std::uint8_t attrs) {
  if (row < clip_.top || row >= clip_.bottom || col < clip_.left || col >= clip_.right) return;
  // Checked apart from the clip, since setClip accepts a rectangle larger than the canvas.
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  // Control characters would move the terminal's cursor.
  if (ch < 0x20 || ch == 0x7F) ch = U' ';
  cells_[index(row, col)] = {ch, attrs};
}

int Canvas::text(int row, int col, std::u32string_view text, std::uint8_t attrs) {
  for (char32_t ch : text) put(row, col++, ch, attrs);
  // Counts clipped characters too: "abc" at column 5 returns 8.
  return col;
}

void Canvas::fill(int row, int col, int cols, char32_t ch, std::uint8_t attrs) {
  for (int i = 0; i < cols; ++i) put(row, col + i, ch, attrs);
}

void Canvas::box(int row, int col, int rows, int cols, std::uint8_t attrs) {
  // Anything smaller than 2 by 2 draws nothing.
  if (rows < 2 || cols < 2) return;
  const int bottom = row + rows - 1;
  const int right = col + cols - 1;
  fill(row, col + 1, cols - 2, U'─', attrs);
  fill(bottom, col + 1, cols - 2, U'─', attrs);
  for (int r = row + 1; r < bottom; ++r) {
    put(r, col, U'│', attrs);
    put(r, right, U'│', attrs);
  }
  put(row, col, U'┌', attrs);
  put(row, right, U'┐', attrs);
  put(bottom, col, U'└', attrs);
  put(bottom, right, U'┘', attrs);
}

std::string Canvas::toText() const {
  std::string out;
  for (int r = 0; r < rows_; ++r) {
    std::u32string line;
    for (int c = 0; c < cols_; ++c) line += at(r, c).ch;
    while (!line.empty() && line.back() == U' ') line.pop_back();
    out += encodeUtf8(line);
    out += '\n';
  }
  return out;
}

std::u32string decodeText(std::string_view text, TextEncoding encoding) {
  const std::string utf8 = toUtf8(text, encoding);  // valid UTF-8 from here on
  std::u32string out;
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t ch = 0;
    // Each step consumes one whole sequence, whose length utf8SequenceAt returns.
    at += utf8SequenceAt(utf8, at, &ch);
    out += ch;
  }
  return out;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  for (const char32_t ch : text) appendUtf8(out, ch);
  return out;
}

}  // namespace qv::ui::tty
