#include "entry/enter_scores.h"

namespace zelko {

void enter_scores(Program& program) {
  program.screen.beep();
}
void draw_course_box(Program&, int, int) {}
void print_scorecard(Program&, long, int) {}

}  // namespace zelko
