#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/key.h"

namespace zelko {

// The key for a character typed at the terminal, as the terminal's UTF-8 decodes it:
// Enter (carriage return or line feed), Backspace (BS or DEL), other control codes and
// ASCII as themselves, any other character as its code page 437 code. A character
// outside code page 437, or one whose code would read as a control code, gives Key{}
// (no key): it is ignored.
Key key_for_typed_character(char32_t ch);

// The keys that stand for escape sequences. None has a character, so none equals an
// offered letter or digit: at a prompt each counts as a key that is not offered.
namespace sequence_key {
inline constexpr Key kFunction = Key::special(1);  // a cursor, editing or function key
// Alt with a character (Escape, then the character): the character plus this base, so
// that Alt-Q is never taken as Q.
inline constexpr int kAltBase = 0x1000;
inline constexpr Key alt(int code) {
  return Key::special(kAltBase + code);
}
}  // namespace sequence_key

// Turns the bytes a terminal sends into keys: UTF-8 characters, the escape sequences of
// cursor and function keys, Alt with a character, and a lone Escape. Mouse reports (the
// X10 and SGR forms) and the other complete sequences that are no keys (focus reports,
// answers to queries) are dropped whole, so no byte of them reaches a prompt.
//
// A sequence may arrive in pieces over a slow link. While the bytes so far can still be the
// start of one, they are held; the caller waits up to kSequenceWait after the last byte
// for the rest and then calls `take_held`, which turns a lone Escape into the Escape key.
class KeyDecoder {
 public:
  static constexpr std::chrono::milliseconds kSequenceWait{300};
  // Longest sequence held; a longer one is no key and is dropped up to its final byte.
  static constexpr std::size_t kLongestSequence = 32;

  // Decodes `bytes` after those held; the keys they complete are appended to `keys`.
  void feed(std::string_view bytes, std::vector<Key>& keys);
  // Whether bytes are held for the rest of a sequence or character.
  bool holds_bytes() const { return !held_.empty(); }
  // The rest did not come: a lone Escape is the Escape key, Escape and one more byte is
  // Alt with it, and a longer unfinished sequence or character is dropped.
  void take_held(std::vector<Key>& keys);

  // For a terminal whose character set has one byte a character instead of UTF-8: the
  // character of each byte 128 to 255 (0 for a byte that is none).
  using UpperHalf = std::array<char32_t, 128>;
  void use_single_byte_characters(const UpperHalf& upper_half) { upper_half_ = upper_half; }

 private:
  std::string held_;
  std::optional<UpperHalf> upper_half_;
  bool skipping_sequence_ = false;
};

}  // namespace zelko
