#pragma once

#include "keeper/entry/entered_round.h"
#include "keeper/menu/keeper.h"

namespace zelko {

enum class RoundDecision { Entered, Aborted };
enum class FollowUp { EnterAnother, Return };

// The Enter/Abort bar on row 25. On E the round and its details are written before it
// returns.
RoundDecision confirm_round(Keeper& keeper, EnteredRound& round);

// Writes the round as a new record after the last record of the year data file, numbered
// from the file as it is now (so a round another copy of the program appended meanwhile is
// never overwritten); the number is stored into the round. Details that record anything go
// into the side file right after it, under the same lock; when they cannot be written the
// round stays saved without them and row 24 says so.
void write_round(Keeper& keeper, EnteredRound& round);

// Row 24 after a checked round is saved or changed (`done`): its number, total and score
// against par.
void show_saved_round(TextScreen& screen, const CourseTable& courses, const EnteredRound& round,
                      std::string_view done);

// The Enter/Abort bar after a stored round was entered again: on E round n is changed in
// place to the round as shown, its old state kept in the year's history.
RoundDecision confirm_change(Keeper& keeper, long n, EnteredRound& round);

// The follow-up bar: Enter another (the year data file is reopened first), Print
// Scorecard (offered only for a round that was entered; the bar comes back afterwards) or
// Return.
FollowUp after_round_menu(Keeper& keeper, RoundDecision decision, const EnteredRound& round);

}  // namespace zelko
