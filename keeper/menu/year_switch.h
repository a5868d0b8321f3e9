#pragma once

#include "data/data_files.h"
#include "keeper/menu/keeper.h"

namespace zelko {

// The entry is judged by its value, a float as the keeper reads numbers.
inline constexpr float kLowestYear = static_cast<float>(kFirstYear);

// Whether a year entry is taken: its value is at least 1990 and it begins with four
// digits, so that its first four characters name a data file of the folder.
bool is_acceptable_year_entry(const std::string& entry);

// The Switch Years action: asks for a year over the main menu until one is accepted,
// stores it in YEAR.CFG and opens that year's data file.
void switch_year(Keeper& keeper);

}  // namespace zelko
