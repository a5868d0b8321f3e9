#pragma once

#include "keeper/menu/program.h"

namespace zelko {

// The View Scores action: the course prompt over the main menu, the list of the rounds
// played at that course, and the detailed scorecard of any listed round.
void view_scores(Program& program);

}  // namespace zelko
