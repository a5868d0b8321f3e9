#include "web/pages.h"

#include "stats/rounding.h"
#include "web/page_parts.h"

namespace zelko::web {

std::string figure_card(std::string_view label, std::string_view figure_html, std::string_view name,
                        std::string_view note_html) {
  std::string html = "<div class=\"card\"><p class=\"card-label\">" + escape_html(label) +
                     "</p><p class=\"card-figure\" data-figure=\"" + escape_html(name) + "\">" +
                     std::string(figure_html) + "</p>";
  if (!note_html.empty()) html += "<p class=\"card-note\">" + std::string(note_html) + "</p>";
  return html + "</div>";
}

std::string section(std::string_view heading, std::string_view content_html) {
  return "<section>\n<h2>" + escape_html(heading) + "</h2>\n" + std::string(content_html) +
         "</section>\n";
}

std::string paragraph(std::string_view text, std::string_view css_class) {
  const std::string attribute =
      css_class.empty() ? "" : " class=\"" + escape_html(css_class) + "\"";
  return "<p" + attribute + ">" + escape_html(text) + "</p>\n";
}

std::string years_text(const std::vector<std::string>& years) {
  std::string text;
  for (std::size_t i = 0; i < years.size(); ++i) text += (i ? ", " : "") + years[i];
  return text;
}

std::string chart_or_note(const std::string& chart, const char* note) {
  return chart.empty() ? paragraph(note, "note") : "<figure>" + chart + "</figure>\n";
}

std::string figure_cell(std::string_view text) {
  return "<td class=\"num\">" + escape_html(text) + "</td>";
}

std::string signed_hundredths_text(long long hundredths) {
  return (hundredths > 0 ? "+" : "") + stats::scaled_text(hundredths, 2);
}

std::string scorecard_link(int year, int round, const Filter& filter) {
  return link_to("/round/" + std::to_string(year) + "/" + std::to_string(round), filter);
}

std::string problem_page(const Frame& frame, const std::string& lead,
                         const std::vector<std::string>& messages) {
  std::string content = paragraph(lead);
  content += "<pre class=\"problem\">";
  for (const std::string& message : messages) content += escape_html(message) + "\n";
  content +=
      "</pre>\n<p><a href=\"" + link_to("/", frame.filter) + "\">Back to the season</a></p>\n";
  return html_page(frame, content);
}

}  // namespace zelko::web
