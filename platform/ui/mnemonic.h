// The one rule for "&" in a control's or a menu's text, as every backend
// shows it: "&&" is a plain "&", "&x" shows x and marks it as the mnemonic,
// and a lone "&" at the end dangles (each backend shows that its own way).
// On bytes or on decoded characters alike.
#pragma once

#include <string_view>

namespace qv::ui {

enum class LabelPart { Plain, Marked, Dangling };

// Calls visit(ch, part) for each character the text shows, in order; a
// dangling "&" is visited as ('&', Dangling).
template <typename Char, typename Visit>
void forEachLabelChar(std::basic_string_view<Char> text, Visit&& visit) {
  constexpr Char kMarker = static_cast<Char>('&');
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kMarker) {
      visit(text[i], LabelPart::Plain);
    } else if (i + 1 == text.size()) {
      visit(kMarker, LabelPart::Dangling);
    } else {
      ++i;
      visit(text[i], text[i] == kMarker ? LabelPart::Plain : LabelPart::Marked);
    }
  }
}

}  // namespace qv::ui
