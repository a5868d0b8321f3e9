#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelko::web {

// A QR code of the text drawn with block characters: two rows of modules a line, one module
// a column, with a quiet zone of two modules around it. The light modules are the blocks, so
// that the code reads on a terminal's usual dark background (phone cameras read it inverted
// too, on a light one). Empty when the text cannot be encoded.
std::vector<std::string> qr_lines(std::string_view text);

}  // namespace zelko::web
