#include "entry/course_box.h"

#include <string>

#include "screen/drawing.h"

namespace zelko {

namespace {

constexpr int kBoxHeight = 10;
constexpr int kBoxWidth = 30;

std::string course_line(const Program& program, int course) {
  std::string line = " ";
  line += static_cast<char>('0' + course);
  line += ". ";
  line += program.data.courses.name(course);
  line += ' ';
  return line;
}

}  // namespace

void draw_course_box(Program& program, int row, int col) {
  TextScreen& screen = program.ui.screen;
  screen.set_colour(15, 4);
  for (int r = row; r < row + kBoxHeight; ++r)
    screen.put_line_at(r, col, std::string(kBoxWidth, ' '));
  for (int course = 1; course <= program.data.courses.course_count(); ++course)
    screen.put_line_at(row + course, col + 4, course_line(program, course));
  draw_hotkey_prompt(screen, row + 6, col + 3, " (R)eturn to Main Menu ", 15, 4, 14, {col + 4});
  screen.set_colour(15, 4);
  // Drawn over the text, so its right side covers the trailing blank of each course line.
  draw_double_frame(screen, row, col + 1, row + kBoxHeight - 1, col + kBoxWidth - 2);
}

std::string course_choice_prompt(const CourseTable& courses) {
  return " Choose ( 1 - " + std::to_string(courses.course_count()) + " ) or (R) ";
}

std::string course_keys(const CourseTable& courses) {
  std::string keys;
  for (int course = 1; course <= courses.course_count(); ++course)
    keys += static_cast<char>('0' + course);
  return keys;
}

int course_of_key(const CourseTable& courses, Key key) {
  for (int course = 1; course <= courses.course_count(); ++course)
    if (key.is(static_cast<char>('0' + course))) return course;
  return 0;
}

}  // namespace zelko
