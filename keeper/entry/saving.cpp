#include "keeper/entry/saving.h"

#include <string>

#include "keeper/entry/printed_scorecard.h"
#include "terminal/choices.h"
#include "terminal/drawing.h"

namespace zelko {

namespace {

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
    screen.put_text(std::string(20, ' '));
  }
}

}  // namespace

RoundDecision confirm_round(Keeper& keeper, EnteredRound& round) {
  TextScreen& screen = keeper.ui.screen;
  if (ask_for_choice(screen, "EA", [&] { draw_enter_abort_bar(screen); }) == 'A')
    return RoundDecision::Aborted;
  write_round(keeper, round);
  return RoundDecision::Entered;
}

void write_round(Keeper& keeper, EnteredRound& round) {
  if (!records_anything(round.details)) {
    append_round(keeper, round.record);
    return;
  }
  if (append_round_with_details(keeper, round.record, round.details)) return;
  TextScreen& screen = keeper.ui.screen;
  screen.set_colour(15, 4);
  screen.put_text_at(24, 1,
                     " Round saved without its hole details: the details file cannot be written ");
}

FollowUp after_round_menu(Keeper& keeper, RoundDecision decision, const EnteredRound& round) {
  TextScreen& screen = keeper.ui.screen;
  const std::string_view offered = decision == RoundDecision::Entered ? "EPR" : "ER";
  for (;;) {
    const char choice =
        ask_for_choice(screen, offered, [&] { draw_follow_up_bar(screen, decision); });
    if (choice == 'E') {
      reopen_year_file(keeper);
      return FollowUp::EnterAnother;
    }
    if (choice == 'R') return FollowUp::Return;
    print_scorecard(keeper, round.record, round.record.round_number, round.course);
  }
}

}  // namespace zelko
