#include "terminal/terminal_keys.h"

#include "data/cp437.h"

namespace zelko {

namespace {

constexpr char32_t kLineFeed = 10;
constexpr char32_t kDelete = 127;
constexpr char kEscape = '\x1b';

// The final bytes of the control sequences (Escape, [, parameters, final) that cursor,
// editing and function keys send; every other complete control sequence is no key.
constexpr std::string_view kKeyFinals = "@ABCDEFGHPQRSZ~u";
// A first parameter byte that marks a private sequence: mouse reports (<) and answers.
constexpr std::string_view kPrivateMarkers = "<=>?";

bool is_parameter_byte(unsigned char b) {
  return b >= 0x30 && b <= 0x3f;
}
bool is_intermediate_byte(unsigned char b) {
  return b >= 0x20 && b <= 0x2f;
}
bool is_final_byte(unsigned char b) {
  return b >= 0x40 && b <= 0x7e;
}
bool is_continuation_byte(unsigned char b) {
  return (b & 0xc0) == 0x80;
}

// The outcome of decoding the front of the held bytes: `used` bytes make `key` (Key{}:
// they are dropped); used == 0 means the bytes so far are the start of something longer.
struct Step {
  std::size_t used = 0;
  Key key;
};

constexpr Step kNeedMore{};

struct Character {
  enum class Status { kWhole, kPartial, kMalformed } status;
  std::size_t length = 1;
  char32_t ch = 0;
};

// The length of the UTF-8 character that begins with `lead`, 0 for a byte that begins none.
std::size_t utf8_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

using UpperHalf = KeyDecoder::UpperHalf;

Character decode_character(std::string_view bytes, const UpperHalf* upper_half) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (upper_half != nullptr && lead >= 0x80) {
    const char32_t ch = (*upper_half)[lead - 0x80U];
    if (ch == 0) return {Character::Status::kMalformed};
    return {Character::Status::kWhole, 1, ch};
  }
  const std::size_t length = utf8_length(lead);
  if (length == 0) return {Character::Status::kMalformed};
  if (length == 1) return {Character::Status::kWhole, 1, lead};
  char32_t value = lead & (0x7fU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return {Character::Status::kPartial};
    const auto next = static_cast<unsigned char>(bytes[i]);
    if (!is_continuation_byte(next)) return {Character::Status::kMalformed};
    value = (value << 6) | (next & 0x3fU);
  }
  return {Character::Status::kWhole, length, value};
}

Step typed_character(std::string_view bytes, const UpperHalf* upper_half) {
  const Character c = decode_character(bytes, upper_half);
  switch (c.status) {
    case Character::Status::kPartial:
      return kNeedMore;
    case Character::Status::kMalformed:
      return {1, Key{}};
    case Character::Status::kWhole:
      break;
  }
  return {c.length, key_for_typed_character(c.ch)};
}

// Escape followed by a character: Alt with that character.
Step alt_character(std::string_view bytes, const UpperHalf* upper_half) {
  const Character c = decode_character(bytes.substr(1), upper_half);
  switch (c.status) {
    case Character::Status::kPartial:
      return kNeedMore;
    case Character::Status::kMalformed:
      return {2, Key{}};
    case Character::Status::kWhole:
      break;
  }
  const Key key = key_for_typed_character(c.ch);
  return {1 + c.length, key.empty() ? Key{} : sequence_key::alt(key.code())};
}

// A mouse report in the X10 form: Escape [ M and three bytes for the button and the
// position. A terminal in UTF-8 mouse mode sends a large position as a two-byte character.
Step x10_mouse_report(std::string_view bytes) {
  std::size_t at = 3;
  for (int field = 0; field < 3; ++field) {
    if (at >= bytes.size()) return kNeedMore;
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (utf8_length(lead) == 2) {
      if (at + 1 >= bytes.size()) return kNeedMore;
      if (is_continuation_byte(static_cast<unsigned char>(bytes[at + 1]))) ++at;
    }
    ++at;
  }
  return {at, Key{}};
}

// Parameter and intermediate bytes from `from` on; returns where the final byte stands
// (the size of `bytes` when it has not come yet).
std::size_t end_of_parameters(std::string_view bytes, std::size_t from, bool intermediates) {
  std::size_t at = from;
  while (at < bytes.size() && is_parameter_byte(static_cast<unsigned char>(bytes[at]))) ++at;
  while (intermediates && at < bytes.size() &&
         is_intermediate_byte(static_cast<unsigned char>(bytes[at])))
    ++at;
  return at;
}

// Escape [ ...: a control sequence.
Step control_sequence(std::string_view bytes) {
  if (bytes.size() < 3) return kNeedMore;
  if (bytes[2] == 'M') return x10_mouse_report(bytes);
  if (bytes[2] == '[') {  // the Linux console's F1 to F5: Escape [ [ and a letter
    if (bytes.size() < 4) return kNeedMore;
    return {4, sequence_key::kFunction};
  }
  const std::size_t final_at = end_of_parameters(bytes, 2, true);
  if (final_at == bytes.size()) return kNeedMore;
  const auto final_byte = static_cast<unsigned char>(bytes[final_at]);
  if (!is_final_byte(final_byte)) {
    // Not a sequence after all: Escape [ alone is Alt-[, the rest is dropped.
    if (final_at == 2) return {2, sequence_key::alt('[')};
    return {final_at, Key{}};
  }
  const bool is_private = kPrivateMarkers.find(bytes[2]) != std::string_view::npos;
  const bool is_key = !is_private && kKeyFinals.find(bytes[final_at]) != std::string_view::npos;
  return {final_at + 1, is_key ? sequence_key::kFunction : Key{}};
}

// Escape O ...: the cursor and keypad keys of an application-mode keypad, and F1 to F4.
Step single_shift_sequence(std::string_view bytes) {
  if (bytes.size() < 3) return kNeedMore;
  const std::size_t final_at = end_of_parameters(bytes, 2, false);
  if (final_at == bytes.size()) return kNeedMore;
  if (!is_final_byte(static_cast<unsigned char>(bytes[final_at]))) {
    if (final_at == 2) return {2, sequence_key::alt('O')};
    return {final_at, Key{}};
  }
  return {final_at + 1, sequence_key::kFunction};
}

Step escape_sequence(std::string_view bytes, const UpperHalf* upper_half) {
  if (bytes.size() < 2) return kNeedMore;
  switch (bytes[1]) {
    case '[':
      return control_sequence(bytes);
    case 'O':
      return single_shift_sequence(bytes);
    case kEscape:
      return {1, Key(Key::kEscape)};
    default:
      return alt_character(bytes, upper_half);
  }
}

Step decode_front(std::string_view bytes, const UpperHalf* upper_half) {
  if (bytes[0] == kEscape) return escape_sequence(bytes, upper_half);
  return typed_character(bytes, upper_half);
}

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

void KeyDecoder::feed(std::string_view bytes, std::vector<Key>& keys) {
  const UpperHalf* upper_half = upper_half_ ? &*upper_half_ : nullptr;
  held_ += bytes;
  std::size_t at = 0;
  while (at < held_.size()) {
    if (skipping_sequence_) {
      // The rest of an overlong sequence, up to and with its final byte.
      const auto b = static_cast<unsigned char>(held_[at]);
      if (is_parameter_byte(b) || is_intermediate_byte(b) || is_final_byte(b)) {
        skipping_sequence_ = !is_final_byte(b);
        ++at;
        continue;
      }
      skipping_sequence_ = false;
    }
    const std::string_view front = std::string_view(held_).substr(at);
    if (front.size() > kLongestSequence && front[0] == kEscape) {
      const Step step = decode_front(front.substr(0, kLongestSequence), upper_half);
      if (step.used == 0) {  // no key is this long: the sequence is dropped
        skipping_sequence_ = true;
        at += kLongestSequence;
        continue;
      }
    }
    const Step step = decode_front(front, upper_half);
    if (step.used == 0) break;
    if (!step.key.empty()) keys.push_back(step.key);
    at += step.used;
  }
  held_.erase(0, at);
}

void KeyDecoder::take_held(std::vector<Key>& keys) {
  if (held_.size() == 1 && held_[0] == kEscape) {
    keys.emplace_back(Key::kEscape);
  } else if (held_.size() == 2 && held_[0] == kEscape && (held_[1] == '[' || held_[1] == 'O')) {
    keys.push_back(sequence_key::alt(held_[1]));
  }
  held_.clear();
  skipping_sequence_ = false;
}

}  // namespace zelko
