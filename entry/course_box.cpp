#include <string>

#include "entry/enter_scores.h"
#include "screen/cp437.h"

namespace zelko {

namespace {

constexpr int kBoxHeight = 10;
constexpr int kBoxWidth = 30;

std::string course_line(const Program& program, int course) {
  std::string line = " ";
  line += static_cast<char>('0' + course);
  line += ". ";
  line += program.courses.name(course);
  line += ' ';
  return line;
}

// The double-line frame, drawn over the text so that its right side covers the trailing
// blank of each course line.
void draw_frame(TextScreen& screen, int row, int col) {
  const std::string vertical = cp437("║");
  screen.put_line_at(row, col + 1, cp437("╔"));
  screen.put_line_at(row, col + 2, std::string(27, cp437("═")[0]));
  screen.put_line_at(row, col + 28, cp437("╗"));
  for (int r = row + 1; r <= row + 8; ++r) screen.put_line_at(r, col + 28, vertical);
  screen.put_line_at(row + 9, col + 28, cp437("╝"));
  screen.put_line_at(row + 9, col + 2, std::string(26, cp437("═")[0]));
  screen.put_line_at(row + 9, col + 1, cp437("╚"));
  for (int r = row + 8; r >= row + 1; --r) screen.put_line_at(r, col + 1, vertical);
}

}  // namespace

void draw_course_box(Program& program, int row, int col) {
  TextScreen& screen = program.screen;
  screen.set_colour(15, 4);
  for (int r = row; r < row + kBoxHeight; ++r)
    screen.put_line_at(r, col, std::string(kBoxWidth, ' '));
  for (int course = 1; course <= kCourses; ++course)
    screen.put_line_at(row + course, col + 4, course_line(program, course));
  screen.put_line_at(row + 6, col + 3, " (R)eturn to Main Menu ");
  screen.set_colour(14, 4);
  screen.put_line_at(row + 6, col + 4, "(R)");
  screen.set_colour(15, 4);
  draw_frame(screen, row, col);
}

}  // namespace zelko
