/*
 * Turns resource texts into what the terminal shows. parseLabel decodes a text, drops its "&"
 * markers and records the index of the first marked character. wrapText splits decoded text into
 * lines no wider than a width. iconMark and bitmapMark choose a short text mark and its attributes
 * for a picture, by the picture's name.
 */
#include "platform/ui/tty/text_layout.h"

#include "platform/ui/mnemonic.h"
#include "platform/ui/tty/canvas.h"

namespace qv::ui::tty {

Label parseLabel(std::string_view resourceText, TextEncoding encoding) {
  Label label;
  const std::u32string text = decodeText(resourceText, encoding);
  forEachLabelChar(std::u32string_view(text), [&label](char32_t ch, LabelPart part) {
    // Only the first marked character becomes the mnemonic, and its index is taken before the
    // append. Example: "&Open" marks 'O' at size 0, so mnemonic is 0.
    if (part == LabelPart::Marked && label.mnemonic < 0) {
      label.mnemonic = static_cast<int>(label.text.size());
    }
    label.text += ch;  // a dangling "&" is shown as it is
  });
  return label;
}

std::vector<std::u32string> wrapText(std::u32string_view text, int width) {
  std::vector<std::u32string> lines;
  if (width < 1) return lines;
  const auto w = static_cast<std::size_t>(width);
  std::size_t start = 0;
  // `<=` lets a text that ends in a break yield a final empty line, and it lets empty text yield
  // one empty line.
  while (start <= text.size()) {
    std::size_t lineEnd = text.find_first_of(U"\r\n", start);
    if (lineEnd == std::u32string_view::npos) lineEnd = text.size();
    std::u32string_view rest = text.substr(start, lineEnd - start);
    do {
      if (rest.size() <= w) {
        lines.emplace_back(rest);
        rest = {};
        break;
      }
      // rfind starting at index w also accepts a blank right after w characters, so a line can
      // hold exactly w. Example: width 5 with "hello world" finds the blank at 5, giving "hello"
      // and then "world". With no blank, or only a leading one (cut 0), the cut falls at w, so
      // every pass makes progress.
      std::size_t cut = rest.rfind(U' ', w);
      if (cut == std::u32string_view::npos || cut == 0) cut = w;
      lines.emplace_back(rest.substr(0, cut));
      rest = rest.substr(cut);
      while (!rest.empty() && rest.front() == U' ') rest.remove_prefix(1);
    } while (!rest.empty());
    if (lineEnd >= text.size()) break;
    // CR LF is one break.
    start = lineEnd + 1;
    if (text[lineEnd] == U'\r' && start < text.size() && text[start] == U'\n') ++start;
  }
  return lines;
}

PictureMark iconMark(std::string_view name) {
  if (name == "145") return {U"(●)", attr::kRed | attr::kBold};
  if (name == "146") return {U"(●)", attr::kGreen | attr::kBold};
  // Any other name gets the generic "(i)" mark.
  return {U"(i)", attr::kBold};
}

PictureMark bitmapMark(std::string_view name) {
  // Names not listed get a dim placeholder.
  if (name == "102") return {U"Quorvel Scripting Wizard", attr::kBold | attr::kReverse};
  if (name == "136" || name == "139")
    return {U"Quorvel Console Browser", attr::kBold | attr::kReverse};
  return {U"[picture]", attr::kDim};
}

}  // namespace qv::ui::tty
