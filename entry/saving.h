#pragma once

#include "core/program.h"

namespace zelko {

enum class RoundDecision { Entered, Aborted };
enum class FollowUp { EnterAnother, Return };

// The Enter/Abort bar on row 25. On E the round is written before it returns.
RoundDecision confirm_round(Program& program, RoundRecord& round);

// Writes the round as a new record after the last record of the year data file, numbered
// from the file as it is now (so a round another copy of the program appended meanwhile is
// never overwritten); the number is stored into the round.
void write_round(Program& program, RoundRecord& round);

// The follow-up bar: Enter another (the year data file is reopened first), Print
// Scorecard (offered only for a round that was entered; the bar comes back afterwards) or
// Return.
FollowUp after_round_menu(Program& program, RoundDecision decision, const RoundRecord& round);

}  // namespace zelko
