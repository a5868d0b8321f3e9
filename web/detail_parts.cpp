#include "web/detail_parts.h"

#include "stats/rounding.h"
#include "web/charts.h"
#include "web/html.h"
#include "web/page_parts.h"

namespace zelko::web {
namespace {

std::string percent_text(const stats::Share& share) {
  const std::optional<long long> tenths = share.percent_tenths();
  return tenths ? stats::scaled_text(*tenths, 1) + "%" : "-";
}

std::string average_text(const stats::Average& average) {
  return figure_or_dash(average.hundredths(), 2);
}

// "3 of 5 greens missed".
std::string share_over(const stats::Share& share, const char* holes) {
  return std::to_string(share.count) + " of " + std::to_string(share.over) + " " + holes;
}

TableRow figure_row(const char* label, const char* name, const std::string& value,
                    const std::string& over) {
  return {row_heading(Html(label)) + "<td class=\"num\" data-figure=\""_html + Html(name) +
          "\">"_html + Html(value) + "</td>"_html + cell(Html(over))};
}

TableRow per_round_row(const char* label, const char* name, const stats::Average& average) {
  return figure_row(label, name, average_text(average), count_text(average.over, "round"));
}

TableRow share_row(const char* label, const char* name, const stats::Share& share,
                   const char* holes) {
  return figure_row(label, name, percent_text(share), share_over(share, holes));
}

Html figures_table(const stats::DetailFigures& figures) {
  constexpr const char* kLongHoles = "par 4 and 5 holes";
  const Table each{
      .css_class = "details",
      .caption = "Each figure and what it is taken over"_html,
      .headings = column_heading("Figure") + figure_heading("Value") + column_heading("Taken over"),
      .rows = {
          per_round_row("Putts per round", "details-putts", figures.putts_per_round),
          per_round_row("One-putts per round", "details-one-putts", figures.one_putts_per_round),
          per_round_row("Three-putts per round", "details-three-putts",
                        figures.three_putts_per_round),
          figure_row("Putts per green in regulation", "details-putts-per-green",
                     average_text(figures.putts_per_green),
                     count_text(figures.putts_per_green.over, "green")),
          share_row("Greens in regulation", "details-greens", figures.greens, "holes"),
          share_row("Fairways hit", "details-fairways", figures.fairways_hit, kLongHoles),
          share_row("Fairways missed left", "details-left", figures.missed_left, kLongHoles),
          share_row("Fairways missed right", "details-right", figures.missed_right, kLongHoles),
          share_row("Scrambling", "details-scrambling", figures.scrambling, "greens missed"),
          share_row("Sand saves", "details-sand-saves", figures.sand_saves,
                    "holes with a bunker shot"),
          per_round_row("Penalty strokes per round", "details-penalties",
                        figures.penalties_per_round),
      }};
  return table(each);
}

bool any_hole_recorded(const stats::CourseHoleDetails& holes) {
  for (const stats::HoleDetailFigures& hole : holes)
    if (hole.putts.over > 0 || hole.fairways_hit.over > 0 || hole.sand_saves.over > 0 ||
        hole.penalties.over > 0)
      return true;
  return false;
}

// "2.00 (3)": the figure and how many holes it is over.
Html hole_cell(const std::string& value, long over) {
  return figure_cell(value + " (" + std::to_string(over) + ")");
}

Html holes_table(const stats::CourseHoleDetails& holes) {
  if (!any_hole_recorded(holes)) return {};
  Table every{.css_class = "hole-details",
              .id = "hole-details-table",
              .caption = "Every hole's details (in brackets: over how many holes)"_html,
              .headings = column_heading("Hole") + figure_heading("Par") + figure_heading("Putts") +
                          figure_heading("Greens") + figure_heading("Fairways") +
                          figure_heading("Scrambling") + figure_heading("Sand saves") +
                          figure_heading("Penalties")};
  for (const stats::HoleDetailFigures& hole : holes)
    every.rows.push_back({row_heading(Html(std::to_string(hole.hole))) +
                          figure_cell(std::to_string(hole.par)) +
                          hole_cell(average_text(hole.putts), hole.putts.over) +
                          hole_cell(percent_text(hole.greens), hole.greens.over) +
                          hole_cell(percent_text(hole.fairways_hit), hole.fairways_hit.over) +
                          hole_cell(percent_text(hole.scrambling), hole.scrambling.over) +
                          hole_cell(percent_text(hole.sand_saves), hole.sand_saves.over) +
                          hole_cell(average_text(hole.penalties), hole.penalties.over)});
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
