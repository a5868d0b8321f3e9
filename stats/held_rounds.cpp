#include "stats/held_rounds.h"

#include <algorithm>
#include <limits>

#include "stats/play_date.h"

namespace zelko::stats {
namespace {

bool fits_byte(int value) {
  return value >= 0 && value <= std::numeric_limits<std::uint8_t>::max();
}

// How many courses are looked for one by one before the table of them all: a folder's
// rounds carry few.
constexpr std::size_t kCoursesScanned = 32;

}  // namespace

std::uint32_t HeldRounds::course_of(const PlayedRound& round) {
  for (std::size_t c = 0; c < courses_.size() && c < kCoursesScanned; ++c)
    if (courses_[c].number == round.course_number && courses_[c].name.view() == round.course.view())
      return static_cast<std::uint32_t>(c);
  std::string key(1, static_cast<char>(round.course_number));
  key += round.course.view();
  const auto [found, added] =
      course_places_.try_emplace(std::move(key), static_cast<std::uint32_t>(courses_.size()));
  if (added) courses_.push_back({round.course_number, round.course});
  return found->second;
}

void HeldRounds::add(const PlayedRound& round) {
  const auto place = static_cast<std::uint32_t>(size_);
  Held held;
  // play_day takes only mm-dd-yyyy, which date_text writes back as it was.
  if (const std::optional<long> day = play_day(round.date.view())) {
    held.day = static_cast<std::int32_t>(*day);
  } else {
    held.flags |= kDateText;
    held.day = static_cast<std::int32_t>(dates_.size());
    dates_.push_back(round.date);
  }
  held.year = round.year;
  held.round_number = round.round_number;
  held.front = round.front;
  held.back = round.back;
  held.total = round.total;
  held.stored_rating_tenths = round.stored_rating_tenths;
  const std::uint32_t course = course_of(round);
  if (course < kWideCourse) {
    held.course = static_cast<std::uint16_t>(course);
  } else {
    held.course = kWideCourse;
    wide_courses_.emplace_back(place, course);
  }
  if (std::all_of(round.holes.begin(), round.holes.end(), fits_byte)) {
    for (std::size_t h = 0; h < kHoles; ++h)
      held.holes[h] = static_cast<std::uint8_t>(round.holes[h]);
  } else {
    held.flags |= kWideHoles;
    wide_holes_.emplace_back(place, round.holes);
  }
  held.tee = round.tee;
  held.stored_slope = round.stored_slope;
  if (round.pcc_tenths) {
    held.flags |= kConditions;
    held.pcc_tenths = *round.pcc_tenths;
  }
  if ((size_ & (kBlock - 1)) == 0) blocks_.push_back(std::make_unique<Held[]>(kBlock));
  blocks_.back()[size_ & (kBlock - 1)] = held;
  ++size_;
}

template <class Value>
const Value& HeldRounds::apart(const std::vector<std::pair<std::uint32_t, Value>>& values,
                               std::size_t i) {
  const auto found = std::lower_bound(values.begin(), values.end(), i,
                                      [](const std::pair<std::uint32_t, Value>& entry,
                                         std::size_t at) { return entry.first < at; });
  return found->second;
}

int HeldRounds::course_number(std::size_t i) const {
  const std::uint16_t course = held(i).course;
  return courses_[course == kWideCourse ? apart(wide_courses_, i) : course].number;
}

std::optional<long> HeldRounds::day(std::size_t i) const {
  const Held& round = held(i);
  if ((round.flags & kDateText) != 0)
    return play_day(dates_[static_cast<std::size_t>(round.day)].view());
  return round.day;
}

PlayedRound HeldRounds::round(std::size_t i) const {
  const Held& held = this->held(i);
  PlayedRound round;
  round.year = held.year;
  round.round_number = held.round_number;
  if ((held.flags & kDateText) != 0)
    round.date = dates_[static_cast<std::size_t>(held.day)];
  else
    round.date.assign(date_text(held.day));
  const Course& course =
      courses_[held.course == kWideCourse ? apart(wide_courses_, i) : held.course];
  round.course_number = course.number;
  round.course = course.name;
  if ((held.flags & kWideHoles) != 0)
    round.holes = apart(wide_holes_, i);
  else
    for (std::size_t h = 0; h < kHoles; ++h) round.holes[h] = held.holes[h];
  round.front = held.front;
  round.back = held.back;
  round.total = held.total;
  round.tee = held.tee;
  round.stored_rating_tenths = held.stored_rating_tenths;
  round.stored_slope = held.stored_slope;
  if ((held.flags & kConditions) != 0) round.pcc_tenths = held.pcc_tenths;
  return round;
}

}  // namespace zelko::stats
