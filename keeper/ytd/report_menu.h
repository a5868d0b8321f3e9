#pragma once

#include "keeper/menu/program.h"

namespace zelko {

// The Print YTD Report action: a small framed menu over the main menu that offers the
// year-to-date report on the screen or on the printer. Always returns to the main menu.
void report_menu(Program& program);

// Whether the open year data file holds at least one round that is not deleted.
bool has_undeleted_round(Program& program);

}  // namespace zelko
