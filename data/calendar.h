#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelko {

// The proleptic Gregorian calendar of the dates played: one rule for every reader.

// Whether month 1 to 12 of the year has that day (29 February in leap years only).
bool is_calendar_day(int year, int month, int day);

// The day of a date written mm-dd-yyyy (a real calendar day), counted from 01-01-1970;
// nothing for any other text.
std::optional<long> play_day(std::string_view date);

// The date of such a day, written mm-dd-yyyy (a year before 1 or after 9999 as it comes).
std::string date_text(long day);

// A date as mm-dd-yyyy or yyyy-mm-dd, a real calendar day, written as mm-dd-yyyy; empty
// when the text is no such date.
std::string normal_date(std::string_view text);

}  // namespace zelko
