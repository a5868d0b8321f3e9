#pragma once

#include "data/calendar.h"

namespace zelko::stats {

// The day of a date written mm-dd-yyyy, counted from 01-01-1970: the data layer's calendar.
using zelko::play_day;

}  // namespace zelko::stats
