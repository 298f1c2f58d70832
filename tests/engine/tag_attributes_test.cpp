// Reading a tag's pieces: the separators are found eight bytes at a time,
// so every piece must come out the same wherever it lies against those
// eight bytes; and the generator's quick reading of the type agrees with
// the compiler's full reading on every tag.
#include "wizard/engine/tag_attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::wizard {
namespace {

TEST(TagAttributesTest, PiecesAreReadWhereverTheyLie) {
  for (std::size_t shift = 0; shift < 17; ++shift) {
    SCOPED_TRACE("shift " + std::to_string(shift));
    // The filler is a piece of its own that no name begins.
    const std::string text = std::string(shift, 'x') +
                             ";Type=List;Question=" + std::string(shift, 'q') +
                             ">Help=h\nData=a,b=2;Default=;MaxLength=7";
    const TagAttributes tag = parseTagAttributes(text);
    EXPECT_TRUE(tag.anyPiece);
    EXPECT_EQ(tag.type, "List");
    EXPECT_EQ(tag.question, std::string(shift, 'q'));
    EXPECT_EQ(tag.help, "h");
    EXPECT_EQ(tag.data, "a,b=2");
    EXPECT_EQ(tag.defaultValue, "");
    EXPECT_EQ(tag.maxLength, "7");

    const std::string data = std::string(shift, ',') + "Red=1,,Green" + std::string(shift, ',');
    std::vector<DataItem> items;
    parseDataItems(data, items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].label, "Red");
    EXPECT_EQ(items[0].value, "1");
    EXPECT_EQ(items[1].label, "Green");
    EXPECT_EQ(items[1].value, "Green");
  }
}

TEST(TagAttributesTest, TheQuickTypeReadingAgreesWithTheFullOne) {
  const char* const texts[] = {
      "",
      ">",
      ";;>\n",
      "Type=Text;Question=Q>",
      "type=text",
      "TYPE=",
      "Type=MessageTitle;Type=Text;Question=Q>",
      "Question=Q;Type=File> rest",
      "Question=Type=File>",
      "xType=File;Help=a=b",
      "Type=a=b;Help=c",
      "Type==x",
      "Typ=File;ype=Text",
      "=Type=File",
      "Type=Text> Type=SMTPServer",
      "Type=Text>\nType=Server",
      "Question=Q\" ' keep this comment\n",
      "MaxLength=5;NoEdit;Type=List;Data=a,b",
      "Help=long help text that runs past the first eight bytes;Type=Directory",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const TagAttributes full = parseTagAttributes(text);
    const TagType quick = parseTagType(text);
    EXPECT_EQ(quick.anyPiece, full.anyPiece);
    EXPECT_EQ(quick.type, full.type);
  }
}

// Names are compared a word at a time with the letters' case bit set on
// both sides: only a letter may differ in case, and only from itself.
TEST(TagAttributesTest, NamesMatchInAnyCaseAndNothingElse) {
  const struct {
    const char* text;
    bool typed;       // "Type=" taken
    bool questioned;  // "Question=" (nine bytes: past one word) taken
    bool numericOnly;
  } cases[] = {
      {"Type=a;Question=b;NumericOnly", true, true, true},
      {"tYPE=a;qUESTION=b;numericonly", true, true, true},
      {"TYPE=a;QUESTION=b;NUMERICONLYx", true, true, true},
      // A byte one bit 0x20 away from "=" or from a letter is no match.
      {"Type\x1d"
       "a;Question\x1d"
       "b",
       false, false, false},
      {"Typ\x05=a;Questio\x0e=b;Numeric\x0fnly", false, false, false},
      {"Typ\xc5=a;Question\xdd", false, false, false},
      // Too short, or the name cut by a separator.
      {"Type;Question;Numeric", false, false, false},
      {"Typ;Questio=;NumericOnl", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TagAttributes tag = parseTagAttributes(c.text);
    EXPECT_EQ(tag.type.has_value(), c.typed);
    EXPECT_EQ(tag.question.has_value(), c.questioned);
    EXPECT_EQ(tag.numericOnly, c.numericOnly);
    if (c.typed) {
      EXPECT_EQ(tag.type, "a");
    }
    if (c.questioned) {
      EXPECT_EQ(tag.question, "b");
    }
  }
}

}  // namespace
}  // namespace qv::wizard
