#pragma once

#include "data/calendar.h"

namespace zelko::stats {

// The day of a date written mm-dd-yyyy, counted from 01-01-1970, and the date of a day: the
// data layer's calendar.
using zelko::date_text;
using zelko::play_day;

}  // namespace zelko::stats
