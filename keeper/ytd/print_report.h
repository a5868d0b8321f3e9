#pragma once

#include "keeper/menu/program.h"
#include "keeper/ytd/year_totals.h"

namespace zelko {

// Prints every undeleted round of the year in use, forty to a page, then the summary
// page; offers another copy until the golfer returns to the menu.
void print_report(Program& program);

void print_page_header(Program& program);
void show_print_totals(Program& program, const YearTotals& totals);
void print_summary_page(Program& program, const YearTotals& totals);

}  // namespace zelko
