#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelko {

// The lines that show `text` in a window `width` columns wide: words wrapped at blanks, a
// size such as "80 x 25" kept on one line, and only a word wider than the window cut.
std::vector<std::string> wrap_words(std::string_view text, int width);

}  // namespace zelko
