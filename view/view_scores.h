#pragma once

#include "core/program.h"

namespace zelko {

void view_scores(Program& program);

}  // namespace zelko
