#pragma once

#include <array>

#include "data/course_table.h"
#include "data/round_details.h"
#include "data/round_record.h"

namespace zelko {

// The yards a round was played over: each hole's and the sums of the front nine, the back
// nine and the whole course (1, 2 and 3 as the course table numbers them).
struct PlayedYards {
  std::array<float, kHoles> holes{};
  std::array<float, 3> sums{};

  float hole(int h) const { return holes.at(static_cast<std::size_t>(h - 1)); }
  float sum(int which) const { return sums.at(static_cast<std::size_t>(which - 1)); }
};

// The yards of the tee the round was played from (the data layer's tee_of_round: the tee
// stored with it, with the yards of the configured tee of that name), its sums the sums of
// its holes; when `tee_yards` is false or the round names no configured tee, the yards of
// course `course` with its stored sums.
PlayedYards played_yards(const CourseTable& courses, int course, const RoundRecord& round,
                         const RoundDetails& details, bool tee_yards);

}  // namespace zelko
