#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "web/filter.h"
#include "web/http.h"

// Writing HTML: escaping, links, and the frame every page stands in.
namespace zelko::web {

// A UTF-8 text made safe as HTML text and as a quoted attribute value: & < > " ' escaped.
// Every text that comes from the data goes through it.
std::string escape_html(std::string_view utf8);
// A code page 437 text of the data (a course name, the golfer) as escaped HTML.
std::string data_html(std::string_view cp437);

// "?a=1&b=2" with the values percent-encoded; empty without fields.
std::string query_string(const std::vector<Field>& fields);
// A path with the filter kept, escaped for an href.
std::string link_to(std::string_view path, const Filter& filter);

// What the filter bar offers.
struct FilterChoices {
  std::vector<std::string> years;    // of the folder's year files
  std::string year_in_use;           // YEAR.CFG's, empty when it holds none
  std::vector<std::string> courses;  // names (code page 437), numbered from 1
};

// What the frame around a page shows.
struct Frame {
  std::string title;                     // plain text
  std::string path;                      // the page's own path
  std::string filter_action;             // where the filter bar sends; empty: the page's own path
  std::string golfer;                    // code page 437; empty when the configuration is unknown
  std::optional<FilterChoices> choices;  // no filter bar without
  Filter filter;
};

// A whole page: the head with the one stylesheet, the header with the golfer's name and the
// links, the filter bar, then the page's own HTML under its title as the one h1.
std::string html_page(const Frame& frame, std::string_view content);

// A page without the frame, the data or the stylesheet, for a refused request.
std::string bare_page(std::string_view title, std::string_view text);

// A number, or "-" for none.
std::string figure_or_dash(const std::optional<long long>& hundredths, int decimals);

}  // namespace zelko::web
