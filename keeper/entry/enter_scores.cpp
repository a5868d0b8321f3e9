#include "keeper/entry/enter_scores.h"

#include <string>

#include "data/cp437.h"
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

void ask_for_course(Keeper& keeper) {
  TextScreen& screen = keeper.ui.screen;
  screen.move_to(5, 1);
  screen.set_colour(15, 1);
  screen.put_line(cp437(" Select course played ═════> "));
  draw_course_box(keeper, 5, 30);
}

void erase_return_hint(TextScreen& screen) {
  screen.move_to(24, 50);
  screen.set_colour(0, 0);
  screen.put_text(std::string(29, ' '));
}

// Date, course, both nines and the Enter/Abort bar of one round. Returns false when the
// golfer asked to go back to the main menu on the way.
bool enter_one_round(Keeper& keeper, HoleEntry& entry, RoundRecord& round,
                     RoundDecision& decision) {
  RoundDetails details;
  DetailEntry detail_entry;
  TextScreen& screen = keeper.ui.screen;
  screen.set_colour(15, 3);
  screen.clear_screen();
  if (ask_date_played(keeper, round) == Reply::Return) return false;
  ask_for_course(keeper);
  if (choose_course(keeper, round) == Reply::Return) return false;
  if (choose_tee(keeper, details) == Reply::Return) return false;
  for (const int first_hole : {1, 10}) {
    if (enter_nine(keeper, entry, first_hole, round) == NineResult::Escape) return false;
    if (enter_nine_details(keeper, entry, first_hole, detail_entry, details) == NineResult::Escape)
      return false;
  }
  erase_return_hint(screen);
  store_hole_scores(entry, round);
  round.round_number = next_round_number(keeper);
  decision = confirm_round(keeper, round, details);
  return true;
}

}  // namespace

void enter_scores(Keeper& keeper) {
  HoleEntry entry;
  RoundRecord round;
  for (;;) {
    RoundDecision decision = RoundDecision::Aborted;
    if (!enter_one_round(keeper, entry, round, decision)) return;
    if (after_round_menu(keeper, decision, round) == FollowUp::Return) return;
  }
}

}  // namespace zelko
