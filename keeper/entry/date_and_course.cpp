/*
 * Runs the opening questions of score entry: the date played, then the course, then the tee when
 * there is a choice. Answers go straight into the caller's round, and R at a question hands
 * control back with that answer unset. The order matters, because the tee question looks up its
 * list by round.course, which the caller fills from the course answer.
 */
#include "keeper/entry/date_and_course.h"

#include <string>
#include <vector>

#include "data/cp437.h"
#include "data/entry_rules.h"
#include "keeper/entry/course_box.h"
#include "terminal/choices.h"
#include "terminal/drawing.h"

namespace zelko {

namespace {

void draw_today_rows(TextScreen& screen, const std::string& today_text) {
  screen.set_colour(15, 1);
  screen.move_to(1, 1);
  screen.put_line(blanks(kColumns));
  screen.move_to(1, 44);
  screen.put_text(" Today's date is : ");
  screen.put_text(today_text);
  screen.put_line(" ");
  screen.move_to(2, 1);
  screen.put_line(blanks(kColumns));
}

// Prints the whole prompt in white on red, then overprints the date pattern and <CR> in yellow.
// Columns 19 and 36 hold only for this wording and a four-digit year; the text then ends at column
// 62, where the entry is read.
void draw_date_prompt(TextScreen& screen, const std::string& year) {
  screen.move_to(3, 1);
  screen.set_colour(15, 4);
  screen.put_line(blanks(kColumns));
  screen.move_to(3, 1);
  screen.put_text(" Enter date played (##-##-");
  screen.put_text(year);
  screen.put_line(") or <CR> to use today's date : ");
  screen.move_to(3, 19);
  screen.set_colour(14, 4);
  screen.put_text(" (##-##-");
  screen.put_text(year);
  screen.put_line(") ");
  screen.move_to(3, 36);
  screen.put_line("<CR>");
}

// Row 4, where a refused date says what is wanted; wiped back to the screen's cyan.
void show_date_message(TextScreen& screen, const std::string& message) {
  screen.set_colour(14, 4);
  screen.put_text_at(4, 1, message);
}

void wipe_date_message(TextScreen& screen) {
  screen.set_colour(3, 3);
  screen.put_text_at(4, 1, blanks(kColumns));
}

// The date typed, judged by the entry rules of the year in use: Enter alone takes today
// only when today lies in that year; anything refused rings the bell, says what is wanted
// and asks again. Nothing for R.
std::optional<std::string> ask_checked_date(TextScreen& screen, const std::string& year,
                                            const std::string& today_text) {
  // The year in use must begin with a number, or std::stoi throws.
  const int year_number = std::stoi(year);
  for (;;) {
    screen.move_to(3, 62);
    const std::string entry = screen.read_entry(" ");
    if (is_return_entry(entry)) return std::nullopt;
    // Enter alone with today outside the year passes both tests and falls through to the bell.
    if (entry.empty() && date_in_year(today_text, year_number)) return today_text;
    if (!entry.empty()) {
      std::optional<std::string> date = typed_play_date(entry, year_number);
      if (date) return date;
    }
    screen.beep();
    wipe_date_message(screen);
    // For the year 2024 the second message offers 6-5, 6-5-24, 6/5/2024 and 06-05-2024.
    show_date_message(
        screen, entry.empty() ? " Today is not in " + year +
                                    ": type the date played, as 6-5 or 06-05-" + year + " "
                              : " A date of " + year + " is wanted: 6-5, 6-5-" + year.substr(2) +
                                    ", 6/5/" + year + " or 06-05-" + year + " ");
    // Redrawing blanks row 3, which clears the refused text before the next read.
    draw_date_prompt(screen, year);
  }
}

}  // namespace

void draw_return_hint(TextScreen& screen) {
  // 51 is the column of the opening bracket, one past the leading blank at 50.
  draw_hotkey_prompt(screen, 24, 50, " (R)eturn to Main Menu ", 15, 4, 14, {51});
}

Reply ask_date_played(Keeper& keeper, RoundRecord& round) {
  TextScreen& screen = keeper.ui.screen;
  const std::string today_text = keeper.ui.clock.date_text();
  draw_today_rows(screen, today_text);
  draw_date_prompt(screen, keeper.data.year_in_use);
  draw_return_hint(screen);

  if (keeper.data.checks_entries) {
    const std::optional<std::string> date =
        ask_checked_date(screen, keeper.data.year_in_use, today_text);
    if (!date) return Reply::Return;
    wipe_date_message(screen);
    round.set_date_played(*date);
  } else {
    // Without checked entry the text is stored exactly as typed, whatever it says.
    screen.move_to(3, 62);
    const std::string entry = screen.read_entry(" ");
    if (is_return_entry(entry)) return Reply::Return;
    round.set_date_played(entry.empty() ? today_text : entry);
  }

  // The hint covers columns 50 to 72, so 30 blanks in cyan remove it before the boxes are drawn.
  screen.move_to(24, 50);
  screen.set_colour(3, 3);
  screen.put_text(std::string(30, ' '));
  return Reply::GoOn;
}

std::optional<int> choose_course(TextScreen& screen, const CourseTable& courses,
                                 RoundRecord& round) {
  screen.move_to(5, 1);
  screen.set_colour(15, 1);
  screen.put_line(cp437(" Select course played ═════> "));
  const std::optional<int> course = choose_course_in_box(screen, courses, kEntryCourseBox);
  if (course) round.set_course_name(courses.name(*course));
  return course;
}

Reply choose_tee(TextScreen& screen, const CourseTable& courses, EnteredRound& round) {
  const std::vector<Tee> tees = course_tees(courses, round.course);
  // The tee in the details is left untouched here, so nothing is recorded for a course with a
  // single tee.
  if (tees.size() < 2) return Reply::GoOn;
  screen.set_colour(15, 1);
  screen.put_line_at(5, 1, cp437(" Select tee played ════════> "));
  std::vector<std::string> names;
  for (const Tee& tee : tees) names.push_back(tee.name);
  // Same corner as kEntryCourseBox, so the tee box covers the course box.
  draw_choice_box(screen, 5, 30, names);
  const int count = static_cast<int>(tees.size());
  // Three tees give the keys "123R".
  const char choice = ask_for_choice(screen, choice_keys(count) + 'R', [&] {
    screen.move_to(13, 32);
    screen.set_colour(14, 4);
    screen.put_line(choice_prompt(count));
  });
  if (choice == 'R') return Reply::Return;
  // Tees count from 1: key '2' stores 2, which tee_name later turns into index 1.
  round.details.tee = choice - '0';
  return Reply::GoOn;
}

}  // namespace zelko
