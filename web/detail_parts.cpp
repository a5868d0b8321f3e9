#include "web/detail_parts.h"

#include "report/detail_figures.h"
#include "web/charts.h"
#include "web/html.h"
#include "web/page_parts.h"

namespace zelko::web {
namespace {

TableRow figure_row(const report::SeasonFigureRow& row, const stats::DetailFigures& figures) {
  const report::DetailFigure figure = row.value(figures);
  return {row_heading(Html(row.label)) + "<td class=\"num\" data-figure=\""_html +
          Html(row.css_name) + "\">"_html + Html(report::figure_text(figure)) + "</td>"_html +
          cell(Html(report::taken_over(row, figure)))};
}

Html figures_table(const stats::DetailFigures& figures) {
  Table each{.css_class = "details",
             .caption = "Each figure and what it is taken over"_html,
             .headings =
                 column_heading("Figure") + figure_heading("Value") + column_heading("Taken over")};
  for (const report::SeasonFigureRow& row : report::season_figure_rows())
    each.rows.push_back(figure_row(row, figures));
  return table(each);
}

Html holes_table(const stats::CourseHoleDetails& holes) {
  if (!report::any_hole_recorded(holes)) return {};
  Table every{.css_class = "hole-details",
              .id = "hole-details-table",
              .caption = "Every hole's details (in brackets: over how many holes)"_html,
              .headings = column_heading("Hole") + figure_heading("Par")};
  for (const report::HoleFigureRow& row : report::hole_figure_rows())
    every.headings += figure_heading(row.heading);
  for (const stats::HoleDetailFigures& hole : holes) {
    Html cells =
        row_heading(Html(std::to_string(hole.hole))) + figure_cell(std::to_string(hole.par));
    for (const report::HoleFigureRow& row : report::hole_figure_rows())
      cells += figure_cell(report::hole_cell_text(row.value(hole)));
    every.rows.push_back({cells});
  }
  return table(every);
}

std::string from_rounds(long rounds) {
  return "From " + count_text(rounds, "round") + " that record" + (rounds == 1 ? "s" : "") +
         " hole details.";
}

}  // namespace

Html hole_details_section(const report::SeasonDetails& details) {
  if (details.figures.rounds <= 0) return {};
  Html html = paragraph(from_rounds(details.figures.rounds) +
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

Html course_details_section(long rounds, const stats::CourseHoleDetails& holes) {
  if (rounds <= 0) return {};
  const Html every_hole = holes_table(holes);
  if (every_hole.empty()) return {};
  return section("Hole details", paragraph(from_rounds(rounds)) + every_hole);
}

}  // namespace zelko::web
