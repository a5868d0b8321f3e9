// The scorecard of one round: the holes of each nine with their yards and par, the strokes
// marked against par as the keeper colours them (red under, grey at par, black over) and
// with a symbol, the details recorded under the strokes, and the sums. A nine the round did
// not play stays empty.
#include <cmath>

#include "data/cp437.h"
#include "data/round_details.h"
#include "data/round_text.h"
#include "stats/rounding.h"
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
  bool played;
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

const char* const kEmptyCell = "<td class=\"num unplayed\"></td>";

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
  if (strokes < 1) return kEmptyCell;
  const int difference = strokes - par;
  return "<td class=\"num " + std::string(mark_of(difference).css_class) + "\">" +
         signed_text(difference) + "</td>";
}

// The label of a detail's row, and its value on a hole (empty when not recorded).
const char* detail_label(Detail detail) {
  switch (detail) {
    case Detail::Putts:
      return "Putts";
    case Detail::Fairways:
      return "Fairway";
    case Detail::Penalties:
      return "Penalties";
    case Detail::Bunkers:
      return "Bunker shots";
  }
  return "";
}

std::optional<int> detail_count(const HoleDetails& hole, Detail detail) {
  const HoleCount& count = detail == Detail::Putts       ? hole.putts
                           : detail == Detail::Penalties ? hole.penalties
                                                         : hole.bunkers;
  if (!count) return std::nullopt;
  return static_cast<int>(*count);
}

std::string detail_text(const HoleDetails& hole, Detail detail) {
  if (detail == Detail::Fairways) return hole.fairway ? fairway_name(*hole.fairway) : "";
  const std::optional<int> count = detail_count(hole, detail);
  return count ? std::to_string(*count) : "";
}

bool recorded(const RoundDetails& details, Detail detail) {
  for (const HoleDetails& hole : details.holes)
    if (!detail_text(hole, detail).empty()) return true;
  return false;
}

// The sum of a count over a nine's recorded holes; a fairway row counts the hits.
std::string detail_sum(const RoundDetails& details, Detail detail, const Nine& nine) {
  int sum = 0;
  int recorded_holes = 0;
  for (int hole = nine.first_hole; hole < nine.first_hole + 9; ++hole) {
    const HoleDetails& of_hole = details.hole(hole);
    if (detail == Detail::Fairways) {
      if (!of_hole.fairway) continue;
      ++recorded_holes;
      if (*of_hole.fairway == Fairway::Hit) ++sum;
    } else if (const std::optional<int> count = detail_count(of_hole, detail)) {
      ++recorded_holes;
      sum += *count;
    }
  }
  if (recorded_holes == 0) return "";
  if (detail == Detail::Fairways)
    return std::to_string(sum) + " of " + std::to_string(recorded_holes);
  return std::to_string(sum);
}

std::string detail_cell(const HoleDetails& hole, Detail detail) {
  const std::string text = detail_text(hole, detail);
  if (text.empty())
    return "<td class=\"num unplayed\"><span class=\"visually-hidden\">not recorded</span></td>";
  return figure_cell(text);
}

std::string detail_rows(const report::ScorecardReport& card, const Nine& nine) {
  if (!card.details || !nine.played) return "";
  std::string html;
  for (const Detail detail : kAllDetails) {
    if (!recorded(*card.details, detail)) continue;
    html += row(
        detail_label(detail), nine,
        [&](int hole) { return detail_cell(card.details->hole(hole), detail); },
        detail_sum(*card.details, detail, nine));
  }
  return html;
}

std::string nine_table(const report::ScorecardReport& card, const Nine& nine) {
  const RoundRecord& round = card.round;
  const std::optional<CourseDefinition>& course = card.course;
  auto par_of = [&](int hole) -> std::optional<int> {
    if (!course) return std::nullopt;
    return course->par[static_cast<std::size_t>(hole - 1)];
  };
  std::string caption = nine.caption;
  if (!nine.played) caption += " (not played)";
  std::string html = "<div class=\"scroll\"><table class=\"scorecard\">\n<caption>" + caption +
                     "</caption>\n" + header_row(nine) + "<tbody>\n";
  if (course) {
    html += row(
        "Yards", nine,
        [&](int hole) {
          return figure_cell(std::to_string(card.yards[static_cast<std::size_t>(hole - 1)]));
        },
        std::to_string(nine.yard_sum));
    html += row(
        "Par", nine, [&](int hole) { return figure_cell(std::to_string(*par_of(hole))); },
        std::to_string(nine.par_sum));
  }
  if (!nine.played) {
    html += row(
        "Strokes", nine, [](int) { return std::string(kEmptyCell); }, "");
    return html + "</tbody></table></div>\n";
  }
  html += row(
      "Strokes", nine, [&](int hole) { return strokes_cell(round.hole(hole), par_of(hole)); },
      std::to_string(nine.strokes_sum));
  if (course)
    html += row(
        "+/-", nine, [&](int hole) { return difference_cell(round.hole(hole), *par_of(hole)); },
        signed_text(nine.strokes_sum - nine.par_sum));
  html += detail_rows(card, nine);
  return html + "</tbody></table></div>\n";
}

