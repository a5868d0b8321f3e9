#include "delete/delete_scores.h"

namespace zelko {

void delete_scores(Program& program) {
  program.screen.beep();
}

}  // namespace zelko
