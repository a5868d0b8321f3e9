#pragma once

#include "keeper/menu/keeper.h"

namespace zelko {

// Prints round `round_number` of the year data file, read afresh, as a one-page scorecard
// with the par and yardage of course `course`. `on_screen` is the round the golfer sees,
// named in the printing message.
void print_scorecard(Keeper& keeper, const RoundRecord& on_screen, long round_number, int course);

}  // namespace zelko
