#pragma once

#include "keeper/menu/keeper.h"
#include "keeper/ytd/year_totals.h"

namespace zelko {

// Prints every undeleted round of the year in use, forty to a page, then the summary
// page; offers another copy until the golfer returns to the menu.
void print_report(Keeper& keeper);

void print_page_header(Keeper& keeper);
void show_print_totals(TextScreen& screen, const YearTotals& totals);
void print_summary_page(Keeper& keeper, const YearTotals& totals);

}  // namespace zelko
