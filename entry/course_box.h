#pragma once

#include <string>

#include "core/program.h"
#include "screen/key.h"

namespace zelko {

// The framed list of the courses with its top-left corner at (row, col). Draws only;
// leaves the colour at bright white on red.
// Lists the table's courses on its rows 2 to 6 (rows of courses not configured stay blank).
void draw_course_box(Program& program, int row, int col);

// The course prompt beside a course box: " Choose ( 1 - n ) or (R) " for n courses.
std::string course_choice_prompt(const CourseTable& courses);

// The course a key chooses: the digit 1 to the course count, or 0 for any other key.
int course_of_key(const CourseTable& courses, Key key);
// The keys that choose a course: the digits 1 to the number of courses.
std::string course_keys(const CourseTable& courses);

}  // namespace zelko
