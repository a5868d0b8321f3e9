#pragma once

#include <string_view>

namespace zelko::web {

// The entry page's script (/enter.js), written in web/enter.js and built in: the round a
// hole a screen, kept in the browser until the server confirms it.
std::string_view entry_script();

}  // namespace zelko::web
