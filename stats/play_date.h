#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelko::stats {

// The day of a date written mm-dd-yyyy (a real calendar day), counted from 01-01-1970;
// nothing for any other text.
std::optional<long> play_day(std::string_view date);

// The date of such a day, written mm-dd-yyyy (a year before 1 or after 9999 as it comes).
std::string date_text(long day);

}  // namespace zelko::stats
