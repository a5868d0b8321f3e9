#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "stats/inputs.h"

namespace zelko::stats {

// Rounds held compactly, 40 bytes each where a PlayedRound takes 88: what a report keeps of
// every round of many seasons at once, to replay them in date order. A date written
// mm-dd-yyyy is held as its day, any other text in a table; the course's number and name as
// an entry of a table of the few there are; hole scores in a byte each (a record whose
// scores do not fit, 0 to 255, keeps them apart).
class HeldRounds {
 public:
  void add(const PlayedRound& round);
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The round as it was added.
  PlayedRound round(std::size_t i) const;
  // The day of its date when written mm-dd-yyyy, and its year and course number, without
  // making the whole round.
  std::optional<long> day(std::size_t i) const;
  int year(std::size_t i) const { return held(i).year; }
  int course_number(std::size_t i) const;
  bool records_conditions(std::size_t i) const { return (held(i).flags & kConditions) != 0; }

 private:
  static constexpr std::uint8_t kDateText = 1;          // `day` is the place of its text in dates_
  static constexpr std::uint8_t kConditions = 2;        // pcc_tenths holds the value recorded
  static constexpr std::uint8_t kWideHoles = 4;         // the scores are in wide_holes_
  static constexpr std::uint16_t kWideCourse = 0xFFFF;  // the course is in wide_courses_

  struct Held {
    std::int32_t day = 0;
    std::int16_t year = 0;
    std::int16_t round_number = 0;
    std::int16_t front = 0;
    std::int16_t back = 0;
    std::int16_t total = 0;
    std::int16_t stored_rating_tenths = 0;
    std::uint16_t course = 0;  // its place in courses_
    std::array<std::uint8_t, kHoles> holes{};
    std::uint8_t tee = 0;
    std::uint8_t stored_slope = 0;
    std::int8_t pcc_tenths = 0;
    std::uint8_t flags = 0;
  };
  static_assert(sizeof(Held) == 40);

  struct Course {
    std::uint8_t number = 0;
    ShortText<20> name;
  };

  // In blocks: many seasons are held without a copy to grow, and with few allocations.
  static constexpr std::size_t kBlockBits = 12;
  static constexpr std::size_t kBlock = std::size_t{1} << kBlockBits;
  const Held& held(std::size_t i) const { return blocks_[i >> kBlockBits][i & (kBlock - 1)]; }

  std::uint32_t course_of(const PlayedRound& round);
  template <class Value>
  static const Value& apart(const std::vector<std::pair<std::uint32_t, Value>>& values,
                            std::size_t i);

  std::vector<std::unique_ptr<Held[]>> blocks_;
  std::size_t size_ = 0;
  std::vector<Course> courses_;
  std::unordered_map<std::string, std::uint32_t> course_places_;  // by number and name
  std::vector<ShortText<10>> dates_;
  // Rounds past what a Held holds, by their place, ascending.
  std::vector<std::pair<std::uint32_t, HoleScores>> wide_holes_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> wide_courses_;
};

}  // namespace zelko::stats
