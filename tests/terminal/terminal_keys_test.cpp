#include "terminal/terminal_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelko {

void PrintTo(const Key& key, std::ostream* os) {
  *os << "Key(" << key.code() << ")";
}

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

// --- Bytes from the terminal to keys ------------------------------------------------------

const Key kEscape(Key::kEscape);
const Key kFunction = sequence_key::kFunction;
Key ch(char c) {
  return Key::character(c);
}
Key alt(char c) {
  return sequence_key::alt(static_cast<unsigned char>(c));
}

struct BytesCase {
  const char* name;
  std::string bytes;
  std::vector<Key> keys;  // after the sequence wait has passed
};

std::vector<Key> decode(const std::string& bytes, bool byte_by_byte) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  if (byte_by_byte) {
    for (char b : bytes) decoder.feed(std::string(1, b), keys);
  } else {
    decoder.feed(bytes, keys);
  }
  decoder.take_held(keys);
  return keys;
}

TEST(KeyDecoder, TurnsTerminalBytesIntoKeysWholeOrInPieces) {
  const BytesCase cases[] = {
      {"letters and Enter", "q1\r", {ch('q'), ch('1'), Key(Key::kEnter)}},
      {"UTF-8 letter", "\xc3\xa9", {Key(130)}},
      {"lone Escape", "\x1b", {kEscape}},
      {"two Escapes", "\x1b\x1b", {kEscape, kEscape}},
      {"cursor key", "\x1b[D", {kFunction}},
      {"application cursor key", "\x1bOD", {kFunction}},
      {"F1 application mode", "\x1bOP", {kFunction}},
      {"F5", "\x1b[15~", {kFunction}},
      {"Ctrl-Right", "\x1b[1;5C", {kFunction}},
      {"Linux console F1", "\x1b[[A", {kFunction}},
      {"Alt-q", "\x1bq", {alt('q')}},
      {"Alt-Q", "\x1bQ", {alt('Q')}},
      {"Alt-Enter", "\x1b\r", {alt('\r')}},
      {"Alt-[ alone", "\x1b[", {alt('[')}},
      {"Alt-O alone", "\x1bO", {alt('O')}},
      {"X10 mouse press", "\x1b[M Q!", {}},
      {"X10 mouse then a letter", "\x1b[M E!e", {ch('e')}},
      {"X10 mouse, UTF-8 position", "\x1b[M \xc3\x80!q", {ch('q')}},
      {"SGR mouse press", "\x1b[<0;12;5M", {}},
      {"SGR mouse release", "\x1b[<0;12;5m", {}},
      {"urxvt mouse", "\x1b[32;12;5M", {}},
      {"focus in", "\x1b[I", {}},
      {"device answer", "\x1b[?1;2c", {}},
      {"cursor report", "\x1b[>0;10;1c", {}},
      {"unfinished sequence", "\x1b[12;", {}},
      {"unfinished mouse report", "\x1b[M ", {}},
      {"sequence broken by a letter", "\x1b[12x", {}},
      {"sequence broken by Enter", "\x1b[1\r", {Key(Key::kEnter)}},
      {"malformed UTF-8", "\xff\xc3q", {ch('q')}},
      {"unfinished UTF-8", "\xe2\x95", {}},
      {"overlong control sequence", "\x1b[" + std::string(40, '1') + "qe", {ch('e')}},
      {"overlong, cut short", "\x1b[" + std::string(40, '1') + "\re", {Key(Key::kEnter), ch('e')}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode(c.bytes, false), c.keys) << c.name;
    EXPECT_EQ(decode(c.bytes, true), c.keys) << c.name << ", byte by byte";
  }
}

TEST(KeyDecoder, HoldsAnEscapeUntilTheRestComesOrTheWaitEnds) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  decoder.feed("\x1b", keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(decoder.holds_bytes());
  decoder.feed("O", keys);
  EXPECT_TRUE(decoder.holds_bytes());
  decoder.feed("Q", keys);  // F2 over a slow link: never Q
  EXPECT_EQ(keys, std::vector<Key>{kFunction});
  EXPECT_FALSE(decoder.holds_bytes());
  EXPECT_FALSE(keys[0].is('Q'));
}

TEST(KeyDecoder, NoSequenceKeyEqualsAnOfferedCharacter) {
  for (const Key key : {kFunction, alt('q'), alt('E'), alt('1'), alt('\r')}) {
    EXPECT_FALSE(key.has_character());
    for (char offered : std::string("EVPSDQRYN12345\r")) EXPECT_FALSE(key.is(offered));
  }
}

TEST(KeyDecoder, ATerminalOfOneByteACharacterSendsItsOwnCharacters) {
  KeyDecoder::UpperHalf latin1{};
  for (char32_t byte = 0x80; byte <= 0xff; ++byte) latin1[byte - 0x80] = byte;
  latin1[0x80 - 0x80] = 0;  // a byte that is no character there
  KeyDecoder decoder;
  decoder.use_single_byte_characters(latin1);
  std::vector<Key> keys;
  decoder.feed("\xe9\x80\x1b\xe9q", keys);  // e acute, nothing, Alt with e acute, q
  EXPECT_EQ(keys, (std::vector<Key>{Key(130), sequence_key::alt(130), ch('q')}));
}

}  // namespace
}  // namespace zelko
