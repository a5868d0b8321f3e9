#pragma once

#include "screen/key.h"

namespace zelko {

// The key for a character typed at the terminal, as the terminal's UTF-8 decodes it:
// Enter (carriage return or line feed), Backspace (BS or DEL), other control codes and
// ASCII as themselves, any other character as its code page 437 code. A character
// outside code page 437, or one whose code would read as a control code, gives Key{}
// (no key): it is ignored.
Key key_for_typed_character(char32_t ch);

}  // namespace zelko
