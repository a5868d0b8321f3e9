#pragma once

#include <string>
#include <vector>

#include "data/year_folder.h"
#include "web/http.h"

// The filter bar that every page obeys: the year (the one in YEAR.CFG, one year file, or
// all) and the course.
namespace zelko::web {

struct Filter {
  std::string year;  // empty: the year in YEAR.CFG; "all"; or four digits
  int course = 0;    // 0: every course; else its number in the folder's table

  bool every_year() const { return year == "all"; }
};

// The filter a request's query gives (`year`, `course`; missing or empty ones take the
// default). A value that is not one is an HttpError 400; a course number beyond
// `course_count` too.
Filter filter_of(const Request& request, int course_count);

// The query parameters that keep the filter on a link (none for the default filter).
std::vector<Field> filter_fields(const Filter& filter);

// The years the filter chooses, by the data layer's rule.
YearChoice year_choice(const Filter& filter);

}  // namespace zelko::web
