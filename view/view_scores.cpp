#include "view/view_scores.h"

namespace zelko {

void view_scores(Program& program) {
  program.screen.beep();
}

}  // namespace zelko
