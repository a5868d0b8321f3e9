#pragma once

#include "core/program.h"

namespace zelko {

// The framed list of the courses with its top-left corner at (row, col). Draws only;
// leaves the colour at bright white on red.
void draw_course_box(Program& program, int row, int col);

}  // namespace zelko
