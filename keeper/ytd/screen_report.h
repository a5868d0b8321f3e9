#pragma once

#include "keeper/menu/keeper.h"
#include "keeper/ytd/year_totals.h"

namespace zelko {

// Lists every undeleted round of the year in use, twenty lines a screen, then the summary
// page; R at the bar after a full screen ends the report without the summary.
void screen_report(Keeper& keeper);

// The bar after a full screen of round lines. Returns true on V, after the list area and
// the bar have turned black; false on R.
bool view_more_prompt(TextScreen& screen);

void show_summary_page(Keeper& keeper, const YearTotals& totals);

}  // namespace zelko
