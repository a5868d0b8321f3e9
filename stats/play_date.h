#pragma once

#include <optional>
#include <string_view>

namespace zelko::stats {

// The day of a date written mm-dd-yyyy (a real calendar day), counted from 01-01-1970;
// nothing for any other text.
std::optional<long> play_day(std::string_view date);

}  // namespace zelko::stats
