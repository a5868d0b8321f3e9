#include "keeper/entry/tee_yards.h"

#include <vector>

namespace zelko {

namespace {

// The configured tee the round names, when it gives yards of its own.
const HoleYards* own_tee_yards(const CourseTable& courses, int course,
                               const RoundDetails& details) {
  if (!details.tee || !courses.has_course(course)) return nullptr;
  const std::vector<TeeDefinition>& tees = courses.tee_definitions(course);
  const int tee = *details.tee;
  if (tee < 1 || tee > static_cast<int>(tees.size())) return nullptr;
  const TeeDefinition& definition = tees.at(static_cast<std::size_t>(tee - 1));
  return definition.yards ? &*definition.yards : nullptr;
}

}  // namespace

PlayedYards played_yards(const CourseTable& courses, int course, const RoundDetails& details,
                         bool tee_yards) {
  PlayedYards played;
  const HoleYards* own = tee_yards ? own_tee_yards(courses, course, details) : nullptr;
  if (own == nullptr) {
    for (int h = 1; h <= kHoles; ++h)
      played.holes.at(static_cast<std::size_t>(h - 1)) = courses.hole_yards(course, h);
    for (int which = 1; which <= 3; ++which)
      played.sums.at(static_cast<std::size_t>(which - 1)) = courses.yard_sum(course, which);
    return played;
  }
  for (int h = 1; h <= kHoles; ++h) {
    const float yards = static_cast<float>(own->at(static_cast<std::size_t>(h - 1)));
    played.holes.at(static_cast<std::size_t>(h - 1)) = yards;
    played.sums.at(h <= 9 ? 0 : 1) += yards;
    played.sums.at(2) += yards;
  }
  return played;
}

}  // namespace zelko
