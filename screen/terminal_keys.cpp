#include "screen/terminal_keys.h"

#include "data/cp437.h"

namespace zelko {

namespace {

constexpr char32_t kLineFeed = 10;
constexpr char32_t kDelete = 127;

}  // namespace

Key key_for_typed_character(char32_t ch) {
  if (ch == kLineFeed || ch == Key::kEnter) return Key(Key::kEnter);
  if (ch == kDelete || ch == Key::kBackspace) return Key(Key::kBackspace);
  if (ch < 128) return Key(static_cast<int>(ch));
  // Code page 437 also draws glyphs for the control codes (a smiley for 1, a house for
  // 127); typed, those must not act as Backspace, Enter or Escape.
  const int code = unicode_to_cp437(ch);
  if (code < 128) return Key{};
  return Key(code);
}

}  // namespace zelko
