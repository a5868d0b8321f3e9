#include "web/detail_parts.h"

#include "report/detail_figures.h"
#include "web/charts.h"
#include "web/html.h"
#include "web/page_parts.h"

namespace zelko::web {
namespace {

std::string figure_row(const report::SeasonFigureRow& row, const stats::DetailFigures& figures) {
  const report::DetailFigure figure = row.value(figures);
  return std::string("<tr><th scope=\"row\">") + row.label +
         "</th><td class=\"num\" data-figure=\"" + row.css_name + "\">" +
         escape_html(report::figure_text(figure)) + "</td><td>" +
         escape_html(report::taken_over(row, figure)) + "</td></tr>\n";
}

std::string figures_table(const stats::DetailFigures& figures) {
  std::string html =
      "<div class=\"scroll\"><table class=\"details\">\n<caption>Each figure and what it is "
      "taken over</caption>\n<thead><tr><th scope=\"col\">Figure</th>"
      "<th scope=\"col\" class=\"num\">Value</th><th scope=\"col\">Taken over</th></tr></thead>\n"
      "<tbody>\n";
  for (const report::SeasonFigureRow& row : report::season_figure_rows())
    html += figure_row(row, figures);
  return html + "</tbody></table></div>\n";
}

std::string holes_table(const stats::CourseHoleDetails& holes) {
  if (!report::any_hole_recorded(holes)) return "";
  std::string html =
      "<div class=\"scroll\"><table class=\"hole-details\">\n<caption>Every hole's details (in "
      "brackets: over how many holes)</caption>\n<thead><tr><th scope=\"col\">Hole</th>"
      "<th scope=\"col\" class=\"num\">Par</th>";
  for (const report::HoleFigureRow& row : report::hole_figure_rows())
    html += std::string("<th scope=\"col\" class=\"num\">") + row.heading + "</th>";
  html += "</tr></thead>\n<tbody>\n";
  for (const stats::HoleDetailFigures& hole : holes) {
    html += "<tr><th scope=\"row\">" + std::to_string(hole.hole) + "</th>" +
            figure_cell(std::to_string(hole.par));
    for (const report::HoleFigureRow& row : report::hole_figure_rows())
      html += figure_cell(report::hole_cell_text(row.value(hole)));
    html += "</tr>\n";
  }
  return html + "</tbody></table></div>\n";
}

std::string from_rounds(long rounds) {
  return "From " + count_text(rounds, "round") + " that record" + (rounds == 1 ? "s" : "") +
         " hole details.";
}

}  // namespace

std::string hole_details_section(const report::SeasonDetails& details) {
  if (details.figures.rounds <= 0) return "";
  std::string html = paragraph(from_rounds(details.figures.rounds) +
                               " A figure per round is over the 18-hole rounds that record it "
                               "on every hole; the others are over every hole that records "
                               "what they need.") +
                     figures_table(details.figures);
  if (details.holes) html += holes_table(*details.holes);
  html += chart_or_note(greens_chart(details.series), "No round records its putts.");
  html +=
      chart_or_note(putts_chart(details.series), "No 18-hole round records putts on every hole.");
  return section("Hole details", html);
}

std::string course_details_section(long rounds, const stats::CourseHoleDetails& holes) {
  if (rounds <= 0) return "";
  const std::string table = holes_table(holes);
  if (table.empty()) return "";
  return section("Hole details", paragraph(from_rounds(rounds)) + table);
}

}  // namespace zelko::web
