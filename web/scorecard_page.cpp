// The scorecard of one round: the holes of each nine with their yards and par, the strokes
// marked against par as the keeper colours them (red under, grey at par, black over) and
// with a symbol, and the sums.
#include <cmath>

#include "data/cp437.h"
#include "data/round_text.h"
#include "web/page_parts.h"
#include "web/pages.h"

namespace zelko::web {
namespace {

struct Nine {
  const char* caption;
  const char* sum_name;
  int first_hole;
  int par_sum;
  int yard_sum;
  int strokes_sum;
};

// A hole's strokes against its par: a class for its colour, a symbol and the words.
struct Mark {
  const char* css_class;
  const char* symbol;
  std::string words;
};

Mark mark_of(int difference) {
  if (difference < 0) return {"under", "\xE2\x96\xBC", std::to_string(-difference) + " under par"};
  if (difference > 0) return {"over", "\xE2\x96\xB2", std::to_string(difference) + " over par"};
  return {"level", "", "par"};
}

std::string signed_text(int value) {
  return (value > 0 ? "+" : "") + std::to_string(value);
}

std::string header_row(const Nine& nine) {
  std::string html = "<thead><tr><th scope=\"row\">Hole</th>";
  for (int hole = nine.first_hole; hole < nine.first_hole + 9; ++hole)
    html += "<th scope=\"col\" class=\"num\">" + std::to_string(hole) + "</th>";
  return html + "<th scope=\"col\" class=\"num\">" + nine.sum_name + "</th></tr></thead>\n";
}

template <class CellOf>
std::string row(const char* label, const Nine& nine, CellOf cell_of, const std::string& sum) {
  std::string html = "<tr><th scope=\"row\">" + std::string(label) + "</th>";
  for (int hole = nine.first_hole; hole < nine.first_hole + 9; ++hole) html += cell_of(hole);
  return html + "<td class=\"num sum\">" + escape_html(sum) + "</td></tr>\n";
}

std::string strokes_cell(int strokes, const std::optional<int>& par) {
  if (strokes < 1)
    return "<td class=\"num unplayed\">-<span class=\"visually-hidden\"> not played</span></td>";
  if (!par) return figure_cell(std::to_string(strokes));
  const Mark mark = mark_of(strokes - *par);
  std::string html = "<td class=\"num stroke " + std::string(mark.css_class) + "\">";
  if (*mark.symbol != '\0')
    html += "<span class=\"mark\" aria-hidden=\"true\">" + std::string(mark.symbol) + "</span>";
  return html + std::to_string(strokes) + "<span class=\"visually-hidden\"> (" + mark.words +
         ")</span></td>";
}

std::string difference_cell(int strokes, int par) {
  if (strokes < 1) return "<td class=\"num unplayed\"></td>";
  const int difference = strokes - par;
  return "<td class=\"num " + std::string(mark_of(difference).css_class) + "\">" +
         signed_text(difference) + "</td>";
}

std::string nine_table(const ScorecardFigures& card, const Nine& nine) {
  const RoundRecord& round = card.round;
  const std::optional<CourseDefinition>& course = card.course;
  auto par_of = [&](int hole) -> std::optional<int> {
    if (!course) return std::nullopt;
    return course->par[static_cast<std::size_t>(hole - 1)];
  };
  std::string html = "<div class=\"scroll\"><table class=\"scorecard\">\n<caption>" +
                     std::string(nine.caption) + "</caption>\n" + header_row(nine) + "<tbody>\n";
  if (course) {
    html += row(
        "Yards", nine,
        [&](int hole) {
          return figure_cell(std::to_string(course->yards[static_cast<std::size_t>(hole - 1)]));
        },
        std::to_string(nine.yard_sum));
    html += row(
        "Par", nine, [&](int hole) { return figure_cell(std::to_string(*par_of(hole))); },
        std::to_string(nine.par_sum));
  }
  html += row(
      "Strokes", nine, [&](int hole) { return strokes_cell(round.hole(hole), par_of(hole)); },
      std::to_string(nine.strokes_sum));
  if (course)
    html += row(
        "+/-", nine, [&](int hole) { return difference_cell(round.hole(hole), *par_of(hole)); },
        signed_text(nine.strokes_sum - nine.par_sum));
  return html + "</tbody></table></div>\n";
}

}  // namespace

std::string scorecard_page(const Frame& frame, const ScorecardFigures& card) {
  const RoundRecord& round = card.round;
  std::string content;
  if (card.deleted)
    content +=
        "<p class=\"deleted\" data-figure=\"deleted\">This round is deleted: it counts in "
        "no figure. <code>zelko undelete " +
        std::to_string(card.record) + " --year " + card.year +
        "</code> gives it its number back.</p>\n";
  content += "<dl class=\"facts\"><div><dt>Course</dt><dd>" + escape_html(course_utf8(round)) +
             "</dd></div><div><dt>Date played</dt><dd>" + escape_html(date_utf8(round)) +
             "</dd></div><div><dt>Round</dt><dd>" + std::to_string(card.record) + " of " +
             escape_html(card.year) + "</dd></div><div><dt>Score</dt><dd data-figure=\"total\">" +
             std::to_string(round.total) + "</dd></div>";
  if (card.course)
    content += "<div><dt>Against par</dt><dd>" + signed_text(round.total - card.total_par) +
               " (par " + std::to_string(card.total_par) + ", " + std::to_string(card.total_yards) +
               " yards)</dd></div>";
  content += "</dl>\n";
  if (!card.course)
    content += paragraph(
        course_utf8(round) + " is not a course of this folder: no yards or par to show.", "note");
  content += nine_table(
      card, {"Front nine", "Out", 1, card.front_par, card.front_yards, round.front_total});
  content +=
      nine_table(card, {"Back nine", "In", 10, card.back_par, card.back_yards, round.back_total});
  if (card.course)
    content +=
        "<p class=\"legend\"><span class=\"under\"><span aria-hidden=\"true\">"
        "\xE2\x96\xBC</span> under par</span> <span class=\"level\">par</span> "
        "<span class=\"over\"><span aria-hidden=\"true\">\xE2\x96\xB2</span> over "
        "par</span></p>\n";
  return html_page(frame, content);
}

}  // namespace zelko::web
