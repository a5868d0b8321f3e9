#pragma once

#include <optional>

#include "keeper/menu/keeper.h"

namespace zelko {

// What follows the detailed view: the list of the same course again, or the main menu.
enum class DetailOutcome { list_again, return_to_menu };

// The bar under the round list, the round-number prompt, the scorecard screen and its bar.
DetailOutcome offer_detail(Keeper& keeper, int course, long highest_listed);

// The round number typed at the prompt on row 2, asked until it names a round of the list:
// from 1 to `highest_listed` and, once rounded, a round at the course that is not deleted.
// Empty when a number in range is refused and no round of the list is left in the file to
// be named, so that the list is drawn again from the file as it now is.
std::optional<long> ask_round_to_view(Keeper& keeper, int course, long highest_listed);

// Draws round `round_number` of the year data file against the par and yardage of
// `course`; the round is read afresh and returned as shown.
RoundRecord draw_scorecard(Keeper& keeper, long round_number, int course);

// The foreground of a hole's difference from par on the light grey panel: red under par,
// the panel's own grey at par (so 0 does not show), black over par.
int difference_colour(double difference);

}  // namespace zelko
