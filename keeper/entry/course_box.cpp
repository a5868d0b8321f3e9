#include "keeper/entry/course_box.h"

#include <algorithm>
#include <string>

#include "terminal/choices.h"
#include "terminal/drawing.h"

namespace zelko {

namespace {

constexpr int kBoxHeight = 10;
constexpr int kBoxWidth = 30;
constexpr std::size_t kNameWidth = 20;

std::string name_field(const std::string& name) {
  std::string field = name.substr(0, kNameWidth);
  field.append(kNameWidth - field.size(), ' ');
  return field;
}

std::string choice_line(int number, const std::string& name) {
  std::string line = " ";
  line += static_cast<char>('0' + number);
  line += ". ";
  line += name_field(name);
  line += ' ';
  return line;
}

// A course of a paged box: its number right-aligned in two digits, a column further left
// than a one-digit line so that the name keeps its place.
std::string paged_line(int number, const std::string& name) {
  std::string digits = std::to_string(number);
  if (digits.size() < 2) digits.insert(0, " ");
  return " " + digits + ". " + name_field(name) + " ";
}

bool is_paged(const CourseTable& courses) {
  return courses.course_count() > kCoursesPerPage;
}

int page_count(const CourseTable& courses) {
  return (courses.course_count() + kCoursesPerPage - 1) / kCoursesPerPage;
}

// The first course of the page that holds `course`.
int page_start(int course) {
  return (course - 1) / kCoursesPerPage * kCoursesPerPage + 1;
}

void draw_page_line(TextScreen& screen, const CourseTable& courses, int row, int col, int first) {
  std::string line = " (N)ext (P)rev Page " +
                     std::to_string(page_start(first) / kCoursesPerPage + 1) + "/" +
                     std::to_string(page_count(courses));
  line.resize(kBoxWidth - 5, ' ');
  draw_hotkey_prompt(screen, row + 7, col + 3, line, 15, 4, 14, {col + 4, col + 11});
}

void draw_paged_box(TextScreen& screen, const CourseTable& courses, int row, int col, int first) {
  screen.set_colour(15, 4);
  for (int r = row; r < row + kBoxHeight; ++r) screen.put_line_at(r, col, blanks(kBoxWidth));
  const int start = page_start(first);
  const int last = std::min(start + kCoursesPerPage - 1, courses.course_count());
  for (int course = start; course <= last; ++course)
    screen.put_line_at(row + 1 + course - start, col + 3, paged_line(course, courses.name(course)));
  draw_hotkey_prompt(screen, row + 6, col + 3, " (R)eturn to Main Menu ", 15, 4, 14, {col + 4});
  draw_page_line(screen, courses, row, col, first);
  screen.set_colour(15, 4);
  draw_double_frame(screen, row, col + 1, row + kBoxHeight - 1, col + kBoxWidth - 2);
}

const std::string kNumberPrompt = " Course # and <CR> : ";
constexpr std::size_t kMostDigits = 2;

void draw_number_prompt(TextScreen& screen, const CourseBoxPlace& place, const std::string& typed) {
  screen.set_colour(14, 4);
  screen.put_text_at(place.prompt_row, place.prompt_col, kNumberPrompt);
  std::string field = typed;
  field.resize(kMostDigits + 1, ' ');
  screen.put_text(field);
  screen.move_to(place.prompt_row,
                 place.prompt_col + static_cast<int>(kNumberPrompt.size() + typed.size()));
}

// The paged box: pages turned with N and P, a course taken by its number and Enter.
std::optional<int> choose_from_pages(TextScreen& screen, const CourseTable& courses,
                                     const CourseBoxPlace& place) {
  int first = 1;
  std::string typed;
  for (;;) {
    draw_number_prompt(screen, place, typed);
    const Key key = screen.wait_key();
    if (key.is('R')) return std::nullopt;
    if (key.is('N') || key.is('P')) {
      const int step = key.is('N') ? kCoursesPerPage : -kCoursesPerPage;
      const int turned = first + step;
      if (turned >= 1 && turned <= courses.course_count()) {
        first = turned;
        draw_paged_box(screen, courses, place.row, place.col, first);
      } else {
        screen.beep();
      }
      continue;
    }
    if (key.has_character() && key.as_char() >= '0' && key.as_char() <= '9' &&
        typed.size() < kMostDigits) {
      typed += key.as_char();
      continue;
    }
    if (key.is_backspace() && !typed.empty()) {
      typed.pop_back();
      continue;
    }
    if (key.is_enter() && !typed.empty()) {
      const int course = std::stoi(typed);
      if (courses.has_course(course)) return course;
    }
    screen.beep();
    typed.clear();
  }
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

void draw_course_box(TextScreen& screen, const CourseTable& courses, int row, int col, int first) {
  if (is_paged(courses)) {
    draw_paged_box(screen, courses, row, col, first);
    return;
  }
  std::vector<std::string> names;
  for (int course = 1; course <= courses.course_count(); ++course)
    names.push_back(courses.name(course));
  draw_choice_box(screen, row, col, names);
}

std::string course_choice_prompt(const CourseTable& courses) {
  return choice_prompt(courses.course_count());
}

std::string course_keys(const CourseTable& courses) {
  return choice_keys(courses.course_count());
}

int course_of_key(const CourseTable& courses, Key key) {
  for (int course = 1; course <= std::min(courses.course_count(), kCoursesPerPage); ++course)
    if (key.is(static_cast<char>('0' + course))) return course;
  return 0;
}

std::optional<int> choose_course_in_box(TextScreen& screen, const CourseTable& courses,
                                        const CourseBoxPlace& place) {
  draw_course_box(screen, courses, place.row, place.col);
  if (is_paged(courses)) return choose_from_pages(screen, courses, place);
  const char choice = ask_for_choice(screen, course_keys(courses) + 'R', [&] {
    screen.move_to(place.prompt_row, place.prompt_col);
    screen.set_colour(14, 4);
    screen.put_line(course_choice_prompt(courses));
  });
  if (choice == 'R') return std::nullopt;
  return choice - '0';
}

}  // namespace zelko
