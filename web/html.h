#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "web/filter.h"
#include "web/http.h"

// Writing HTML: escaping, links, and the frame every page stands in.
namespace zelko::web {

// The characters of a string literal as a template argument: what only a literal written
// in the code can be. Not explicit: the literal "..."_html converts to it.
template <std::size_t N>
struct HtmlLiteral {
  consteval HtmlLiteral(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
  char chars[N] = {};
};

class Html;
template <HtmlLiteral literal>
Html operator""_html();

// HTML that is safe to send as it is. Only two things make it: plain text, escaped (& < > "
// ' become entities, so it reads the same as text and as a quoted attribute value), and a
// literal of the code, "<p>"_html, which no text of the data can be; HTML is joined only with
// HTML. So a text of the data cannot be sent unescaped, and none is escaped twice.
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

 private:
  struct Trusted {};
  Html(std::string_view html, Trusted /*unused*/) : html_(html) {}

  template <HtmlLiteral literal>
  friend Html operator""_html();

  std::string html_;
};

// HTML written out in the code.
template <HtmlLiteral literal>
Html operator""_html() {
  return Html(std::string_view(literal.chars, sizeof(literal.chars) - 1), Html::Trusted{});
}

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
