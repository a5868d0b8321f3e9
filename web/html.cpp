#include "web/html.h"

#include "data/cp437.h"
#include "stats/rounding.h"

namespace zelko::web {
namespace {

bool is_unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

std::string percent_encoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    if (is_unreserved(c)) {
      encoded += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

Html option(const std::string& value, const Html& text, bool selected) {
  return "<option value=\""_html + Html(value) + "\""_html +
         (selected ? " selected"_html : Html()) + ">"_html + text + "</option>"_html;
}

Html year_select(const FilterChoices& choices, const Filter& filter) {
  Html html =
      "<label for=\"filter-year\">Year</label><select id=\"filter-year\" name=\"year\">"_html;
  const std::string in_use = choices.year_in_use.empty() ? "" : " (" + choices.year_in_use + ")";
  html += option("", Html("This year" + in_use), filter.year.empty());
  for (const std::string& year : choices.years)
    html += option(year, Html(year), filter.year == year);
  html += option("all", "All years"_html, filter.every_year());
  return html + "</select>"_html;
}

Html course_select(const FilterChoices& choices, const Filter& filter) {
  Html html =
      "<label for=\"filter-course\">Course</label><select id=\"filter-course\" name=\"course\">"_html;
  html += option("", "All courses"_html, filter.course == 0);
  for (std::size_t i = 0; i < choices.courses.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    html +=
        option(std::to_string(number), Html::of_cp437(choices.courses[i]), filter.course == number);
  }
  return html + "</select>"_html;
}

Html filter_bar(const Frame& frame) {
  const FilterChoices& choices = *frame.choices;
  const std::string& action = frame.filter_action.empty() ? frame.path : frame.filter_action;
  return "<form class=\"filters\" method=\"get\" action=\""_html + Html(action) + "\">"_html +
         "<div class=\"control\">"_html + year_select(choices, frame.filter) + "</div>"_html +
         "<div class=\"control\">"_html + course_select(choices, frame.filter) + "</div>"_html +
         "<button type=\"submit\">Show</button></form>\n"_html;
}

Html navigation(const Frame& frame) {
  const struct {
    const char* path;
    Html text;
  } links[] = {{"/", "Season"_html}, {"/rounds", "Rounds"_html}, {"/handicap", "Handicap"_html}};
  Html html = "<nav aria-label=\"Pages\"><ul>"_html;
  for (const auto& link : links) {
    const bool here = frame.path == link.path;
    html += "<li><a href=\""_html + link_to(link.path, frame.filter) + "\""_html +
            (here ? " aria-current=\"page\""_html : Html()) + ">"_html + link.text +
            "</a></li>"_html;
  }
  return html + "</ul></nav>"_html;
}

std::string escaped(std::string_view utf8) {
  std::string html;
  html.reserve(utf8.size());
  for (const char c : utf8) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      case '\'':
        html += "&#39;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

}  // namespace

Html::Html(std::string_view text) : html_(escaped(text)) {}

Html Html::of_cp437(std::string_view cp437) {
  return Html(cp437_to_utf8(cp437));
}

std::string query_string(const std::vector<Field>& fields) {
  std::string query;
  for (const auto& [name, value] : fields)
    query += (query.empty() ? "?" : "&") + percent_encoded(name) + "=" + percent_encoded(value);
  return query;
}

Html link_to(std::string_view path, const Filter& filter) {
  return Html(std::string(path) + query_string(filter_fields(filter)));
}

Html html_page(const Frame& frame, const Html& content) {
  Html html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>"_html +
      Html(frame.title) +
      " - ZELKO GOLFER</title>\n"
      "<link rel=\"stylesheet\" href=\"/style.css\">\n"
      "<link rel=\"icon\" href=\"/favicon.svg\" type=\"image/svg+xml\">\n</head>\n<body>\n"
      "<header class=\"site\"><p class=\"brand\"><a href=\""_html +
      link_to("/", frame.filter) + "\">ZELKO GOLFER</a></p>"_html;
  if (!frame.golfer.empty())
    html += "<p class=\"golfer\">"_html + Html::of_cp437(frame.golfer) + "</p>"_html;
  html += navigation(frame) + "</header>\n"_html;
  if (frame.choices) html += filter_bar(frame);
  html += "<main>\n<h1>"_html + Html(frame.title) + "</h1>\n"_html;
  html += content;
  html +=
      "</main>\n<footer><p>Read from the data folder as it is now; reload for new rounds."
      "</p></footer>\n</body>\n</html>\n"_html;
  return html;
}

Html bare_page(std::string_view title, std::string_view text) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"_html +
         Html(title) +
         " - ZELKO GOLFER</title>\n</head>\n"
         "<body>\n<main>\n<h1>"_html +
         Html(title) + "</h1>\n<p>"_html + Html(text) + "</p>\n</main>\n</body>\n</html>\n"_html;
}

std::string figure_or_dash(const std::optional<long long>& hundredths, int decimals) {
  return hundredths ? stats::scaled_text(*hundredths, decimals) : "-";
}

}  // namespace zelko::web
