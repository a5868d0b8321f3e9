#include "web/pages.h"

#include "stats/rounding.h"
#include "web/page_parts.h"

namespace zelko::web {

Html figure_card(std::string_view label, const Html& figure, std::string_view name,
                 const Html& note) {
  Html html = "<div class=\"card\"><p class=\"card-label\">"_html + Html(label) +
              "</p><p class=\"card-figure\" data-figure=\""_html + Html(name) + "\">"_html +
              figure + "</p>"_html;
  if (!note.empty()) html += "<p class=\"card-note\">"_html + note + "</p>"_html;
  return html + "</div>"_html;
}

Html section(std::string_view heading, const Html& content) {
  return "<section>\n<h2>"_html + Html(heading) + "</h2>\n"_html + content + "</section>\n"_html;
}

Html paragraph(std::string_view text, std::string_view css_class) {
  const Html attribute =
      css_class.empty() ? Html() : " class=\""_html + Html(css_class) + "\""_html;
  return "<p"_html + attribute + ">"_html + Html(text) + "</p>\n"_html;
}

Html column_heading(std::string_view text) {
  return "<th scope=\"col\">"_html + Html(text) + "</th>"_html;
}

Html figure_heading(std::string_view text) {
  return "<th scope=\"col\" class=\"num\">"_html + Html(text) + "</th>"_html;
}

Html row_heading(const Html& content) {
  return "<th scope=\"row\">"_html + content + "</th>"_html;
}

Html cell(const Html& content) {
  return "<td>"_html + content + "</td>"_html;
}

Html figure_cell(std::string_view text) {
  return "<td class=\"num\">"_html + Html(text) + "</td>"_html;
}

Html table(const Table& table) {
  const auto class_of = [](std::string_view css_class) {
    return css_class.empty() ? Html() : " class=\""_html + Html(css_class) + "\""_html;
  };
  const Html id = table.id.empty() ? Html() : " id=\""_html + Html(table.id) + "\""_html;
  Html html = "<div class=\"scroll\""_html + id + "><table"_html + class_of(table.css_class) +
              ">\n<caption>"_html + table.caption + "</caption>\n<thead><tr>"_html +
              table.headings + "</tr></thead>\n<tbody>\n"_html;
  for (const TableRow& row : table.rows)
    html += "<tr"_html + class_of(row.css_class) + ">"_html + row.cells + "</tr>\n"_html;
  html += "</tbody></table></div>\n"_html;
  if (table.id.empty()) return html;
  return html + "<p class=\"more-columns\"><a href=\"#"_html + Html(table.id) +
         "\">All columns</a></p>\n"_html;
}

std::string years_text(const std::vector<std::string>& years) {
  std::string text;
  for (std::size_t i = 0; i < years.size(); ++i) text += (i ? ", " : "") + years[i];
  return text;
}

Html chart_or_note(const Html& chart, const char* note) {
  return chart.empty() ? paragraph(note, "note") : "<figure>"_html + chart + "</figure>\n"_html;
}

std::string signed_hundredths_text(long long hundredths) {
  return (hundredths > 0 ? "+" : "") + stats::scaled_text(hundredths, 2);
}

Html scorecard_link(int year, int round, const Filter& filter) {
  return link_to("/round/" + std::to_string(year) + "/" + std::to_string(round), filter);
}

Html problem_page(const Frame& frame, const std::string& lead,
                  const std::vector<std::string>& messages) {
  Html content = paragraph(lead);
  content += "<pre class=\"problem\">"_html;
  for (const std::string& message : messages) content += Html(message) + "\n"_html;
  content += "</pre>\n<p><a href=\""_html + link_to("/", frame.filter) +
             "\">Back to the season</a></p>\n"_html;
  return html_page(frame, content);
}

}  // namespace zelko::web
