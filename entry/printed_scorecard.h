#pragma once

#include "core/program.h"

namespace zelko {

// Prints round `round_number` of the year data file as a one-page scorecard with the par
// and yardage of course `course`.
void print_scorecard(Program& program, long round_number, int course);

}  // namespace zelko
