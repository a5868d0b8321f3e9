#include "keeper/view/view_scores.h"

#include <optional>

#include "keeper/view/round_list.h"
#include "keeper/view/scorecard_view.h"

namespace zelko {

void view_scores(Keeper& keeper) {
  reopen_year_file(keeper);
  // Drawn over the main menu, which stays visible around the box.
  const std::optional<int> course = choose_view_course(keeper.ui.screen, keeper.data.courses());
  if (!course) return;
  for (;;) {
    const long highest_listed = draw_round_list(keeper, *course);
    if (offer_detail(keeper, *course, highest_listed) == DetailOutcome::return_to_menu) return;
  }
}

}  // namespace zelko
