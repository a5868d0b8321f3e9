#pragma once

#include <array>
#include <string>

namespace zelko {

constexpr int kCourses = 5;
constexpr int kHoles = 18;

// The five built-in courses, held as four flat rows in their load order: par of the 90
// holes, the 15 par sums, yardage of the 90 holes, the 15 yardage sums. The sums are
// stored values, never recomputed (course 1's back nine is 3374 yards as stored).
struct CourseTable {
  std::array<std::string, kCourses> names;  // 20 characters each, blank padded
  std::array<float, kCourses * kHoles> par{};
  std::array<float, kCourses * 3> par_sums{};
  std::array<float, kCourses * kHoles> yards{};
  std::array<float, kCourses * 3> yard_sums{};

  // course 1 to 5, hole 1 to 18
  static int hole_index(int course, int hole) { return kHoles * (course - 1) + hole - 1; }
  // sum 1 front nine, 2 back nine, 3 total
  static int sum_index(int course, int sum) { return 3 * (course - 1) + sum - 1; }

  const std::string& name(int course) const {
    return names.at(static_cast<std::size_t>(course - 1));
  }
  float hole_par(int course, int hole) const { return par.at(hole_index(course, hole)); }
  float hole_yards(int course, int hole) const { return yards.at(hole_index(course, hole)); }
  float par_sum(int course, int sum) const { return par_sums.at(sum_index(course, sum)); }
  float yard_sum(int course, int sum) const { return yard_sums.at(sum_index(course, sum)); }
};

// The table with the five course names and all values loaded.
CourseTable load_course_table();

}  // namespace zelko
