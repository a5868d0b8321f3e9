#pragma once

#include <string_view>

namespace zelko::web {

// The one stylesheet of every page (/style.css), written in web/style.css and built in:
// system fonts, the keeper's blue, yellow, red and greys at contrasts that read well, one
// column under 600 px, and print styles.
std::string_view stylesheet();

// The site's icon (/favicon.svg): a flag on a green.
std::string_view icon_svg();

}  // namespace zelko::web
