#pragma once

#include <cstdint>

namespace zelko {

// One key press. Keys that give a character carry its code page 437 code (Enter is 13,
// Backspace 8, Escape 27); keys that give none (function and cursor keys) carry a code
// of 256 or more, so they never equal an offered letter or digit.
class Key {
 public:
  static constexpr int kNone = -1;
  static constexpr int kEnter = 13;
  static constexpr int kBackspace = 8;
  static constexpr int kEscape = 27;
  static constexpr int kSpecial = 256;  // first code of the keys without a character

  constexpr Key() = default;
  constexpr explicit Key(int code) : code_(code) {}
  static constexpr Key character(char c) { return Key(static_cast<unsigned char>(c)); }
  static constexpr Key special(int n) { return Key(kSpecial + n); }

  constexpr int code() const { return code_; }
  constexpr bool empty() const { return code_ == kNone; }
  constexpr bool has_character() const { return code_ >= 0 && code_ < kSpecial; }
  constexpr bool is_enter() const { return code_ == kEnter; }
  constexpr bool is_backspace() const { return code_ == kBackspace || code_ == 127; }
  // A character that an entry takes: every code page 437 code but the control codes.
  constexpr bool is_printable() const { return has_character() && code_ >= 32 && code_ != 127; }

  // The key taken in upper case (letters a to z only) equals the offered character.
  constexpr bool is(char offered) const {
    if (!has_character()) return false;
    return upper(code_) == upper(static_cast<unsigned char>(offered));
  }

  constexpr char as_char() const { return static_cast<char>(code_); }
  constexpr bool operator==(const Key&) const = default;

 private:
  static constexpr int upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
  int code_ = kNone;
};

}  // namespace zelko
