#include "keeper/view/scorecard_view.h"

#include <optional>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "keeper/entry/detail_entry.h"
#include "keeper/entry/printed_scorecard.h"
#include "keeper/entry/tee_yards.h"
#include "keeper/view/change_round.h"
#include "keeper/view/round_list.h"
#include "terminal/choices.h"
#include "terminal/drawing.h"

namespace zelko {

namespace {

// The first row of each nine's block and its first hole.
struct Nine {
  int hole_row;
  int first_hole;
  const char* sum_label;
  int sum_index;  // 1 front nine, 2 back nine
};
constexpr Nine kFrontNine{2, 1, "FRONT", 1};
constexpr Nine kBackNine{11, 10, "BACK", 2};

int yards_row(const Nine& nine) {
  return nine.hole_row + 1;
}
int par_row(const Nine& nine) {
  return nine.hole_row + 2;
}
// Where a nine's round rows stand below its hole row. A round with detail rows has its score
// and (+/-) rows moved up, so that a row per detail fits under them.
struct RoundRows {
  int score = 4;
  int difference = 6;
  int first_detail = 0;
};
constexpr RoundRows kPlainRows{4, 6, 0};
constexpr RoundRows kRowsWithDetails{3, 4, 5};

int score_row(const Nine& nine, const RoundRows& rows) {
  return nine.hole_row + rows.score;
}
int difference_row(const Nine& nine, const RoundRows& rows) {
  return nine.hole_row + rows.difference;
}

// The column of the hole in position 1 to 9 of its nine.
int hole_column(int position) {
  return 6 * position + 10;
}

// Writes one figure per hole of the nine on the row.
template <class HoleValue>
void put_hole_figures(TextScreen& screen, const Nine& nine, int row, HoleValue value_of) {
  for (int position = 1; position <= 9; ++position)
    screen.put_number_at(row, hole_column(position), value_of(nine.first_hole + position - 1));
}

// ---- the bar under the list -------------------------------------------------------------

// Whether some round number can pass the prompt's range check. A round number below 1 can
// only come from a damaged file; offering the prompt then would leave no way out of it.
bool can_view_a_round(long highest_listed) {
  return highest_listed >= 1;
}

void draw_list_bar(TextScreen& screen, long highest_listed) {
  draw_command_bar(
      screen, 25,
      " (V)iew a scorecard in detail                             (R)eturn to Main Menu ", 15, 4, 14,
      {2, 59});
  // Without a listed round only the return is offered.
  if (!can_view_a_round(highest_listed)) screen.put_text_at(25, 1, std::string(40, ' '));
}

// ---- the round-number prompt ------------------------------------------------------------

void draw_round_prompt(TextScreen& screen) {
  screen.move_to(2, 1);
  screen.set_colour(4, 7);
  screen.put_text(blanks(kColumns));
  screen.move_to(2, 1);
  screen.put_line(" Enter a round # listed below to view : ");
}

// A round the list has shown: only these have a scorecard against the listed course.
bool is_listed_round(Keeper& keeper, long round_number, int course) {
  return is_round_of_list(read_record(keeper, round_number), keeper.data.courses(), course);
}

// Whether some number the prompt takes still names a round of the list. It may not when the
// file changed since the list was drawn (another copy of the program deleted the rounds) or
// holds a round under a number other than its record's; the prompt could then never be left.
bool any_listed_round_left(Keeper& keeper, int course, long highest_listed) {
  for (long n = 1; n <= highest_listed; ++n)
    if (is_listed_round(keeper, n, course)) return true;
  return false;
}

// ---- the scorecard screen ---------------------------------------------------------------

void draw_panel(TextScreen& screen) {
  screen.set_colour(15, 1);
  screen.clear_screen();
  screen.set_colour(0, 7);
  for (int row = 2; row <= 23; ++row) screen.put_text_at(row, 5, std::string(72, ' '));
}

void draw_course_labels(TextScreen& screen, const Nine& nine) {
  screen.put_text_at(nine.hole_row, 6, "Hole");
  screen.put_text_at(yards_row(nine), 6, "Yards");
  screen.put_text_at(par_row(nine), 6, "Par");
  put_hole_figures(screen, nine, nine.hole_row, [](int hole) { return hole; });
  screen.put_text_at(nine.hole_row, 72, nine.sum_label);
}

void draw_round_labels(TextScreen& screen, const Nine& nine, const RoundRows& rows) {
  screen.set_colour(1, 7);
  screen.put_text_at(score_row(nine, rows), 6, "Score");
  screen.put_text_at(difference_row(nine, rows), 6, "(+/-)");
}

void draw_course_figures(TextScreen& screen, const CourseTable& table, int course,
                         const PlayedYards& yards) {
  for (const Nine& nine : {kFrontNine, kBackNine}) {
    put_hole_figures(screen, nine, par_row(nine),
                     [&](int hole) { return table.hole_par(course, hole); });
    screen.put_number_at(par_row(nine), 72, table.par_sum(course, nine.sum_index));
  }
  screen.put_text_at(20, 64, "Par   ");
  screen.put_number(table.par_sum(course, 3));
  for (const Nine& nine : {kFrontNine, kBackNine}) {
    put_hole_figures(screen, nine, yards_row(nine), [&](int hole) { return yards.hole(hole); });
    screen.put_number_at(yards_row(nine), 71, yards.sum(nine.sum_index));
  }
  screen.put_text_at(21, 64, "Yards ");
  screen.put_number(yards.sum(3));
}

void draw_round_boxes(TextScreen& screen, const RoundRecord& round) {
  screen.set_colour(15, 1);
  screen.put_text_at(20, 10, std::string(30, ' '));
  screen.put_text_at(20, 11, round.course_text() + "Scorecard");
  screen.set_colour(1, 7);
  screen.put_text_at(20, 44, "Round #");
  screen.set_colour(15, 1);
  screen.put_number_at(20, 52, round.round_number);
  screen.put_text_at(22, 10, std::string(30, ' '));
  screen.put_text_at(22, 11, "Date played : " + round.date_text());
}

void draw_nine_scores(Keeper& keeper, const RoundRecord& round, const Nine& nine, int course,
                      const RoundRows& rows) {
  TextScreen& screen = keeper.ui.screen;
  screen.set_colour(14, 7);
  put_hole_figures(screen, nine, score_row(nine, rows), [&](int hole) { return round.hole(hole); });
  for (int position = 1; position <= 9; ++position) {
    const int hole = nine.first_hole + position - 1;
    const float difference =
        static_cast<float>(round.hole(hole)) - keeper.data.courses().hole_par(course, hole);
    screen.set_colour(difference_colour(difference), 7);
    screen.put_number_at(difference_row(nine, rows), hole_column(position), difference);
  }
}

// A row per recorded detail under the (+/-) row: the counts with the nine's sum at column
// 72, the fairways as H, L or R under the digits; a hole not recorded stays empty.
void draw_nine_details(TextScreen& screen, const RoundDetails& details,
                       const std::vector<Detail>& shown, const Nine& nine, const RoundRows& rows) {
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Detail detail = shown[i];
    const int row = nine.hole_row + rows.first_detail + static_cast<int>(i);
    screen.set_colour(1, 7);
    screen.put_text_at(row, 6, detail_label(detail));
    int sum = 0;
    bool any_count = false;
    for (int position = 1; position <= 9; ++position) {
      const HoleDetails& hole = details.hole(nine.first_hole + position - 1);
      if (detail == Detail::Fairways) {
        if (hole.fairway)
          screen.put_text_at(row, hole_column(position) + 1,
                             std::string(1, fairway_letter(*hole.fairway)));
        continue;
      }
      const HoleCount count = hole_count(hole, detail);
      if (!count) continue;
      screen.put_number_at(row, hole_column(position), *count);
      sum += *count;
      any_count = true;
    }
    if (any_count) screen.put_number_at(row, 72, sum);
  }
}

// The tee on row 21, in a box like the date's under it.
void draw_tee_box(TextScreen& screen, const std::string& tee) {
  screen.set_colour(15, 1);
  screen.put_text_at(21, 10, blanks(30));
  screen.put_text_at(21, 11, "Tee : " + tee);
}

void draw_round_totals(TextScreen& screen, const RoundRecord& round, const RoundRows& rows) {
  screen.set_colour(14, 1);
  screen.put_number_at(score_row(kFrontNine, rows), 72, round.front_total);
  screen.put_number_at(score_row(kBackNine, rows), 72, round.back_total);
  screen.put_text_at(22, 52, " Your score was : ");
  screen.put_number(round.total);
}

// ---- the scorecard bar ------------------------------------------------------------------

void draw_scorecard_bar(TextScreen& screen, bool offers_change) {
  if (!offers_change) {
    draw_command_bar(
        screen, 25,
        " (V)iew another score          (P)rint scorecard         (R)eturn to Main Menu ", 15, 4,
        14, {2, 32, 58});
    return;
  }
  draw_command_bar(
      screen, 25,
      " (V)iew another score  (C)hange round  (P)rint scorecard  (R)eturn to Main Menu ", 15, 4, 14,
      {2, 24, 40, 59});
}

DetailOutcome run_scorecard_bar(Keeper& keeper, RoundRecord round, long round_number, int course) {
  TextScreen& screen = keeper.ui.screen;
  // Where zelko.toml exists the round on view can be changed.
  const bool offers_change = keeper.data.checks_entries;
  const std::string offered = offers_change ? "VRPC" : "VRP";
  for (;;) {
    const char choice =
        ask_for_choice(screen, offered, [&] { draw_scorecard_bar(screen, offers_change); });
    if (choice == 'V') return DetailOutcome::list_again;
    if (choice == 'R') return DetailOutcome::return_to_menu;
    if (choice == 'C') {
      round = change_round_on_view(keeper, round_number, course);
      continue;
    }
    print_scorecard(keeper, round, round_number, course);
  }
}

}  // namespace

