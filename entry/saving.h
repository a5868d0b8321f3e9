#pragma once

#include "core/program.h"

namespace zelko {

enum class RoundDecision { Entered, Aborted };
enum class FollowUp { EnterAnother, Return };

// The Enter/Abort bar on row 25. On E the current record is written before it returns.
RoundDecision confirm_round(Program& program);

// Writes the current record as a new round after the last record of the year data file,
// numbered from the file as it is now (so a round another copy of the program appended
// meanwhile is never overwritten).
void write_round(Program& program);

// The follow-up bar: Enter another (the year data file is reopened first), Print
// Scorecard (offered only for a round that was entered; the bar comes back afterwards) or
// Return.
FollowUp after_round_menu(Program& program, RoundDecision decision);

}  // namespace zelko
