#include "web/stylesheet.h"

namespace zelko::web {

std::string_view icon_svg() {
  return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"><circle cx="8" cy="13" r="3" fill="#007700"/><path d="M7 2h1v11H7z" fill="#1a1a1a"/><path d="M8 2l6 2.5L8 7z" fill="#aa0000"/></svg>
)svg";
}

}  // namespace zelko::web
