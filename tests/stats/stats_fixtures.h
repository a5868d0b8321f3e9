#pragma once

#include <array>
#include <string>
#include <string_view>

#include "stats/inputs.h"

namespace zelko::stats::testing {

// Par of the first two built-in courses.
constexpr std::array<int, kHoles> kMaplePar = {4, 5, 3, 4, 3, 4, 4, 5, 4,
                                               5, 3, 4, 4, 4, 5, 3, 4, 4};
constexpr std::array<int, kHoles> kCedarPar = {4, 5, 4, 3, 4, 5, 4, 3, 4,
                                               4, 5, 4, 3, 4, 5, 4, 3, 4};
// Stroke index: the odd ones on the front nine, the even ones on the back.
constexpr std::array<int, kHoles> kStrokeIndex = {7, 15, 11, 1, 17, 5, 13, 3, 9,
                                                  8, 16, 12, 2, 18, 6, 14, 4, 10};

// The number every course and round of the tests by that name carries, as the reader of
// the year files gives a round its course's number: each name its own, fixed across tests.
inline std::uint8_t course_number(std::string_view name) {
  static constexpr std::string_view kNames[] = {
      "Maple Hollow", "Cedar Ridge", "Flatland", "Downhill", "Hillside",  "No Index",
      "Rated",        "Unrated",     "Own",      "Both",     "Old Links", "Nowhere"};
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == name) return static_cast<std::uint8_t>(i + 1);
  return 0;
}

inline RatedCourse course_of(std::string name, const std::array<int, kHoles>& par) {
  RatedCourse course;
  course.number = course_number(name);
  course.name = std::move(name);
  course.par = par;
  return course;
}

inline RatedCourse rated_course(std::string name, const std::array<int, kHoles>& par, double rating,
                                int slope) {
  RatedCourse course = course_of(std::move(name), par);
  course.rating = rating;
  course.slope = slope;
  course.stroke_index = kStrokeIndex;
  return course;
}

// A round of these hole scores with its sums as score entry stores them.
inline PlayedRound round_of(std::string_view course, std::string_view date,
                            const std::array<int, kHoles>& holes, int round_number = 1,
                            int year = 1990) {
  PlayedRound round;
  round.year = static_cast<std::int16_t>(year);
  round.round_number = static_cast<std::int16_t>(round_number);
  round.course_number = course_number(course);
  round.course = course;
  round.date = date;
  int front = 0;
  int back = 0;
  for (std::size_t h = 0; h < kHoles; ++h) {
    round.holes[h] = static_cast<std::int16_t>(holes[h]);
    (h < 9 ? front : back) += holes[h];
  }
  round.front = static_cast<std::int16_t>(front);
  round.back = static_cast<std::int16_t>(back);
  round.total = static_cast<std::int16_t>(front + back);
  return round;
}

// Par on every hole but the ones given as {hole, strokes}.
inline std::array<int, kHoles> par_except(const std::array<int, kHoles>& par,
                                          std::initializer_list<std::pair<int, int>> changes) {
  std::array<int, kHoles> holes = par;
  for (const auto& [hole, strokes] : changes) holes[static_cast<std::size_t>(hole - 1)] = strokes;
  return holes;
}

// Par plus the same number of strokes on every hole.
inline std::array<int, kHoles> par_plus(const std::array<int, kHoles>& par, int over) {
  std::array<int, kHoles> holes = par;
  for (int& strokes : holes) strokes += over;
  return holes;
}

}  // namespace zelko::stats::testing
