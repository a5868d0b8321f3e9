#pragma once

#include "data/round_details.h"
#include "keeper/menu/keeper.h"

namespace zelko {

// What the golfer answered at a step of score entry: go on, or back to the main menu.
enum class Reply { GoOn, Return };

// The date screen: today's date on row 1, the date prompt on row 3. Stores the date typed
// (or today's date for Enter alone) into the round; R returns and stores nothing.
Reply ask_date_played(Keeper& keeper, RoundRecord& round);

// Reads keys until a course key (sets the round's course name and selected_course) or R;
// every other key rings the bell and shows the prompt again.
Reply choose_course(Keeper& keeper, RoundRecord& round);

// The tee of the round, asked in a choice box over the course box when the selected
// course has two or more tees (the number is stored into `details`); a course with one tee
// asks nothing. R returns.
Reply choose_tee(Keeper& keeper, RoundDetails& details);

// The " (R)eturn to Main Menu " hint on row 24 of the date and hole-entry screens.
void draw_return_hint(TextScreen& screen);

}  // namespace zelko
