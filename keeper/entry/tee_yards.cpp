/*
 * Chooses between two sources for a round's yards: a named tee, whose sums are built up hole by
 * hole, or the course table, whose holes and sums are both copied as stored.
 */
#include "keeper/entry/tee_yards.h"

#include <optional>

#include "data/played_tee.h"

namespace zelko {

PlayedYards played_yards(const CourseTable& courses, int course, const RoundRecord& round,
                         const RoundDetails& details, bool tee_yards) {
  PlayedYards played;
  const std::optional<Tee> tee =
      tee_yards ? tee_of_round(courses, round, details) : std::optional<Tee>{};
  // A course's own one tee has no name: its yards are the course's, as stored.
  if (!tee || tee->name.empty()) {
    for (int h = 1; h <= kHoles; ++h)
      played.holes.at(static_cast<std::size_t>(h - 1)) = courses.hole_yards(course, h);
    for (int which = 1; which <= 3; ++which)
      played.sums.at(static_cast<std::size_t>(which - 1)) = courses.yard_sum(course, which);
    return played;
  }
  for (int h = 1; h <= kHoles; ++h) {
    const auto yards = static_cast<float>(tee->yards.at(static_cast<std::size_t>(h - 1)));
    played.holes.at(static_cast<std::size_t>(h - 1)) = yards;
    // Hole 9 adds to index 0 and hole 10 to index 1, read back as sum(1) and sum(2). The sums
    // start at zero through their initialiser.
    played.sums.at(h <= 9 ? 0 : 1) += yards;
    played.sums.at(2) += yards;
  }
  return played;
}

}  // namespace zelko
