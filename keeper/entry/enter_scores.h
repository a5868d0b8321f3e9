#pragma once

#include "keeper/menu/program.h"

namespace zelko {

// The Enter Scores action: date, course, the eighteen holes, Enter/Abort, follow-up bar.
void enter_scores(Program& program);

}  // namespace zelko
