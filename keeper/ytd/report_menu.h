#pragma once

#include "keeper/menu/keeper.h"

namespace zelko {

// The Print YTD Report action: a small framed menu over the main menu that offers the
// year-to-date report on the screen or on the printer. Always returns to the main menu.
void report_menu(Keeper& keeper);

// Whether the open year data file holds at least one round that is not deleted.
bool has_undeleted_round(Keeper& keeper);

}  // namespace zelko
