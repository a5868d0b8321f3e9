#pragma once

#include <optional>
#include <string_view>

#include "data/round_record.h"
#include "keeper/menu/keeper.h"

namespace zelko {

// Whether a record is a round played at course `course` of the table, by the one rule of
// the data layer (course_of_round), and not a deleted round.
bool is_round_of_list(const RoundRecord& record, const CourseTable& courses, int course);

// The course box over the main menu with its prompt inside: the course chosen, or nothing
// when the golfer asked to go back (R).
std::optional<int> choose_view_course(TextScreen& screen, const CourseTable& courses);

// Draws the list of the rounds played at `course`, read from the year data file from
// record 1, page by page; returns `highest_listed`, the round number of the last round
// shown (0 when none was shown).
long draw_round_list(Keeper& keeper, int course);

}  // namespace zelko
