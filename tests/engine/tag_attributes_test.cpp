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

}  // namespace
}  // namespace qv::wizard
