#include "stats/inputs.h"

#include <numeric>

namespace zelko::stats {
namespace {

char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_name(std::string_view a, std::string_view b) {
  a = trim_trailing_blanks(a);
  b = trim_trailing_blanks(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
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

std::string_view trim_trailing_blanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

}  // namespace zelko::stats
