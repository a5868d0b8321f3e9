#pragma once

#include <string_view>

#include "terminal/text_screen.h"

namespace zelko {

// The prompts that take one of a few command keys: waits for a key until it is one of
// `offered` (taken in upper case), ringing the bell for any other. `draw` shows the prompt
// before every wait, so a refused key sees it drawn again; wait_for_choice leaves the prompt
// as it was drawn once. Returns the offered character the key stands for.
template <class Draw>
char ask_for_choice(TextScreen& screen, std::string_view offered, Draw&& draw) {
  for (;;) {
    draw();
    const Key key = screen.wait_key();
    for (const char choice : offered)
      if (key.is(choice)) return choice;
    screen.beep();
  }
}

inline char wait_for_choice(TextScreen& screen, std::string_view offered) {
  return ask_for_choice(screen, offered, [] {});
}

// Whether an entry is R alone (either case): at the date, hole-score and round-to-delete
// entries it leaves the action for the main menu.
inline bool is_return_entry(std::string_view entry) {
  return entry == "R" || entry == "r";
}

}  // namespace zelko
