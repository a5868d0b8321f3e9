#include "data/course_table.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "data/round_record.h"

namespace zelko {
namespace {

// Five lines of 18 par values, five of 3 par sums, five of 18 yardages, five of 3 yardage
// sums, in course order.
constexpr const char* kTableText = R"(
4 5 3 4 3 4 4 5 4 5 3 4 4 4 5 3 4 4
4 5 4 3 4 5 4 3 4 4 5 4 3 4 5 4 3 4
5 4 4 3 4 4 5 3 4 4 5 4 4 4 3 5 3 4
4 4 5 4 3 5 3 4 3 4 5 5 4 3 4 3 4 4
4 3 4 5 4 3 5 4 4 5 3 4 4 5 4 3 4 4
36 36 72
36 36 72
36 36 72
35 36 71
36 36 72
376 505 135 428 183 426 385 520 370 549 203 426 382 362 507 156 382 406
370 490 430 135 350 550 410 175 380 400 498 415 220 440 505 360 150 380
486 345 347 144 285 325 506 153 413 335 491 389 309 371 160 483 143 383
362 372 503 426 187 436 163 346 145 404 535 450 349 121 376 141 381 350
409 184 347 523 359 158 488 328 367 545 152 347 312 504 467 163 308 381
3328 3374 6702
3290 3368 6658
3004 3064 6068
2940 3107 6047
3163 3179 6342
)";

// The first `count` values of a row, in load order; the room after them stays zero.
template <std::size_t N>
void read_row(std::istream& in, std::array<float, N>& row, std::size_t count) {
  for (std::size_t at = 0; at < count; ++at) in >> row.at(at);
}

// Letters of code page 437 that the set holds in both cases: lower case, upper case.
constexpr std::array<std::pair<unsigned char, unsigned char>, 8> kCasePairs = {{
    {0x87, 0x80},  // ç Ç
    {0x81, 0x9A},  // ü Ü
    {0x82, 0x90},  // é É
    {0x84, 0x8E},  // ä Ä
    {0x86, 0x8F},  // å Å
    {0x91, 0x92},  // æ Æ
    {0x94, 0x99},  // ö Ö
    {0xA4, 0xA5},  // ñ Ñ
}};

unsigned char folded(char ch) {
  const auto code = static_cast<unsigned char>(ch);
  if (code >= 'A' && code <= 'Z') return static_cast<unsigned char>(code - 'A' + 'a');
  for (const auto& [lower, upper] : kCasePairs)
    if (code == upper) return lower;
  return code;
}

// A name without its blanks and punctuation, letters folded: two names with the same letters
// and digits give the same text.
std::string letters_and_digits(std::string_view name) {
  std::string kept;
  for (const char ch : name) {
    const auto code = static_cast<unsigned char>(ch);
    const bool ascii_letter_or_digit = (code >= '0' && code <= '9') ||
                                       (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    // 0xFF is the code page's no-break space; the other codes above 127 are letters and signs
    // that stay as they are.
    if (ascii_letter_or_digit || (code >= 0x80 && code != 0xFF))
      kept += static_cast<char>(folded(ch));
  }
  return kept;
}

void store_course(CourseTable& table, int course, const CourseDefinition& definition) {
  const auto slot = static_cast<std::size_t>(course - 1);
  table.names.at(slot) = padded_course_name(definition.name);
  int par_front = 0, par_back = 0, yards_front = 0, yards_back = 0;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int par = definition.par.at(static_cast<std::size_t>(hole - 1));
    const int yards = definition.yards.at(static_cast<std::size_t>(hole - 1));
    table.par.at(CourseTable::hole_index(course, hole)) = static_cast<float>(par);
    table.yards.at(CourseTable::hole_index(course, hole)) = static_cast<float>(yards);
    (hole <= 9 ? par_front : par_back) += par;
    (hole <= 9 ? yards_front : yards_back) += yards;
  }
  const std::array<int, 3> par_sums = {par_front, par_back, par_front + par_back};
  const std::array<int, 3> yard_sums = {yards_front, yards_back, yards_front + yards_back};
  for (int sum = 1; sum <= 3; ++sum) {
    const auto at = static_cast<std::size_t>(sum - 1);
    table.par_sums.at(CourseTable::sum_index(course, sum)) = static_cast<float>(par_sums[at]);
    table.yard_sums.at(CourseTable::sum_index(course, sum)) = static_cast<float>(yard_sums[at]);
  }
  table.stroke_indexes.at(slot) = definition.stroke_index;
  table.ratings.at(slot) = definition.rating;
  table.slopes.at(slot) = definition.slope;
  table.tee_tables.at(slot) = definition.tees;
}

HoleYards course_yards(const CourseTable& table, int course) {
  HoleYards yards{};
  for (int hole = 1; hole <= kHoles; ++hole)
    yards.at(static_cast<std::size_t>(hole - 1)) =
        static_cast<int>(std::lround(table.hole_yards(course, hole)));
  return yards;
}

}  // namespace

