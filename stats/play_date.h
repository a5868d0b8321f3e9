#pragma once

#include <limits>
#include <string_view>

#include "data/calendar.h"

namespace zelko::stats {

// The day of a date written mm-dd-yyyy, counted from 01-01-1970, and the date of a day: the
// data layer's calendar.
using zelko::date_text;
using zelko::play_day;

// Where rounds taken in file order go in date order: a round dated mm-dd-yyyy on its day, any
// other right after the round before it, on that round's day (before every dated round when
// none came before). A stable sort by these days gives the date order of every chart.
class FileOrderDays {
 public:
  struct Placed {
    long day = 0;
    bool dated = false;
  };

  Placed place(std::string_view date) {
    if (const std::optional<long> day = play_day(date)) {
      last_day_ = *day;
      return {*day, true};
    }
    return {last_day_, false};
  }

 private:
  long last_day_ = std::numeric_limits<long>::min();
};

}  // namespace zelko::stats
