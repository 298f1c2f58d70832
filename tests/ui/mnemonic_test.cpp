// The one "&" rule of control texts, as each backend renders it: the
// transcript's shown text, GTK's underline mnemonics and the terminal's
// labels. One table, so that the three cannot drift apart.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/ui/mnemonic.h"

namespace qv::ui {
namespace {

// The text with the marked character in [] and a dangling "&" as {&}.
std::string walk(std::string_view text) {
  std::string out;
  forEachLabelChar(text, [&out](char ch, LabelPart part) {
    switch (part) {
      case LabelPart::Plain:
        out += ch;
        break;
      case LabelPart::Marked:
        out += std::string("[") + ch + "]";
        break;
      case LabelPart::Dangling:
        out += "{&}";
        break;
    }
  });
  return out;
}

TEST(LabelMnemonics, AmpersandRuleOnBytes) {
  struct Case {
    std::string_view text;
    std::string_view walked;
  };
  const Case cases[] = {
      {"", ""},
      {"&Next ->", "[N]ext ->"},
      {"Save && Exit", "Save & Exit"},
      {"&&&x", "&[x]"},      // a plain "&", then the mnemonic
      {"a&b&c", "a[b][c]"},  // every marked character is reported
      {"end&", "end{&}"},    // nothing left to mark
      {"&&", "&"},
      {"&_x", "[_]x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(walk(c.text), c.walked);
  }
}

TEST(LabelMnemonics, MarksWholeCharactersWhenDecoded) {
  std::u32string shown;
  int marked = -1;
  forEachLabelChar(std::u32string_view(U"Gr&\u00FC\u00DFe &&"), [&](char32_t ch, LabelPart part) {
    if (part == LabelPart::Marked) marked = static_cast<int>(shown.size());
    shown += ch;
  });
  EXPECT_EQ(shown, U"Gr\u00FC\u00DFe &");
  EXPECT_EQ(marked, 2);
}

}  // namespace
}  // namespace qv::ui