CourseTable built_in_course_table() {
  CourseTable table;
  const char* const names[kBuiltInCourses] = {"Maple Hollow        ", "Cedar Ridge         ",
                                              "Fox Creek Links     ", "Lakeview Ctry Club  ",
                                              "Willow Bend         "};
  for (int course = 1; course <= kBuiltInCourses; ++course)
    table.names.at(static_cast<std::size_t>(course - 1)) = names[course - 1];
  std::istringstream in(kTableText);
  constexpr std::size_t kHoleValues = std::size_t{kBuiltInCourses} * kHoles;
  constexpr std::size_t kSumValues = std::size_t{kBuiltInCourses} * 3;
  read_row(in, table.par, kHoleValues);
  read_row(in, table.par_sums, kSumValues);
  read_row(in, table.yards, kHoleValues);
  read_row(in, table.yard_sums, kSumValues);
  return table;
}

CourseTable make_course_table(const std::vector<CourseDefinition>& courses) {
  if (courses.empty() || courses.size() > static_cast<std::size_t>(kMostCourses))
    throw std::invalid_argument("a course table holds 1 to 99 courses");
  for (const CourseDefinition& course : courses)
    if (course.tees.size() > static_cast<std::size_t>(kMostTees))
      throw std::invalid_argument("a course has at most 5 tees");
  CourseTable table;
  table.built_in = false;
  table.count = static_cast<int>(courses.size());
  for (int course = 1; course <= table.count; ++course)
    store_course(table, course, courses[static_cast<std::size_t>(course - 1)]);
  return table;
}

CourseDefinition course_definition(const CourseTable& table, int course) {
  CourseDefinition definition;
  definition.name = std::string(without_trailing_blanks(table.name(course)));
  for (int hole = 1; hole <= kHoles; ++hole) {
    const auto at = static_cast<std::size_t>(hole - 1);
    definition.par.at(at) = static_cast<int>(std::lround(table.hole_par(course, hole)));
  }
  definition.yards = course_yards(table, course);
  definition.stroke_index = table.stroke_index(course);
  definition.rating = table.rating(course);
  definition.slope = table.slope(course);
  definition.tees = table.tee_definitions(course);
  return definition;
}

std::vector<Tee> course_tees(const CourseTable& table, int course) {
  const HoleYards yards = course_yards(table, course);
  const std::vector<TeeDefinition>& definitions = table.tee_definitions(course);
  if (definitions.empty()) return {Tee{"", table.rating(course), table.slope(course), yards}};
  std::vector<Tee> tees;
  for (const TeeDefinition& tee : definitions)
    tees.push_back(Tee{tee.name, tee.rating, tee.slope, tee.yards.value_or(yards)});
  return tees;
}

std::string padded_course_name(std::string_view name) {
  std::string padded(name.substr(0, kCourseNameLength));
  padded.resize(kCourseNameLength, ' ');
  return padded;
}

bool same_course_name(std::string_view a, std::string_view b) {
  // The no-break space (code 255) looks like a blank, so it counts as one.
  constexpr char kNoBreakSpace = '\xFF';
  const auto compared = [&](char ch) { return ch == kNoBreakSpace ? ' ' : folded(ch); };
  const auto trimmed = [&](std::string_view name) {
    const std::size_t end = name.find_last_not_of(std::string_view(" \xFF", 2));
    return end == std::string_view::npos ? std::string_view{} : name.substr(0, end + 1);
  };
  a = trimmed(a);
  b = trimmed(b);
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return compared(x) == compared(y);
         });
}

int find_course(const CourseTable& table, std::string_view name) {
  for (int course = 1; course <= table.count; ++course)
    if (same_course_name(table.name(course), name)) return course;
  return 0;
}

int course_of_round(const CourseTable& table, std::string_view record_name) {
  if (!table.built_in) return find_course(table, record_name);
  const std::string field = padded_course_name(record_name);
  for (int course = 1; course <= table.count; ++course)
    if (table.name(course) == field) return course;
  return 0;
}

int similar_course(const CourseTable& table, std::string_view name) {
  const std::string wanted = letters_and_digits(name);
  if (wanted.empty()) return 0;
  for (int course = 1; course <= table.count; ++course)
    if (letters_and_digits(table.name(course)) == wanted) return course;
  return 0;
}

}  // namespace zelko
