#pragma once

#include <string>

namespace zelko::web {

// Starts the desktop's browser on the address with `xdg-open ADDRESS` (found on PATH, run
// without a shell), its output to /dev/null, and does not wait for it. Gives the reason
// when it cannot be started, else an empty text.
std::string open_in_browser(const std::string& address);

}  // namespace zelko::web
