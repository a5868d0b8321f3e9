/*
 * Converts text between code page 437, one byte a character, and UTF-8, going through Unicode code
 * points. One glyph table serves both ways: it is indexed by code to reach Unicode, and a hash map
 * built from it on first use leads back. utf8_decode takes one character off the front of a text
 * and reports how many bytes that was; cp437 and cp437_exactly loop over it, the first writing '?'
 * for a character without a code, the second giving up the whole text. The way back copies
 * printable ASCII in runs and sends every other code through the table.
 */
#include "data/cp437.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

namespace zelko {
namespace {

// The index is the code. Codes 1 to 31 and 127 stand for the glyphs the screen shows, not for
// control characters, so code 10 is U+25D9 and not a line feed.
constexpr std::array<char32_t, 256> kGlyphs = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ',      U'!',      U'"',      U'#',      U'$',      U'%',      U'&',      U'\'',
    U'(',      U')',      U'*',      U'+',      U',',      U'-',      U'.',      U'/',
    U'0',      U'1',      U'2',      U'3',      U'4',      U'5',      U'6',      U'7',
    U'8',      U'9',      U':',      U';',      U'<',      U'=',      U'>',      U'?',
    U'@',      U'A',      U'B',      U'C',      U'D',      U'E',      U'F',      U'G',
    U'H',      U'I',      U'J',      U'K',      U'L',      U'M',      U'N',      U'O',
    U'P',      U'Q',      U'R',      U'S',      U'T',      U'U',      U'V',      U'W',
    U'X',      U'Y',      U'Z',      U'[',      U'\\',     U']',      U'^',      U'_',
    U'`',      U'a',      U'b',      U'c',      U'd',      U'e',      U'f',      U'g',
    U'h',      U'i',      U'j',      U'k',      U'l',      U'm',      U'n',      U'o',
    U'p',      U'q',      U'r',      U's',      U't',      U'u',      U'v',      U'w',
    U'x',      U'y',      U'z',      U'{',      U'|',      U'}',      U'~',      U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

// Built by the first call and never freed, so the reference stays valid until the program ends.
// Code 0 shares the blank with code 32 and is left out, so a blank turns into 32 and no character
// turns into 0.
const std::unordered_map<char32_t, int>& reverse_table() {
  static const auto* table = [] {
    auto* map = new std::unordered_map<char32_t, int>();
    for (int code = 255; code >= 1; --code) (*map)[kGlyphs[static_cast<std::size_t>(code)]] = code;
    (*map)[U' '] = ' ';
    return map;
  }();
  return *table;
}

}  // namespace

char32_t cp437_to_unicode(std::uint8_t code) {
  return kGlyphs[code];
}

// Printable ASCII has the same number in both sets and skips the map. Control characters and
// U+007F are in neither place and give -1: a tab or line feed has no code here, while U+263A gives
// 1.
int unicode_to_cp437(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return static_cast<int>(ch);
  const auto& table = reverse_table();
  auto found = table.find(ch);
  return found == table.end() ? -1 : found->second;
}

// The lead byte tells the length and holds the top bits; each byte after it holds six more. U+2550
// takes the three-byte branch: 0xE2, 0x95, 0x90. The value is not checked, so surrogates are
// encoded like any other number.
std::string utf8_encode(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

namespace {

// The length of the character a lead byte starts (1 for a byte that starts none) and the
// bits of its value that it holds.
std::pair<std::size_t, char32_t> lead_of(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return {4, lead & 0x07};
  if (lead >= 0xE0 && lead < 0xF0) return {3, lead & 0x0F};
  if (lead >= 0xC0 && lead < 0xE0) return {2, lead & 0x1F};
  return {1, lead};
}

// Whether a character of this length may have this value in well-formed UTF-8.
bool well_formed(std::size_t length, char32_t value) {
  switch (length) {
    case 2:
      return value >= 0x80;
    case 3:
      return value >= 0x800 && (value < 0xD800 || value > 0xDFFF);
    default:
      return value >= 0x10000 && value <= 0x10FFFF;
  }
}

}  // namespace

std::size_t utf8_decode(std::string_view bytes, char32_t& out, Utf8Check check) {
  if (bytes.empty()) return 0;
  const bool strict = check == Utf8Check::Strict;
  const auto lead = static_cast<unsigned char>(bytes[0]);
  // Lenient use consumes only the lead byte, so decoding resumes at the very next byte. `out` is
  // written only when the result is not 0.
  const auto malformed = [&]() -> std::size_t {
    if (strict) return 0;
    out = lead;
    return 1;
  };
  if (lead < 0x80) {
    out = lead;
    return 1;
  }
  auto [length, value] = lead_of(lead);
  if (length == 1) return malformed();
  // Must come before the loop, which reads bytes[1] to bytes[length - 1] unchecked. The 0 lets a
  // caller that gets its bytes piecemeal wait for more.
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return malformed();
    // For 0xE2 0x95 0x90 the value goes from 0x2 to 0x95 to 0x2550.
    value = (value << 6) | (next & 0x3F);
  }
  if (strict && !well_formed(length, value)) return 0;
  out = value;
  return length;
}

std::string cp437(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    char32_t ch = 0;
    std::size_t used = utf8_decode(utf8, ch);
    // A cut-off character at the end uses 0 bytes; without this the loop would never end. What was
    // converted so far is returned.
    if (used == 0) break;
    utf8.remove_prefix(used);
    int code = unicode_to_cp437(ch);
    out += static_cast<char>(code < 0 ? '?' : code);
  }
  return out;
}

// An empty text gives an empty string, not nothing. A tab or line feed makes the whole text fail,
// since it has no code.
std::optional<std::string> cp437_exactly(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    char32_t ch = 0;
    const std::size_t used = utf8_decode(utf8, ch);
    // A byte above 127 that decodes as itself is no UTF-8; 0 bytes used, a cut-off character.
    if (used == 0 || (used == 1 && ch >= 0x80)) return std::nullopt;
    utf8.remove_prefix(used);
    const int code = unicode_to_cp437(ch);
    if (code < 0) return std::nullopt;
    out += static_cast<char>(code);
  }
  return out;
}

std::string cp437_to_utf8(std::string_view codes) {
  std::string out;
  // Each code becomes at least one byte, so this is the least room needed; line-drawing glyphs
  // take three bytes each.
  out.reserve(codes.size());
  append_cp437_as_utf8(out, codes);
  return out;
}

// `codes` must not view the storage of `out`, because appending may move it.
void append_cp437_as_utf8(std::string& out, std::string_view codes) {
  const auto printable_ascii = [](char c) {
    const auto code = static_cast<std::uint8_t>(c);
    return code >= 0x20 && code < 0x7F;
  };
  // Printable ASCII is itself in both, so it goes over a run at a time: reports turn many
  // thousand names and dates.
  auto at = codes.begin();
  while (at != codes.end()) {
    const auto run_end = std::find_if_not(at, codes.end(), printable_ascii);
    out.append(at, run_end);
    // Needed before the next line, which reads the code at run_end.
    if (run_end == codes.end()) return;
    out += utf8_encode(cp437_to_unicode(static_cast<std::uint8_t>(*run_end)));
    at = run_end + 1;
  }
}

}  // namespace zelko
