#include "keeper/entry/course_box.h"

#include <string>

#include "terminal/drawing.h"

namespace zelko {

namespace {

constexpr int kBoxHeight = 10;
constexpr int kBoxWidth = 30;
constexpr std::size_t kNameWidth = 20;

std::string choice_line(int number, const std::string& name) {
  std::string line = " ";
  line += static_cast<char>('0' + number);
  line += ". ";
  line += name.substr(0, kNameWidth);
  line.append(kNameWidth - std::min(name.size(), kNameWidth), ' ');
  line += ' ';
  return line;
}

}  // namespace

void draw_choice_box(TextScreen& screen, int row, int col, const std::vector<std::string>& names) {
  screen.set_colour(15, 4);
  for (int r = row; r < row + kBoxHeight; ++r) screen.put_line_at(r, col, blanks(kBoxWidth));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    screen.put_line_at(row + number, col + 4, choice_line(number, names[i]));
  }
  draw_hotkey_prompt(screen, row + 6, col + 3, " (R)eturn to Main Menu ", 15, 4, 14, {col + 4});
  screen.set_colour(15, 4);
  // Drawn over the text, so its right side covers the trailing blank of each line.
  draw_double_frame(screen, row, col + 1, row + kBoxHeight - 1, col + kBoxWidth - 2);
}

std::string choice_prompt(int count) {
  return " Choose ( 1 - " + std::to_string(count) + " ) or (R) ";
}

std::string choice_keys(int count) {
  std::string keys;
  for (int number = 1; number <= count; ++number) keys += static_cast<char>('0' + number);
  return keys;
}

void draw_course_box(Keeper& keeper, int row, int col) {
  const CourseTable& courses = keeper.data.courses;
  std::vector<std::string> names;
  for (int course = 1; course <= courses.course_count(); ++course)
    names.push_back(courses.name(course));
  draw_choice_box(keeper.ui.screen, row, col, names);
}

std::string course_choice_prompt(const CourseTable& courses) {
  return choice_prompt(courses.course_count());
}

std::string course_keys(const CourseTable& courses) {
  return choice_keys(courses.course_count());
}

int course_of_key(const CourseTable& courses, Key key) {
  for (int course = 1; course <= courses.course_count(); ++course)
    if (key.is(static_cast<char>('0' + course))) return course;
  return 0;
}

}  // namespace zelko
