#pragma once

#include <string>
#include <string_view>

#include "data/round_record.h"

namespace zelko {

// The course name and the date played of a record as UTF-8, without their padding blanks.
std::string course_utf8(const RoundRecord& record);
std::string date_utf8(const RoundRecord& record);

// Whether a record holds a round or once did (a deleted round keeps its data): it names a
// course. A record that never held one is blank or zeros there.
bool held_a_round(const RoundRecord& record);

// "3 rounds", "1 round"; `many` where the plural is not `one` with an s.
std::string count_text(long long count, std::string_view one, std::string_view many = {});

}  // namespace zelko
