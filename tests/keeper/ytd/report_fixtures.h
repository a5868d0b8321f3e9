#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/round_record.h"
#include "tests/support/harness.h"

namespace zelko::testing {

// A round at course 1 to 5 with the given nine totals.
RoundRecord round_of(int course, int number, int front, int back,
                     std::string_view date = "06-14-1991");
RoundRecord deleted(RoundRecord round);
// Rounds 1 to count spread over the five courses, with totals and dates that vary.
std::vector<RoundRecord> varied_rounds(int count);

// The text placed at a column (from 1) of a line that is filled with blanks up to it.
void place(std::string& line, int col, std::string_view text);

// Runs the report menu with the keys; returns true when it ended on its own and false when
// it was waiting for another key once the keys had run out.
bool run_report_menu(Harness& h, std::string_view keys);

}  // namespace zelko::testing
