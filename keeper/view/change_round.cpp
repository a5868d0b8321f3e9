/*
 * Lets a stored round be typed in again and shows the result on the scorecard. enter_again works
 * on copies of the stored values and returns the round only once confirm_change has not aborted,
 * so an escape at any nine ends before that step. change_round_on_view redraws the scorecard in
 * either case.
 */
#include "keeper/view/change_round.h"

#include <optional>
#include <string>

#include "keeper/entry/detail_entry.h"
#include "keeper/entry/entered_round.h"
#include "keeper/entry/hole_entry.h"
#include "keeper/entry/saving.h"
#include "keeper/view/scorecard_view.h"

namespace zelko {

namespace {

// The round entered again and, on E, changed; nothing when it was left unchanged.
std::optional<EnteredRound> enter_again(Keeper& keeper, long round_number, int course) {
  const RoundRecord stored = read_record(keeper, round_number);
  EnteredRound round{stored, course,
                     round_details_of(keeper, round_number, stored).value_or(RoundDetails{})};
  HoleEntry holes = stored_hole_entry(stored);
  DetailEntry details = stored_detail_entry(round.details);
  for (const int first_hole : {1, 10}) {
    if (enter_nine(keeper, holes, first_hole, round) == NineResult::Escape) return std::nullopt;
    if (enter_nine_details(keeper, holes, first_hole, details, round) == NineResult::Escape)
      return std::nullopt;
  }
  TextScreen& screen = keeper.ui.screen;
  screen.set_colour(0, 0);
  screen.put_text_at(24, 50, std::string(29, ' '));
  // The scores typed reach the record only here, after both nines are complete.
  store_hole_scores(holes, round.record);
  if (confirm_change(keeper, round_number, round) == RoundDecision::Aborted) return std::nullopt;
  return round;
}

}  // namespace

RoundRecord change_round_on_view(Keeper& keeper, long round_number, int course) {
  const std::optional<EnteredRound> changed = enter_again(keeper, round_number, course);
  // Drawing comes before the message because draw_scorecard clears the screen and would wipe row
  // 24.
  const RoundRecord shown = draw_scorecard(keeper, round_number, course);
  if (changed) show_saved_round(keeper.ui.screen, keeper.data.courses(), *changed, "changed");
  return shown;
}

}  // namespace zelko
