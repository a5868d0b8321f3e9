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

Html empty_cell() {
  return "<td class=\"num unplayed\"></td>"_html;
}

Html header_row(const Nine& nine) {
  Html html = row_heading("Hole"_html);
  for (int hole = nine.first_hole; hole < nine.first_hole + 9; ++hole)
    html += figure_heading(std::to_string(hole));
  return html + figure_heading(nine.sum_name);
}

template <class CellOf>
TableRow row(const char* label, const Nine& nine, CellOf cell_of, const std::string& sum) {
  Html html = row_heading(Html(label));
  for (int hole = nine.first_hole; hole < nine.first_hole + 9; ++hole) html += cell_of(hole);
  return {html + "<td class=\"num sum\">"_html + Html(sum) + "</td>"_html};
}

Html strokes_cell(int strokes, const std::optional<int>& par) {
  if (strokes < 1)
    return "<td class=\"num unplayed\">-<span class=\"visually-hidden\"> not played</span></td>"_html;
  if (!par) return figure_cell(std::to_string(strokes));
  const Mark mark = mark_of(strokes - *par);
  Html html = "<td class=\"num stroke "_html + Html(mark.css_class) + "\">"_html;
  if (*mark.symbol != '\0')
    html += "<span class=\"mark\" aria-hidden=\"true\">"_html + Html(mark.symbol) + "</span>"_html;
  return html + Html(std::to_string(strokes)) + "<span class=\"visually-hidden\"> ("_html +
         Html(mark.words) + ")</span></td>"_html;
}

Html difference_cell(int strokes, int par) {
  if (strokes < 1) return empty_cell();
  const int difference = strokes - par;
  return "<td class=\"num "_html + Html(mark_of(difference).css_class) + "\">"_html +
         Html(signed_text(difference)) + "</td>"_html;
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

// A hole without the detail; a par 3 has no fairway to hit, which is not a fairway missed
// or one not recorded.
Html detail_cell(const HoleDetails& hole, Detail detail, std::optional<int> par) {
  const std::string text = detail_text(hole, detail);
  if (!text.empty()) return figure_cell(text);
  const bool no_fairway = detail == Detail::Fairways && par && !has_fairway(*par);
  return "<td class=\"num unplayed\"><span class=\"visually-hidden\">"_html +
         (no_fairway ? "no fairway"_html : "not recorded"_html) + "</span></td>"_html;
}

void add_detail_rows(const report::ScorecardReport& card, const Nine& nine,
                     std::vector<TableRow>& rows) {
  if (!card.details || !nine.played) return;
  for (const Detail detail : kAllDetails) {
    if (!recorded(*card.details, detail)) continue;
    rows.push_back(row(
        detail_label(detail), nine,
        [&](int hole) {
          std::optional<int> par;
          if (card.course) par = card.course->par[static_cast<std::size_t>(hole - 1)];
          return detail_cell(card.details->hole(hole), detail, par);
        },
        detail_sum(*card.details, detail, nine)));
  }
}

Html nine_table(const report::ScorecardReport& card, const Nine& nine) {
  const RoundRecord& round = card.round;
  const std::optional<CourseDefinition>& course = card.course;
  auto par_of = [&](int hole) -> std::optional<int> {
    if (!course) return std::nullopt;
    return course->par[static_cast<std::size_t>(hole - 1)];
  };
  std::string caption = nine.caption;
  if (!nine.played) caption += " (not played)";
  Table scorecard{.css_class = "scorecard", .caption = Html(caption), .headings = header_row(nine)};
  std::vector<TableRow>& rows = scorecard.rows;
  if (course) {
    rows.push_back(row(
        "Yards", nine,
        [&](int hole) {
          return figure_cell(std::to_string(card.yards[static_cast<std::size_t>(hole - 1)]));
        },
        std::to_string(nine.yard_sum)));
    rows.push_back(row(
        "Par", nine, [&](int hole) { return figure_cell(std::to_string(*par_of(hole))); },
        std::to_string(nine.par_sum)));
  }
  if (!nine.played) {
    rows.push_back(row(
        "Strokes", nine, [](int) { return empty_cell(); }, ""));
    return table(scorecard);
  }
  rows.push_back(row(
      "Strokes", nine, [&](int hole) { return strokes_cell(round.hole(hole), par_of(hole)); },
      std::to_string(nine.strokes_sum)));
  if (course)
    rows.push_back(row(
        "+/-", nine, [&](int hole) { return difference_cell(round.hole(hole), *par_of(hole)); },
        signed_text(nine.strokes_sum - nine.par_sum)));
  add_detail_rows(card, nine, rows);
  return table(scorecard);
}

Html fact(const char* term, const Html& description, const char* name = nullptr) {
  const Html dd = name ? "<dd data-figure=\""_html + Html(name) + "\">"_html : "<dd>"_html;
  return "<div><dt>"_html + Html(term) + "</dt>"_html + dd + description + "</dd></div>"_html;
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

Html facts(const report::ScorecardReport& card) {
  const RoundRecord& round = card.round;
  Html html = "<dl class=\"facts\">"_html;
  html += fact("Course", Html(course_utf8(round)));
  html += fact("Date played", Html(date_utf8(round)));
  html += fact("Round", Html(std::to_string(card.record) + " of " + card.year));
  if (is_nine_hole_round(card.played))
    html +=
        fact("Holes", card.played == HolesPlayed::FrontNine ? "front nine"_html : "back nine"_html,
             "holes");
  if (card.tee && !card.tee->name.empty()) html += fact("Tee", Html(tee_text(*card.tee)), "tee");
  html += fact("Score", Html(std::to_string(round.total)), "total");
  if (card.course) {
    const bool nine = is_nine_hole_round(card.played);
    const int par = par_played(card);
    const int yards = card.played == HolesPlayed::FrontNine  ? card.front_yards
                      : card.played == HolesPlayed::BackNine ? card.back_yards
                                                             : card.total_yards;
    html += fact("Against par", Html(signed_text(round.total - par) + " (par " +
                                     std::to_string(par) + ", " + std::to_string(yards) + " yards" +
                                     (nine ? " of the nine played" : "") + ")"));
  }
  return html + "</dl>\n"_html;
}

// Why details the side file holds are not shown; nothing when there are none to show.
Html details_note(const report::ScorecardReport& card) {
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
  return {};
}

// Change and Delete for a round, Undelete for a deleted one: each opens a page of its own
// that asks first (or shows the entry on the round's values).
Html round_actions(const report::ScorecardReport& card) {
  const std::string path = "/round/" + card.year + "/" + std::to_string(card.record);
  if (card.deleted)
    return "<p class=\"round-actions\"><a href=\""_html + Html(path + "/undelete") +
           "\">Undelete</a></p>\n"_html;
  return "<p class=\"round-actions\"><a href=\""_html +
         Html("/enter?year=" + card.year + "&round=" + std::to_string(card.record)) +
         "\">Change</a> <a href=\""_html + Html(path + "/delete") + "\">Delete</a></p>\n"_html;
}

}  // namespace

Html scorecard_page(const Frame& frame, const report::ScorecardReport& card) {
  const RoundRecord& round = card.round;
  Html content;
  if (card.deleted)
    content +=
        "<p class=\"deleted\" data-figure=\"deleted\">This round is deleted: it counts in "
        "no figure. <code>"_html +
        Html("zelko undelete " + std::to_string(card.record) + " --year " + card.year) +
        "</code> gives it its number back.</p>\n"_html;
  content += facts(card);
  content += round_actions(card);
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
        "par</span></p>\n"_html;
  return html_page(frame, content);
}

}  // namespace zelko::web
