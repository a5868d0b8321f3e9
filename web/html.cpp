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

std::string option(const std::string& value, const std::string& text_html, bool selected) {
  return "<option value=\"" + escape_html(value) + "\"" + (selected ? " selected" : "") + ">" +
         text_html + "</option>";
}

std::string year_select(const FilterChoices& choices, const Filter& filter) {
  std::string html =
      "<label for=\"filter-year\">Year</label><select id=\"filter-year\" name=\"year\">";
  const std::string in_use = choices.year_in_use.empty() ? "" : " (" + choices.year_in_use + ")";
  html += option("", "This year" + escape_html(in_use), filter.year.empty());
  for (const std::string& year : choices.years)
    html += option(year, escape_html(year), filter.year == year);
  html += option("all", "All years", filter.every_year());
  return html + "</select>";
}

std::string course_select(const FilterChoices& choices, const Filter& filter) {
  std::string html =
      "<label for=\"filter-course\">Course</label><select id=\"filter-course\" name=\"course\">";
  html += option("", "All courses", filter.course == 0);
  for (std::size_t i = 0; i < choices.courses.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    html += option(std::to_string(number), data_html(choices.courses[i]), filter.course == number);
  }
  return html + "</select>";
}

std::string filter_bar(const Frame& frame) {
  const FilterChoices& choices = *frame.choices;
  const std::string& action = frame.filter_action.empty() ? frame.path : frame.filter_action;
  return "<form class=\"filters\" method=\"get\" action=\"" + escape_html(action) + "\">" +
         "<div class=\"control\">" + year_select(choices, frame.filter) + "</div>" +
         "<div class=\"control\">" + course_select(choices, frame.filter) + "</div>" +
         "<button type=\"submit\">Show</button></form>\n";
}

std::string navigation(const Frame& frame) {
  const struct {
    const char* path;
    const char* text;
  } links[] = {{"/", "Season"}, {"/rounds", "Rounds"}, {"/handicap", "Handicap"}};
  std::string html = "<nav aria-label=\"Pages\"><ul>";
  for (const auto& link : links) {
    const bool here = frame.path == link.path;
    html += "<li><a href=\"" + link_to(link.path, frame.filter) + "\"" +
            (here ? " aria-current=\"page\"" : "") + ">" + link.text + "</a></li>";
  }
  return html + "</ul></nav>";
}

}  // namespace

std::string escape_html(std::string_view utf8) {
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

std::string data_html(std::string_view cp437) {
  return escape_html(cp437_to_utf8(cp437));
}

std::string query_string(const std::vector<Field>& fields) {
  std::string query;
  for (const auto& [name, value] : fields)
    query += (query.empty() ? "?" : "&") + percent_encoded(name) + "=" + percent_encoded(value);
  return query;
}

std::string link_to(std::string_view path, const Filter& filter) {
  return escape_html(std::string(path) + query_string(filter_fields(filter)));
}

std::string html_page(const Frame& frame, std::string_view content) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>" +
      escape_html(frame.title) +
      " - ZELKO GOLFER</title>\n"
      "<link rel=\"stylesheet\" href=\"/style.css\">\n"
      "<link rel=\"icon\" href=\"/favicon.svg\" type=\"image/svg+xml\">\n</head>\n<body>\n"
      "<header class=\"site\"><p class=\"brand\"><a href=\"" +
      link_to("/", frame.filter) + "\">ZELKO GOLFER</a></p>";
  if (!frame.golfer.empty()) html += "<p class=\"golfer\">" + data_html(frame.golfer) + "</p>";
  html += navigation(frame) + "</header>\n";
  if (frame.choices) html += filter_bar(frame);
  html += "<main>\n<h1>" + escape_html(frame.title) + "</h1>\n";
  html += content;
  html +=
      "</main>\n<footer><p>Read from the data folder as it is now; reload for new rounds."
      "</p></footer>\n</body>\n</html>\n";
  return html;
}

std::string bare_page(std::string_view title, std::string_view text) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         escape_html(title) +
         " - ZELKO GOLFER</title>\n</head>\n"
         "<body>\n<main>\n<h1>" +
         escape_html(title) + "</h1>\n<p>" + escape_html(text) +
         "</p>\n</main>\n</body>\n</html>\n";
}

std::string figure_or_dash(const std::optional<long long>& hundredths, int decimals) {
  return hundredths ? stats::scaled_text(*hundredths, decimals) : "-";
}

}  // namespace zelko::web
