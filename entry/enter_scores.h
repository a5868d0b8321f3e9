#pragma once

#include "core/program.h"

namespace zelko {

// The Enter Scores action: date, course, the eighteen holes, Enter/Abort, follow-up bar.
void enter_scores(Program& program);

// The framed list of the five courses with its top-left corner at (row, col). Draws only;
// leaves the colour at bright white on red.
void draw_course_box(Program& program, int row, int col);

// Prints round `round_number` of the year data file as a one-page scorecard with the par
// and yardage of course `course` (1 to 5).
void print_scorecard(Program& program, long round_number, int course);

}  // namespace zelko
