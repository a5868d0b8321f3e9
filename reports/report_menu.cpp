#include "reports/report_menu.h"

namespace zelko {

void report_menu(Program& program) {
  program.screen.beep();
}

}  // namespace zelko
