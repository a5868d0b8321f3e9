#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "data/round_text.h"
#include "stats/detail_stats.h"

// The hole-detail figures, declared once: what each is called, its JSON key and page name,
// where its value comes from and what it is taken over. The terminal, the pages and the JSON
// documents all go through these rows, so a figure added here shows in each of them.
namespace zelko::report {

// A figure of the hole details: an average, or a share of holes.
using DetailFigure = std::variant<stats::Average, stats::Share>;

using zelko::count_text;

// The figure as text: an average to hundredths ("1.85"), a share as a percentage to tenths
// ("59.1%"), "-" for none.
std::string figure_text(const DetailFigure& figure);
// "2.00 (3)": the figure and how many holes it is over, as a table of every hole writes it.
std::string hole_cell_text(const DetailFigure& figure);

// A figure of the season's details.
struct SeasonFigureRow {
  const char* label;       // "Putts per round"
  const char* json_key;    // "putts_per_round"; within json_group where there is one
  const char* json_group;  // "fairways": an object of shares over the same holes; or nullptr
  const char* css_name;    // "details-putts"
  const char* over_key;    // the JSON member of what it is over: "rounds"
  // What it is over: of an average, one of them ("round"); of a share, the holes ("holes").
  const char* over_name;
  // The terminal's label where it differs: a line under the one before, over the same holes.
  const char* terminal_label;
  DetailFigure (*value)(const stats::DetailFigures& figures);
};

// A figure of every hole of one course.
struct HoleFigureRow {
  const char* heading;         // "Putts"
  const char* json_key;        // "putts"
  const char* over_key;        // "holes"
  std::size_t terminal_width;  // of its column in the terminal's table
  DetailFigure (*value)(const stats::HoleDetailFigures& hole);
};

std::span<const SeasonFigureRow> season_figure_rows();
std::span<const HoleFigureRow> hole_figure_rows();

// What the figure is taken over: "26 rounds" (an average), "3 of 5 holes" (a share).
std::string taken_over(const SeasonFigureRow& row, const DetailFigure& figure);
// "3 of 5": the share's count of what it is over.
std::string count_of(const stats::Share& share);

// Whether some hole of the course records a detail: a table of every hole shows then.
bool any_hole_recorded(const stats::CourseHoleDetails& holes);

}  // namespace zelko::report
