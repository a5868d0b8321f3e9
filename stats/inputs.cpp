#include "stats/inputs.h"

#include <numeric>

#include "stats/rounding.h"

namespace zelko::stats {
int RatedCourse::par_total() const {
  return std::accumulate(par.begin(), par.end(), 0);
}

bool RatedCourse::has_tee(int tee) const {
  const std::size_t count = tees.empty() ? 1 : tees.size();
  return tee >= 0 && static_cast<std::size_t>(tee) <= count;
}

std::vector<RatedTee> RatedCourse::every_tee() const {
  if (!tees.empty()) return tees;
  return {RatedTee{"", rating, slope}};
}

std::optional<TeeRating> rating_played(const RatedCourse& course, int tee) {
  if (!course.has_tee(tee)) return std::nullopt;
  const RatedTee own{"", course.rating, course.slope};
  const RatedTee* played = &own;
  if (tee > 0 && !course.tees.empty()) {
    played = &course.tees[static_cast<std::size_t>(tee - 1)];
  } else if (tee == 0 && !own.has_rating_and_slope() && !course.tees.empty()) {
    played = &course.tees.front();
  }
  if (!played->has_rating_and_slope()) return std::nullopt;
  return TeeRating{rating_tenths(*played->rating), *played->slope};
}

std::optional<TeeRating> rating_of_round(const RatedCourse& course, const PlayedRound& round) {
  if (round.has_stored_rating()) return TeeRating{round.stored_rating_tenths, round.stored_slope};
  return rating_played(course, round.tee);
}

std::string PlayedRound::label() const {
  return std::to_string(year) + " round " + std::to_string(round_number);
}

bool played_at(const PlayedRound& round, const RatedCourse& course) {
  return round.course_number != 0 && round.course_number == course.number;
}

const RatedCourse* course_played(const std::vector<RatedCourse>& courses,
                                 const PlayedRound& round) {
  for (const RatedCourse& course : courses)
    if (played_at(round, course)) return &course;
  return nullptr;
}

}  // namespace zelko::stats
