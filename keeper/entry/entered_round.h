#pragma once

#include "data/round_details.h"
#include "data/round_record.h"

namespace zelko {

// The round being entered, as score entry fills it step by step: its record (course name,
// date, scores, totals and, once saved, its number), the course chosen (1 to the course
// count, 0 until chosen) and its details (the tee played and each hole's details).
struct EnteredRound {
  RoundRecord record;
  int course = 0;
  RoundDetails details;
};

}  // namespace zelko
