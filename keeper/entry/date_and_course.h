#pragma once

#include <optional>

#include "data/round_details.h"
#include "keeper/entry/entered_round.h"
#include "keeper/menu/keeper.h"

namespace zelko {

// What the golfer answered at a step of score entry: go on, or back to the main menu.
enum class Reply { GoOn, Return };

// The date screen: today's date on row 1, the date prompt on row 3. Stores the date typed
// (or today's date for Enter alone) into the round; R returns and stores nothing.
Reply ask_date_played(Keeper& keeper, RoundRecord& round);

// The course box of score entry under its title on row 5: the course chosen (its name set
// into the round's record), or nothing for R.
std::optional<int> choose_course(TextScreen& screen, const CourseTable& courses,
                                 RoundRecord& round);

// The tee of the round, asked in a choice box over the course box when the round's course
// has two or more tees (the number is stored into its details); a course with one tee asks
// nothing. R returns.
Reply choose_tee(TextScreen& screen, const CourseTable& courses, EnteredRound& round);

// The " (R)eturn to Main Menu " hint on row 24 of the date and hole-entry screens.
void draw_return_hint(TextScreen& screen);

}  // namespace zelko
