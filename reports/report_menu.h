#pragma once

#include "core/program.h"

namespace zelko {

void report_menu(Program& program);

}  // namespace zelko
