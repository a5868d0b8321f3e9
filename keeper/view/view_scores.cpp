#include "keeper/view/view_scores.h"

#include "keeper/entry/course_box.h"
#include "keeper/view/round_list.h"
#include "keeper/view/scorecard_view.h"

namespace zelko {

void view_scores(Keeper& keeper) {
  reopen_year_file(keeper);
  // Drawn over the main menu, which stays visible around the box.
  draw_course_box(keeper, 1, 15);
  if (!choose_view_course(keeper)) return;
  for (;;) {
    const long highest_listed = draw_round_list(keeper);
    if (offer_detail(keeper, keeper.data.selected_course, highest_listed) ==
        DetailOutcome::return_to_menu)
      return;
  }
}

}  // namespace zelko
