#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/round_record.h"

namespace zelko {

constexpr int kBuiltInCourses = 5;  // the courses built into the programs
constexpr int kMostCourses = 99;    // the most courses a table holds (zelko.toml's limit)
constexpr std::size_t kCourseNameLength = 20;
constexpr int kMostTees = 5;  // the most tees a course has, as many as a choice box lists

using HoleYards = std::array<int, kHoles>;

// The stroke index of holes 1 to 18: each of 1 to 18 once.
using StrokeIndex = std::array<int, kHoles>;

// The course rating (20.0 to 45.0, one decimal) and slope (55 to 155) of one nine.
struct NineRating {
  double rating = 0;
  int slope = 0;

  bool operator==(const NineRating&) const = default;
};

// One tee of a course as a golfer describes it: its name (code page 437 text, 1 to 20
// characters, as written), its course rating and slope, and the yards of each hole from
// it when they are not the course's.
struct TeeDefinition {
  std::string name;
  double rating = 0;  // 40.0 to 90.0, one decimal
  int slope = 0;      // 55 to 155
  std::optional<HoleYards> yards;
  // The ratings of each nine from this tee, for nine-hole scores.
  std::optional<NineRating> front_nine = std::nullopt;
  std::optional<NineRating> back_nine = std::nullopt;

  bool operator==(const TeeDefinition&) const = default;
};

// One course as a golfer describes it: a name (code page 437 text, 1 to 20 characters) and
// the par and yards of each hole, with the optional handicap figures and 0 to 5 tees.
struct CourseDefinition {
  std::string name;
  std::array<int, kHoles> par{};
  HoleYards yards{};
  std::optional<StrokeIndex> stroke_index;
  std::optional<double> rating;  // one decimal
  std::optional<int> slope;
  std::vector<TeeDefinition> tees;  // none: the course's own rating and slope are its one tee

  bool operator==(const CourseDefinition&) const = default;
};

// A tee a round can be played from, with everything filled in: a configured tee, or the
// one tee of a course without tee tables (no name, the course's rating, slope and yards).
struct Tee {
  std::string name;  // empty for a course's own one tee
  std::optional<double> rating;
  std::optional<int> slope;
  HoleYards yards{};

  bool operator==(const Tee&) const = default;
};

// The courses of the score keeper, 1 to 99 of them, held as four flat rows in their load
// order: par of the holes, the par sums, yardage of the holes, the yardage sums (room for
// the most courses; rows beyond the course count stay zero). The built-in table's
// sums are stored values, never recomputed (course 1's back nine is 3374 yards as
// stored); a configured course's sums are the sums of its holes.
struct CourseTable {
  static constexpr std::size_t kHoleSlots = std::size_t{kMostCourses} * kHoles;
  static constexpr std::size_t kSumSlots = std::size_t{kMostCourses} * 3;

  int count = kBuiltInCourses;
  bool built_in = true;                         // the five built-in courses, not configured ones
  std::array<std::string, kMostCourses> names;  // 20 characters each, blank padded
  std::array<float, kHoleSlots> par{};
  std::array<float, kSumSlots> par_sums{};
  std::array<float, kHoleSlots> yards{};
  std::array<float, kSumSlots> yard_sums{};
  std::array<std::optional<StrokeIndex>, kMostCourses> stroke_indexes;
  std::array<std::optional<double>, kMostCourses> ratings;
  std::array<std::optional<int>, kMostCourses> slopes;
  std::array<std::vector<TeeDefinition>, kMostCourses> tee_tables;  // as configured

  // course 1 to the course count, hole 1 to 18
  static int hole_index(int course, int hole) { return kHoles * (course - 1) + hole - 1; }
  // sum 1 front nine, 2 back nine, 3 total
  static int sum_index(int course, int sum) { return 3 * (course - 1) + sum - 1; }

  int course_count() const { return count; }
  // Whether `course` numbers one of the table's courses (1 to the course count).
  bool has_course(int course) const { return course >= 1 && course <= count; }

  const std::string& name(int course) const {
    return names.at(static_cast<std::size_t>(course - 1));
  }
  float hole_par(int course, int hole) const { return par.at(hole_index(course, hole)); }
  float hole_yards(int course, int hole) const { return yards.at(hole_index(course, hole)); }
  float par_sum(int course, int sum) const { return par_sums.at(sum_index(course, sum)); }
  float yard_sum(int course, int sum) const { return yard_sums.at(sum_index(course, sum)); }
  const std::optional<StrokeIndex>& stroke_index(int course) const {
    return stroke_indexes.at(static_cast<std::size_t>(course - 1));
  }
  std::optional<double> rating(int course) const {
    return ratings.at(static_cast<std::size_t>(course - 1));
  }
  std::optional<int> slope(int course) const {
    return slopes.at(static_cast<std::size_t>(course - 1));
  }
  // The [[course.tee]] tables of the course as configured; empty when it has none.
  const std::vector<TeeDefinition>& tee_definitions(int course) const {
    return tee_tables.at(static_cast<std::size_t>(course - 1));
  }

  bool operator==(const CourseTable&) const = default;
};

// The table with the five built-in course names and all values loaded.
CourseTable built_in_course_table();

// A table of 1 to 99 configured courses, in menu order; each course's sums are the sums of
// its holes and its name is blank padded to 20 characters.
CourseTable make_course_table(const std::vector<CourseDefinition>& courses);

// Course `course` of a table as a definition (name without its trailing blanks).
CourseDefinition course_definition(const CourseTable& table, int course);

// The tees a round at the course can be played from, 1 to 5, numbered from 1 in this order:
// the configured tees, or the course's own one tee when it has none configured.
std::vector<Tee> course_tees(const CourseTable& table, int course);

// A name as a course table and the data files hold it: blank padded (or cut) to 20.
std::string padded_course_name(std::string_view name);

// Whether two course names are the same name: compared without case (the letters of the
// code page in both cases folded) and without trailing blanks (the no-break space is a
// blank). The names of zelko.toml must differ by it, and a name the golfer types (a CSV cell,
// --course) finds its course by it.
bool same_course_name(std::string_view a, std::string_view b);

// The number (1 to the course count) of the course a golfer names, or 0 for none.
int find_course(const CourseTable& table, std::string_view name);

// The one rule for the course a round was played at: the number (1 to the course count) of
// the course its record's name field names, or 0 for none. Every reader of rounds goes by
// it: the keeper's lists and reports, and every command of zelko. For configured courses it
// is same_course_name, so a course renamed by case keeps its rounds; the built-in table keeps
// the comparison its rounds were always listed by, all 20 characters equal, letter case
// included. Rounds written by either program carry the table's exact name.
int course_of_round(const CourseTable& table, std::string_view record_name);

// The course whose name differs from `name` only by blanks, punctuation or letter case (for a
// "did you mean"), or 0 for none.
int similar_course(const CourseTable& table, std::string_view name);

}  // namespace zelko
