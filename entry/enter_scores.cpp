#include "entry/enter_scores.h"

namespace zelko {

void enter_scores(Program& program) {
  program.screen.beep();
}

}  // namespace zelko
