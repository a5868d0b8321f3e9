#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/course_table.h"
#include "terminal/key.h"
#include "terminal/text_screen.h"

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

// The choice box of the table's courses (rows of courses not configured stay blank). A
// table of more than five courses shows the page of five that holds course `first`, each
// numbered with two digits, and the page keys under the return.
void draw_course_box(TextScreen& screen, const CourseTable& courses, int row, int col,
                     int first = 1);

// The course prompt beside a course box: " Choose ( 1 - n ) or (R) " for n courses.
std::string course_choice_prompt(const CourseTable& courses);

// The course a key chooses: the digit 1 to the course count, or 0 for any other key.
int course_of_key(const CourseTable& courses, Key key);
// The keys that choose a course: the digits 1 to the number of courses.
std::string course_keys(const CourseTable& courses);

// Where a course box stands and where the prompt of its choice goes.
struct CourseBoxPlace {
  int row;
  int col;
  int prompt_row;
  int prompt_col;
};
constexpr CourseBoxPlace kEntryCourseBox{5, 30, 13, 32};
constexpr CourseBoxPlace kViewCourseBox{1, 15, 9, 18};

// The most courses a page of the course box shows.
constexpr int kCoursesPerPage = 5;

// Draws the course box and takes the golfer's course: the course chosen, or nothing for R.
// With five courses or fewer a digit chooses at once and every other key rings the bell. With
// more, N and P turn to the next and the previous page and a course's number typed with
// Enter chooses it; a number that names no course rings the bell and is asked again.
std::optional<int> choose_course_in_box(TextScreen& screen, const CourseTable& courses,
                                        const CourseBoxPlace& place);

}  // namespace zelko
