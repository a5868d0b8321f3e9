#pragma once

#include <algorithm>

namespace zelko::stats {

// Sorts the range as std::stable_sort does. Rounds come in date order more often than not
// (year after year, each year as it was played), and seeing that costs far less than the sort.
template <class Iterator, class Less>
void stable_sort_unless_in_order(Iterator first, Iterator last, Less less) {
  if (!std::is_sorted(first, last, less)) std::stable_sort(first, last, less);
}

}  // namespace zelko::stats
