#pragma once

#include "core/program.h"

namespace zelko {

void delete_scores(Program& program);

}  // namespace zelko
