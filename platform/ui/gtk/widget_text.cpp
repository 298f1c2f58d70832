/*
 * Converts texts between the dialog model and GTK widgets: "&" mnemonics become "_" mnemonics,
 * line breaks switch between CR LF and LF, and byte offsets become UTF-8 character offsets and
 * back.
 */
#include "platform/ui/gtk/widget_text.h"

#include <glib.h>

#include "platform/ui/mnemonic.h"

namespace qv::ui::gtk {

std::string toMnemonic(std::string_view text, TextEncoding encoding) {
  std::string out;
  forEachLabelChar(text, [&out](char ch, LabelPart part) {
    // A marked character gets a "_" before it, and a dangling "&" becomes a lone "_". For example
    // "&&a&b&" gives "&a_b_".
    if (part != LabelPart::Plain) out += '_';  // a dangling "_" underlines nothing
    if (part == LabelPart::Dangling) return;
    out += ch;
    // A literal "_" is doubled, so "a_b" becomes "a__b" and GTK shows it instead of taking it as a
    // mnemonic.
    if (ch == '_') out += '_';
  });
  return toUtf8(out, encoding);
}

std::string toLf(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      // CR LF counts as one break: "a\r\nb" and "a\rb" both become "a\nb".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string toCrLf(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (ch == '\n') out += '\r';
    out += ch;
  }
  return out;
}

long charsBefore(std::string_view text, std::size_t bytes) {
  // Offsets past the end are clamped, so g_utf8_strlen counts only the characters within `text`.
  if (bytes > text.size()) bytes = text.size();
  return g_utf8_strlen(text.data(), static_cast<gssize>(bytes));
}

std::size_t bytesBefore(std::string_view text, long chars) {
  std::size_t i = 0;
  for (long n = 0; n < chars && i < text.size(); ++n) {
    i = static_cast<std::size_t>(g_utf8_next_char(text.data() + i) - text.data());
  }
  // A multi-byte sequence cut off at the end can step past the end; the offset is clamped to the
  // text's size.
  return i > text.size() ? text.size() : i;
}

}  // namespace qv::ui::gtk
