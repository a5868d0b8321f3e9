#pragma once

#include "data/round_record.h"
#include "keeper/menu/keeper.h"

namespace zelko {

// The change key of the scorecard bar (where zelko.toml exists): round `round_number`, played
// at `course`, entered again hole by hole (strokes, then details) starting from its stored
// values, Enter keeping a value; then the Enter/Abort bar, where E changes the stored round
// in place and keeps what it was in the year's history. R at an entry, or A, changes
// nothing. The scorecard is then drawn again, with row 24 naming a change made; returns the
// round as it now shows.
RoundRecord change_round_on_view(Keeper& keeper, long round_number, int course);

}  // namespace zelko
