// The one UTF-8 decoder in its two modes, and the one trimming of blanks.
#include "data/cp437.h"

#include <gtest/gtest.h>

#include "data/round_record.h"

namespace zelko {
namespace {

struct DecodeCase {
  std::string_view bytes;
  Utf8Check check;
  std::size_t used;
  char32_t ch;  // when used > 0
};

TEST(Utf8DecodeTest, LenientTakesAMalformedByteAsItselfStrictTakesOnlyWellFormedUtf8) {
  using enum Utf8Check;
  const DecodeCase cases[] = {
      {"A", Lenient, 1, U'A'},
      {"A", Strict, 1, U'A'},
      {"\xC3\xA9", Lenient, 2, U'\u00E9'},
      {"\xC3\xA9", Strict, 2, U'\u00E9'},
      {"\xF0\x9F\x98\x80", Strict, 4, U'\U0001F600'},
      {"\xC3", Lenient, 0, 0},  // not yet a whole character
      {"\xC3", Strict, 0, 0},
      {"\xC3"
       "A",
       Lenient, 1, 0xC3},
      {"\xC3"
       "A",
       Strict, 0, 0},
      {"\x80", Lenient, 1, 0x80},  // a continuation byte alone
      {"\x80", Strict, 0, 0},
      {"\xFF", Lenient, 1, 0xFF},
      {"\xFF", Strict, 0, 0},
      {"\xC0\x80", Lenient, 2, 0},  // an overlong NUL
      {"\xC0\x80", Strict, 0, 0},
      {"\xED\xA0\x80", Lenient, 3, 0xD800},  // a surrogate
      {"\xED\xA0\x80", Strict, 0, 0},
      {"\xF4\x90\x80\x80", Lenient, 4, 0x110000},  // above U+10FFFF
      {"\xF4\x90\x80\x80", Strict, 0, 0},
  };
  for (const DecodeCase& c : cases) {
    char32_t ch = 0;
    const std::size_t used = utf8_decode(c.bytes, ch, c.check);
    EXPECT_EQ(used, c.used) << testing::PrintToString(std::string(c.bytes));
    if (c.used > 0) {
      EXPECT_EQ(ch, c.ch) << testing::PrintToString(std::string(c.bytes));
    }
  }
}

TEST(TrimmedTest, TakesTheBlanksGivenOffBothEnds) {
  EXPECT_EQ(trimmed("  Maple Hollow  "), "Maple Hollow");
  EXPECT_EQ(trimmed("   "), "");
  EXPECT_EQ(trimmed("\t a=b \t", " \t"), "a=b");
  EXPECT_EQ(trimmed("\ta=b\t"), "\ta=b\t");
}

}  // namespace
}  // namespace zelko
