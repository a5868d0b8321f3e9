/*
 * Takes a finished round from the golfer's last decision to the data files and on to the next
 * step. An Enter or Abort answer decides whether anything is written, and the resulting decision
 * is then handed to the follow-up menu, where it settles which commands are offered. Printing
 * works from the stored record, so it depends on the round having been written and numbered first.
 */
#include "keeper/entry/saving.h"

#include <string>

#include "data/round_holes.h"
#include "keeper/entry/printed_scorecard.h"
#include "terminal/choices.h"
#include "terminal/drawing.h"

namespace zelko {

namespace {

// The numbers in braces are the columns where the bracketed key letters begin, here 2 and 66, so
// they must move with the text.
void draw_enter_abort_bar(TextScreen& screen) {
  draw_command_bar(
      screen, 25,
      " (E)nter score as shown                                          (A)bort Entry  ", 15, 1, 14,
      {2, 66});
}

void draw_follow_up_bar(TextScreen& screen, RoundDecision decision) {
  draw_command_bar(
      screen, 25, " (E)nter another score       (P)rint Scorecard           (R)eturn to Main Menu ",
      15, 1, 14, {2, 30, 58});
  if (decision == RoundDecision::Aborted) {
    // Blue on blue: the print command is not offered for a round that was not written.
    screen.move_to(25, 30);
    screen.set_colour(1, 1);
    // Twenty blanks cover columns 30 to 49, which hides the 17 characters of the print command and
    // stops short of the Return command at column 58.
    screen.put_text(std::string(20, ' '));
  }
}

// The par of the nines the round holds at its course.
int par_played(const CourseTable& courses, const EnteredRound& round) {
  // Only nines in play count, so 41 on a front nine of par 36 is compared with 36 and not with the
  // par of all eighteen holes.
  int par = 0;
  const HolesPlayed played = holes_played(round.record.holes);
  for (int hole = 1; hole <= kHoles; ++hole)
    if (hole_in_play(played, hole)) par += static_cast<int>(courses.hole_par(round.course, hole));
  return par;
}

// A difference of 5 gives "+5 against par" and -2 gives "-2 against par"; only the plus has to be
// added, as to_string writes the minus itself.
std::string against_par_text(int difference) {
  if (difference == 0) return "level par";
  return (difference > 0 ? "+" : "") + std::to_string(difference) + " against par";
}

}  // namespace

void show_saved_round(TextScreen& screen, const CourseTable& courses, const EnteredRound& round,
                      std::string_view done) {
  const int total = round.record.total;
  screen.set_colour(15, 4);
  screen.put_text_at(24, 1,
                     " Round " + std::to_string(round.record.round_number) + " " +
                         std::string(done) + ": total " + std::to_string(total) + ", " +
                         against_par_text(total - par_played(courses, round)) + " ");
}

namespace {

// A false result concerns the details alone: the round is in the year file by then.
bool save_round(Keeper& keeper, EnteredRound& round) {
  if (!records_anything(round.details)) {
    append_round(keeper, round.record);
    return true;
  }
  return append_round_with_details(keeper, round.record, round.details);
}

}  // namespace

// Abort returns before any write, so the year file is left as it was.
RoundDecision confirm_round(Keeper& keeper, EnteredRound& round) {
  TextScreen& screen = keeper.ui.screen;
  if (ask_for_choice(screen, "EA", [&] { draw_enter_abort_bar(screen); }) == 'A')
    return RoundDecision::Aborted;
  write_round(keeper, round);
  return RoundDecision::Entered;
}

RoundDecision confirm_change(Keeper& keeper, long n, EnteredRound& round) {
  TextScreen& screen = keeper.ui.screen;
  if (ask_for_choice(screen, "EA", [&] { draw_enter_abort_bar(screen); }) == 'A')
    return RoundDecision::Aborted;
  change_stored_round(keeper, n, round.record, round.details);
  return RoundDecision::Entered;
}

void write_round(Keeper& keeper, EnteredRound& round) {
  TextScreen& screen = keeper.ui.screen;
  if (save_round(keeper, round)) {
    // The success line appears only when entries are checked, while the failure line below is
    // shown in either case.
    if (keeper.data.checks_entries) show_saved_round(screen, keeper.data.courses(), round, "saved");
    return;
  }
  screen.set_colour(15, 4);
  screen.put_text_at(24, 1,
                     " Round saved without its hole details: the details file cannot be written ");
}

FollowUp after_round_menu(Keeper& keeper, RoundDecision decision, const EnteredRound& round) {
  TextScreen& screen = keeper.ui.screen;
  // P is left out for an aborted round, which keeps the print call below from looking up a round
  // that was not written.
  const std::string_view offered = decision == RoundDecision::Entered ? "EPR" : "ER";
  for (;;) {
    const char choice =
        ask_for_choice(screen, offered, [&] { draw_follow_up_bar(screen, decision); });
    if (choice == 'E') {
      reopen_year_file(keeper);
      return FollowUp::EnterAnother;
    }
    if (choice == 'R') return FollowUp::Return;
    // Only P gets this far, as E and R have returned; the loop then draws the bar again.
    print_scorecard(keeper, round.record, round.record.round_number, round.course);
  }
}

}  // namespace zelko