int difference_colour(double difference) {
  if (difference < 0) return 4;
  if (difference == 0) return 7;
  return 0;
}

std::optional<long> ask_round_to_view(Keeper& keeper, int course, long highest_listed) {
  TextScreen& screen = keeper.ui.screen;
  for (;;) {
    draw_round_prompt(screen);
    screen.move_to(2, 40);
    const double typed = number_value(screen.read_entry("  "));
    const bool in_range = typed >= 1 && typed <= static_cast<double>(highest_listed);
    if (in_range) {
      const long round_number = round_half_even(typed);
      if (is_listed_round(keeper, round_number, course)) return round_number;
    }
    screen.beep();
    if (in_range && !any_listed_round_left(keeper, course, highest_listed)) return std::nullopt;
  }
}

RoundRecord draw_scorecard(Keeper& keeper, long round_number, int course) {
  TextScreen& screen = keeper.ui.screen;
  draw_panel(screen);
  screen.set_colour(1, 7);
  draw_course_labels(screen, kFrontNine);
  draw_course_labels(screen, kBackNine);
  // Where zelko.toml exists the yards are those of the round's tee, so the round is read
  // first; otherwise the course's yards are drawn before the round is read, as always.
  const bool tee_yards = keeper.data.checks_entries;
  const CourseTable& courses = keeper.data.courses();
  RoundRecord round;
  RoundDetails details;
  const auto read_round = [&] {
    round = read_record(keeper, round_number);
    details = round_details_of(keeper, round_number, round).value_or(RoundDetails{});
  };
  if (tee_yards) read_round();
  draw_course_figures(screen, courses, course,
                      played_yards(courses, course, round, details, tee_yards));
  if (!tee_yards) read_round();
  const std::vector<Detail> shown = recorded_details(details);
  const RoundRows& rows = shown.empty() ? kPlainRows : kRowsWithDetails;
  for (const Nine& nine : {kFrontNine, kBackNine}) draw_round_labels(screen, nine, rows);
  draw_round_boxes(screen, round);
  const std::string tee = tee_name(keeper.data.courses(), course, details);
  if (!tee.empty()) draw_tee_box(screen, tee);
  for (const Nine& nine : {kFrontNine, kBackNine}) {
    draw_nine_scores(keeper, round, nine, course, rows);
    draw_nine_details(screen, details, shown, nine, rows);
  }
  draw_round_totals(screen, round, rows);
  return round;
}

DetailOutcome offer_detail(Keeper& keeper, int course, long highest_listed) {
  TextScreen& screen = keeper.ui.screen;
  const char choice = ask_for_choice(screen, "VR", [&] { draw_list_bar(screen, highest_listed); });
  if (choice == 'R') return DetailOutcome::return_to_menu;
  if (!can_view_a_round(highest_listed)) {
    screen.beep();
    return DetailOutcome::return_to_menu;
  }
  const std::optional<long> round_number = ask_round_to_view(keeper, course, highest_listed);
  if (!round_number) return DetailOutcome::list_again;
  const RoundRecord round = draw_scorecard(keeper, *round_number, course);
  return run_scorecard_bar(keeper, round, *round_number, course);
}

}  // namespace zelko
