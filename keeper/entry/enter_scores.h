#pragma once

#include "keeper/menu/keeper.h"

namespace zelko {

// The Enter Scores action: date, course, the eighteen holes, Enter/Abort, follow-up bar.
void enter_scores(Keeper& keeper);

}  // namespace zelko
