#include "web/filter.h"

#include "data/data_files.h"
#include "web/http_error.h"

namespace zelko::web {
namespace {

bool all_digits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

Filter filter_of(const Request& request, int course_count) {
  Filter filter;
  if (const std::string* year = request.parameter("year"); year && !year->empty()) {
    if (*year != "all" && !(year->size() == 4 && is_four_digit_year(*year)))
      throw HttpError(400, "year \"" + *year + "\": a year is four digits, such as 1990, or all");
    filter.year = *year;
  }
  if (const std::string* course = request.parameter("course"); course && !course->empty()) {
    const int number = all_digits(*course) && course->size() <= 2 ? std::stoi(*course) : 0;
    if (number < 1 || number > course_count)
      throw HttpError(400, "course \"" + *course + "\": the courses are numbered 1 to " +
                               std::to_string(course_count));
    filter.course = number;
  }
  return filter;
}

std::vector<Field> filter_fields(const Filter& filter) {
  std::vector<Field> fields;
  if (!filter.year.empty()) fields.emplace_back("year", filter.year);
  if (filter.course != 0) fields.emplace_back("course", std::to_string(filter.course));
  return fields;
}

YearChoice year_choice(const Filter& filter) {
  YearChoice choice;
  if (filter.every_year())
    choice.all = true;
  else if (!filter.year.empty())
    choice.years.push_back(filter.year);
  return choice;
}

}  // namespace zelko::web
