#include "keeper/view/view_scores.h"

#include "keeper/entry/course_box.h"
#include "keeper/view/round_list.h"
#include "keeper/view/scorecard_view.h"

namespace zelko {

void view_scores(Program& program) {
  reopen_year_file(program);
  // Drawn over the main menu, which stays visible around the box.
  draw_course_box(program, 1, 15);
  if (!choose_view_course(program)) return;
  for (;;) {
    const long highest_listed = draw_round_list(program);
    if (offer_detail(program, program.data.selected_course, highest_listed) ==
        DetailOutcome::return_to_menu)
      return;
  }
}

}  // namespace zelko
