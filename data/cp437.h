#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelko {

// Screen texts are strings of code page 437 codes, one byte a character.

// The Unicode character that shows code page 437 code `code` (0 shows as a blank).
char32_t cp437_to_unicode(std::uint8_t code);

// The code page 437 code of a Unicode character, or -1 when it has none.
int unicode_to_cp437(char32_t ch);

// The UTF-8 bytes of one Unicode character.
std::string utf8_encode(char32_t ch);

// Turns a UTF-8 text (a literal of the source code, say "╔═╗") into code page 437
// codes; characters without a code become '?'.
std::string cp437(std::string_view utf8);

// Turns a UTF-8 text that the golfer gave (a command-line argument) into code page 437
// codes; nothing when it holds a character the code page lacks or bytes that are no UTF-8.
std::optional<std::string> cp437_exactly(std::string_view utf8);

// Turns code page 437 codes into UTF-8, for messages and tests; the second onto the end of a
// text, for a table of many lines.
std::string cp437_to_utf8(std::string_view codes);
void append_cp437_as_utf8(std::string& out, std::string_view codes);

// How a decoder takes bytes that are no UTF-8. Lenient: a malformed byte decodes as itself
// (a keyboard's or an old file's byte). Strict: only well-formed UTF-8 decodes (no overlong
// form, surrogate or code above U+10FFFF), as a file that must be UTF-8 is judged.
enum class Utf8Check { Lenient, Strict };

// Decodes the first UTF-8 character of `bytes`; returns the number of bytes it used, or 0
// when `bytes` does not yet hold a whole character or (Strict) holds a malformed one.
std::size_t utf8_decode(std::string_view bytes, char32_t& out,
                        Utf8Check check = Utf8Check::Lenient);

}  // namespace zelko
