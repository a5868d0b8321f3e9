#include "keeper/entry/enter_scores.h"

#include <optional>
#include <string>

#include "keeper/entry/course_box.h"
#include "keeper/entry/date_and_course.h"
#include "keeper/entry/detail_entry.h"
#include "keeper/entry/hole_entry.h"
#include "keeper/entry/saving.h"

namespace zelko {

namespace {

// The number the golfer sees for the new round: one past the records of the file.
std::int16_t next_round_number(const Keeper& keeper) {
  const long number = record_count(keeper) + 1;
  if (number > kMaxRounds)
    throw Failure(FailureKind::OtherFailure, "round number beyond the record");
  return static_cast<std::int16_t>(number);
}

void erase_return_hint(TextScreen& screen) {
  screen.move_to(24, 50);
  screen.set_colour(0, 0);
  screen.put_text(std::string(29, ' '));
}

// Date, course, both nines and the Enter/Abort bar of one round. Returns false when the
// golfer asked to go back to the main menu on the way.
bool enter_one_round(Keeper& keeper, HoleEntry& entry, EnteredRound& round,
                     RoundDecision& decision) {
  round.details = RoundDetails{};
  DetailEntry detail_entry;
  TextScreen& screen = keeper.ui.screen;
  const CourseTable& courses = keeper.data.courses();
  screen.set_colour(15, 3);
  screen.clear_screen();
  if (ask_date_played(keeper, round.record) == Reply::Return) return false;
  const std::optional<int> course = choose_course(screen, courses, round.record);
  if (!course) return false;
  round.course = *course;
  if (choose_tee(screen, courses, round) == Reply::Return) return false;
  for (const int first_hole : {1, 10}) {
    if (enter_nine(keeper, entry, first_hole, round) == NineResult::Escape) return false;
    if (enter_nine_details(keeper, entry, first_hole, detail_entry, round) == NineResult::Escape)
      return false;
  }
  erase_return_hint(screen);
  store_hole_scores(entry, round.record);
  round.record.round_number = next_round_number(keeper);
  decision = confirm_round(keeper, round);
  return true;
}

}  // namespace

void enter_scores(Keeper& keeper) {
  HoleEntry entry;
  EnteredRound round;
  for (;;) {
    RoundDecision decision = RoundDecision::Aborted;
    if (!enter_one_round(keeper, entry, round, decision)) return;
    if (after_round_menu(keeper, decision, round) == FollowUp::Return) return;
  }
}

}  // namespace zelko