std::string fact(const char* term, const std::string& html, const char* name = nullptr) {
  std::string dd = name ? "<dd data-figure=\"" + std::string(name) + "\">" : "<dd>";
  return "<div><dt>" + std::string(term) + "</dt>" + dd + html + "</dd></div>";
}

// The par of the holes the round played: one nine's for a nine-hole round.
int par_played(const report::ScorecardReport& card) {
  switch (card.played) {
    case HolesPlayed::FrontNine:
      return card.front_par;
    case HolesPlayed::BackNine:
      return card.back_par;
    default:
      return card.total_par;
  }
}

std::string tee_text(const Tee& tee) {
  std::string text = cp437_to_utf8(tee.name);
  if (tee.rating && tee.slope)
    text += " (rating " + stats::scaled_text(stats::rating_tenths(*tee.rating), 1) + ", slope " +
            std::to_string(*tee.slope) + ")";
  return text;
}

std::string facts(const report::ScorecardReport& card) {
  const RoundRecord& round = card.round;
  std::string html = "<dl class=\"facts\">";
  html += fact("Course", escape_html(course_utf8(round)));
  html += fact("Date played", escape_html(date_utf8(round)));
  html += fact("Round", std::to_string(card.record) + " of " + escape_html(card.year));
  if (is_nine_hole_round(card.played))
    html +=
        fact("Holes", card.played == HolesPlayed::FrontNine ? "front nine" : "back nine", "holes");
  if (card.tee && !card.tee->name.empty())
    html += fact("Tee", escape_html(tee_text(*card.tee)), "tee");
  html += fact("Score", std::to_string(round.total), "total");
  if (card.course) {
    const bool nine = is_nine_hole_round(card.played);
    const int par = par_played(card);
    const int yards = card.played == HolesPlayed::FrontNine  ? card.front_yards
                      : card.played == HolesPlayed::BackNine ? card.back_yards
                                                             : card.total_yards;
    html += fact("Against par", signed_text(round.total - par) + " (par " + std::to_string(par) +
                                    ", " + std::to_string(yards) + " yards" +
                                    (nine ? " of the nine played" : "") + ")");
  }
  return html + "</dl>\n";
}

// Why details the side file holds are not shown; nothing when there are none to show.
std::string details_note(const report::ScorecardReport& card) {
  switch (card.details_status) {
    case DetailsStatus::OtherRound:
      return paragraph(
          "The hole details recorded under this round's number belong to another round "
          "(the round was changed since), so they are not shown.",
          "note");
    case DetailsStatus::BadFile:
    case DetailsStatus::BadRecord:
    case DetailsStatus::ReadFailed:
      return paragraph("The hole details of this round cannot be read: " + card.details_problem +
                           ". zelko check tells more.",
                       "note");
    case DetailsStatus::Found:
    case DetailsStatus::NoFile:
    case DetailsStatus::NotWritten:
      break;
  }
  return "";
}

}  // namespace

std::string scorecard_page(const Frame& frame, const report::ScorecardReport& card) {
  const RoundRecord& round = card.round;
  std::string content;
  if (card.deleted)
    content +=
        "<p class=\"deleted\" data-figure=\"deleted\">This round is deleted: it counts in "
        "no figure. <code>zelko undelete " +
        std::to_string(card.record) + " --year " + card.year +
        "</code> gives it its number back.</p>\n";
  content += facts(card);
  if (!card.course)
    content += paragraph(
        course_utf8(round) + " is not a course of this folder: no yards or par to show.", "note");
  content += nine_table(card, {"Front nine", "Out", 1, card.front_par, card.front_yards,
                               round.front_total, nine_played(round.holes, 1)});
  content += nine_table(card, {"Back nine", "In", 10, card.back_par, card.back_yards,
                               round.back_total, nine_played(round.holes, 10)});
  content += details_note(card);
  if (card.course)
    content +=
        "<p class=\"legend\"><span class=\"under\"><span aria-hidden=\"true\">"
        "\xE2\x96\xBC</span> under par</span> <span class=\"level\">par</span> "
        "<span class=\"over\"><span aria-hidden=\"true\">\xE2\x96\xB2</span> over "
        "par</span></p>\n";
  return html_page(frame, content);
}

}  // namespace zelko::web
