#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelko {

// A course name as compared: without trailing blanks and without regard to case.
bool same_course_name(std::string_view a, std::string_view b);

// The number (1 to names.size()) of the course whose name is the same as `name`, or 0 when
// none is. Names are 8-bit texts as the year files hold them.
int match_course(const std::vector<std::string>& names, std::string_view name);

// A name without its padding blanks on the right.
std::string_view without_trailing_blanks(std::string_view text);

}  // namespace zelko
