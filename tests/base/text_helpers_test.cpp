// The shared text helpers: the C library's number reading, whole-number
// fields, the field splitter and the order without case.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/text.h"

namespace qv {
namespace {

// Reads as strtol does: it skips leading white space, takes one optional sign, then digits. length
// counts the white space and sign consumed and is 0 when no digit follows. Values out of range
// clamp to the 32-bit limits while length still covers every digit, and atolText must give the
// same value.
TEST(LeadingNumber, ReadsAsTheCLibraryDoesOnA32BitLong) {
  struct Case {
    std::string_view text;
    std::int32_t value;
    std::size_t length;
  };
  const Case cases[] = {
      {"25", 25, 2},
      {"  \t\n42abc", 42, 6},
      {"+7", 7, 2},
      {"-7", -7, 2},
      {"007", 7, 3},
      {"", 0, 0},
      {"   ", 0, 0},
      {"abc", 0, 0},
      {"-", 0, 0},
      {"+-5", 0, 0},
      {"- 5", 0, 0},
      {"12 34", 12, 2},
      {"2147483647", 2147483647, 10},
      {"2147483648", 2147483647, 10},
      {"-2147483648", -2147483647 - 1, 11},
      {"-2147483649", -2147483647 - 1, 11},
      {"99999999999999999999999", 2147483647, 23},
      {"-99999999999999999999999", -2147483647 - 1, 24},
  };
  for (const Case& c : cases) {
    const LeadingNumber number = leadingNumber(c.text);
    EXPECT_EQ(number.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(number.length, c.length) << '"' << c.text << '"';
    EXPECT_EQ(atolText(c.text), c.value) << '"' << c.text << '"';
  }
}

// Only an optional minus sign followed by digits filling the whole text is taken. A plus sign,
// blanks on either side, any other character, or a value beyond the type's range gives nullopt, as
// the 20-digit case does for long long.
TEST(WholeNumber, TakesDigitsAndNothingElse) {
  struct Case {
    std::string_view text;
    std::optional<long long> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"-12", -12},
      {"123456789012345678", 123456789012345678},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"5x", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(wholeNumber<long long>(c.text), c.value) << c.text;
  // The type's range bounds the number; an unsigned type takes no sign.
  EXPECT_EQ(wholeNumber<std::uint16_t>("65535"), 65535);
  EXPECT_EQ(wholeNumber<std::uint16_t>("65536"), std::nullopt);
  EXPECT_EQ(wholeNumber<std::uint16_t>("-1"), std::nullopt);
}

// Runs of separators count as one break, and leading or trailing separators give no empty fields.
// `most` stops after that many fields and drops the rest, so with 3 the "rest" of
// "host,80\npage,rest" is lost.
TEST(SplitFields, GivesTheNonEmptyFieldsAsStrtokDoes) {
  struct Case {
    std::string_view text;
    std::string_view separators;
    std::size_t most;
    std::vector<std::string_view> fields;
  };
  constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
  const Case cases[] = {
      {"a,b,c", ",", kAll, {"a", "b", "c"}},
      {",,a,,b,,", ",", kAll, {"a", "b"}},
      {"", ",", kAll, {}},
      {",,,", ",", kAll, {}},
      {"one", ",", kAll, {"one"}},
      {" \tgvim  -f\t", " \t", kAll, {"gvim", "-f"}},
      {"host,80\npage,rest", ",\n", 3, {"host", "80", "page"}},
      {"host,80", ",\n", 3, {"host", "80"}},
      {"*.txt;;*.log;", ";", kAll, {"*.txt", "*.log"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(splitFields(c.text, c.separators, c.most), c.fields) << '"' << c.text << '"';
  }
}

// Compares byte by byte with letters folded to lower case, and a prefix sorts before the longer
// text. So "ABC" and "abc" are equal and neither is less.
TEST(LessNoCase, OrdersBytesWithLettersWithoutCase) {
  struct Case {
    std::string_view a;
    std::string_view b;
    bool less;
  };
  const Case cases[] =
      {
          {"apple", "Banana", true}, {"Banana", "apple", false},
          {"ABC", "abc", false},  // equal either way
          {"abc", "ABC", false},     {"ab", "abc", true},
          {"abc", "ab", false},      {"", "a", true},
          {"Z", "_", false},    // 'z' (0x7A) sorts after '_' (0x5F), not 'Z' (0x5A)
          {"z", "\xE9", true},  // bytes above ASCII compare unsigned
      };
  for (const Case& c : cases) EXPECT_EQ(lessNoCase(c.a, c.b), c.less) << c.a << " < " << c.b;
}

}  // namespace
}  // namespace qv
