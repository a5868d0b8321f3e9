#include "screen/terminal_keys.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

struct TypedCase {
  char32_t typed;
  int code;  // Key::kNone: no key
};

TEST(TerminalKeys, TypedCharactersBecomeTheirKeys) {
  const TypedCase cases[] = {
      {U'e', 'e'},  // letters keep their case; Key::is compares upper case
      {U'7', '7'},
      {U' ', ' '},
      {U'~', '~'},
      {13, Key::kEnter},       // carriage return
      {10, Key::kEnter},       // line feed
      {8, Key::kBackspace},    // BS
      {127, Key::kBackspace},  // DEL, what most terminals send for Backspace
      {27, Key::kEscape},
      {9, 9},       // Tab: a character, not printable
      {U'é', 130},  // code page 437 letters
      {U'ü', 129},
      {U'½', 171},
      {U'╔', 201},  // and its box characters
      {U'▓', 178},
      {U'\u00A0', 255},    // no-break space
      {U'€', Key::kNone},  // not in code page 437: ignored
      {U'\u4E2D', Key::kNone},
      {U'☺', Key::kNone},  // glyph of code 1: must not act as a control code
      {U'⌂', Key::kNone},  // glyph of code 127: must not act as Backspace
      {U'♪', Key::kNone},  // glyph of code 13: must not act as Enter
  };
  for (const auto& c : cases) {
    EXPECT_EQ(key_for_typed_character(c.typed).code(), c.code)
        << "typed U+" << std::hex << static_cast<unsigned>(c.typed);
  }
}

TEST(TerminalKeys, TypedLettersMatchOfferedLettersInEitherCase) {
  EXPECT_TRUE(key_for_typed_character(U'q').is('Q'));
  EXPECT_TRUE(key_for_typed_character(U'Q').is('Q'));
  EXPECT_FALSE(key_for_typed_character(U'é').is('E'));
}

}  // namespace
}  // namespace zelko
