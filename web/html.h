#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "web/filter.h"
#include "web/http.h"

// Writing HTML: escaping, links, and the frame every page stands in.
namespace zelko::web {

// HTML that is safe to send as it is. Only two things make it: plain text, escaped (& < > "
// ' become entities, so it reads the same as text and as a quoted attribute value), and a
// literal of this code, "<p>"_html; HTML is joined only with HTML. So a text of the data
// cannot be sent unescaped, and none is escaped twice.
class Html {
 public:
  Html() = default;
  // UTF-8 text, escaped.
  explicit Html(std::string_view text);
  // A code page 437 text of the data (a course name, the golfer), escaped.
  static Html of_cp437(std::string_view cp437);

  Html& operator+=(const Html& more) {
    html_ += more.html_;
    return *this;
  }
  friend Html operator+(Html first, const Html& second) { return first += second; }

  const std::string& str() const { return html_; }
  bool empty() const { return html_.empty(); }

  friend Html operator""_html(const char* literal, std::size_t size);

 private:
  explicit Html(std::string html, int /*trusted*/) : html_(std::move(html)) {}

  std::string html_;
};

// HTML written out in the code.
Html operator""_html(const char* literal, std::size_t size);

// "?a=1&b=2" with the values percent-encoded; empty without fields.
std::string query_string(const std::vector<Field>& fields);
// A path with the filter kept, escaped for an href.
Html link_to(std::string_view path, const Filter& filter);

// What the filter bar offers.
struct FilterChoices {
  std::vector<std::string> years;    // of the folder's year files
  std::string year_in_use;           // YEAR.CFG's, empty when it holds none
  std::vector<std::string> courses;  // names (code page 437), numbered from 1
};

// What the frame around a page shows.
struct Frame {
  std::string title;                     // plain text (UTF-8)
  std::string path;                      // the page's own path
  std::string filter_action;             // where the filter bar sends; empty: the page's own path
  std::string golfer;                    // code page 437; empty when the configuration is unknown
  std::optional<FilterChoices> choices;  // no filter bar without
  Filter filter;
};

// A whole page: the head with the one stylesheet, the header with the golfer's name and the
// links, the filter bar, then the page's own HTML under its title as the one h1.
Html html_page(const Frame& frame, const Html& content);

// A page without the frame, the data or the stylesheet, for a refused request.
Html bare_page(std::string_view title, std::string_view text);

// A number, or "-" for none.
std::string figure_or_dash(const std::optional<long long>& hundredths, int decimals);

}  // namespace zelko::web
