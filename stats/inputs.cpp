#include "stats/inputs.h"

#include <numeric>

namespace zelko::stats {
namespace {

bool same_name(std::string_view a, std::string_view b) {
  return without_trailing_blanks(a) == without_trailing_blanks(b);
}

}  // namespace

int RatedCourse::par_total() const {
  return std::accumulate(par.begin(), par.end(), 0);
}

std::string PlayedRound::label() const {
  return std::to_string(year) + " round " + std::to_string(round_number);
}

const RatedCourse* find_course(const std::vector<RatedCourse>& courses, std::string_view name) {
  for (const RatedCourse& course : courses)
    if (same_name(course.name, name)) return &course;
  return nullptr;
}

}  // namespace zelko::stats
