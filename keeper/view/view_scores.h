#pragma once

#include "keeper/menu/keeper.h"

namespace zelko {

// The View Scores action: the course prompt over the main menu, the list of the rounds
// played at that course, and the detailed scorecard of any listed round.
void view_scores(Keeper& keeper);

}  // namespace zelko
