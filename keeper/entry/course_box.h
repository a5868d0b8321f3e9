#pragma once

#include <string>
#include <vector>

#include "keeper/menu/keeper.h"
#include "terminal/key.h"

namespace zelko {

// A framed list of up to five choices with its top-left corner at (row, col): a red block
// 10 rows high and 30 columns wide, choice k as " k. " and its 20-character name on the
// block's row k + 1, " (R)eturn to Main Menu " under them. Draws only; leaves the colour
// at bright white on red.
void draw_choice_box(TextScreen& screen, int row, int col, const std::vector<std::string>& names);

// The prompt beside a choice box: " Choose ( 1 - n ) or (R) " for n choices.
std::string choice_prompt(int count);
// The keys that make a choice: the digits 1 to n.
std::string choice_keys(int count);

// The choice box of the table's courses (rows of courses not configured stay blank).
void draw_course_box(Keeper& keeper, int row, int col);

// The course prompt beside a course box: " Choose ( 1 - n ) or (R) " for n courses.
std::string course_choice_prompt(const CourseTable& courses);

// The course a key chooses: the digit 1 to the course count, or 0 for any other key.
int course_of_key(const CourseTable& courses, Key key);
// The keys that choose a course: the digits 1 to the number of courses.
std::string course_keys(const CourseTable& courses);

}  // namespace zelko
