// The scorecard of one round as a paper card reads: a column for each hole with Out after
// the front nine, In after the back nine and the Total, and a row for the yards, the par, the
// stroke index, the strokes marked against par in the golf convention (a circle for a birdie,
// two for an eagle or better, a square for a bogey, two for a double bogey or worse), the
// score against par, the details recorded and the greens in regulation. At phone width the
// same rows turn into columns so that the holes run down the page. A nine the round did not
// play stays empty.
#include <array>
#include <functional>

#include "data/cp437.h"
#include "data/round_details.h"
#include "data/round_text.h"
#include "stats/rounding.h"
#include "web/page_parts.h"
#include "web/pages.h"

namespace zelko::web {
namespace {

// The three sums of a card: the front nine's, the back nine's and the round's.
enum class Span { Out, In, Total };

struct SpanHoles {
  Span span;
  const char* name;
  int first_hole;
  int last_hole;
};

constexpr std::array<SpanHoles, 3> kSpans = {
    {{Span::Out, "Out", 1, 9}, {Span::In, "In", 10, 18}, {Span::Total, "Total", 1, 18}}};

// One line of the card: a row across, a column down. Its cell on a hole, and its sum over a
// span (empty when there is none).
struct CardLine {
  std::string label;        // across
  std::string short_label;  // down, at phone width
  std::function<Html(int hole)> cell;
  std::function<std::string(const SpanHoles& span)> sum;
  bool down = true;  // in the card down too; yards, the score against par, penalties and
                     // bunker shots stay across only, where there is room
};

// A hole's strokes against its par: its mark's class, and the words that say it.
struct Mark {
  const char* css_class;  // also the colour: under, level or over
  std::string words;
};

Mark mark_of(int difference) {
  switch (difference) {
    case -1:
      return {"under birdie", "birdie"};
    case 0:
      return {"level", "par"};
    case 1:
      return {"over bogey", "bogey"};
    case 2:
      return {"over double-bogey", "double bogey"};
    default:
      break;
  }
  if (difference < 0)
    return {"under eagle",
            (difference == -2 ? "eagle, " : "") + std::to_string(-difference) + " under par"};
  return {"over double-bogey", std::to_string(difference) + " over par"};
}

std::string signed_text(int value) {
  return (value > 0 ? "+" : "") + std::to_string(value);
}

Html sum_cell(const std::string& text) {
  return "<td class=\"num sum\">"_html + Html(text) + "</td>"_html;
}

Html unplayed_cell() {
  return "<td class=\"num unplayed\">-<span class=\"visually-hidden\"> not played</span></td>"_html;
}

Html strokes_cell(int strokes, const std::optional<int>& par) {
  if (strokes < 1) return unplayed_cell();
  if (!par) return figure_cell(std::to_string(strokes));
  const Mark mark = mark_of(strokes - *par);
  return "<td class=\"num stroke "_html + Html(mark.css_class) + "\"><span class=\"mark\">"_html +
         Html(std::to_string(strokes)) + "</span><span class=\"visually-hidden\"> ("_html +
         Html(mark.words) + ")</span></td>"_html;
}

Html difference_cell(int strokes, int par) {
  if (strokes < 1) return "<td class=\"num unplayed\"></td>"_html;
  const int difference = strokes - par;
  const char* side = difference < 0 ? "under" : difference > 0 ? "over" : "level";
  return "<td class=\"num "_html + Html(side) + "\">"_html + Html(signed_text(difference)) +
         "</td>"_html;
}

// The label of a detail's line, across and down, and its value on a hole (empty when not
// recorded).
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
    case Detail::FirstPutt:
      return "First putt (ft)";
  }
  return "";
}

const char* detail_short_label(Detail detail) {
  switch (detail) {
    case Detail::Putts:
      return "Putts";
    case Detail::Fairways:
      return "FW";
    case Detail::Penalties:
      return "Pen";
    case Detail::Bunkers:
      return "Sand";
    case Detail::FirstPutt:
      return "1st ft";
  }
  return "";
}

std::optional<int> detail_count(const HoleDetails& hole, Detail detail) {
  const HoleCount& count = detail == Detail::Putts       ? hole.putts
                           : detail == Detail::Penalties ? hole.penalties
                           : detail == Detail::FirstPutt ? hole.first_putt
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

// "4 of 7": how many of the holes that record it had it.
std::string share_text(int count, int over) {
  if (over == 0) return "";
  return std::to_string(count) + " of " + std::to_string(over);
}

// The sum of a count over a span's recorded holes; a fairway line counts the hits. Distances
// of first putts have no sum that means anything.
std::string detail_sum(const RoundDetails& details, Detail detail, const SpanHoles& span) {
  if (detail == Detail::FirstPutt) return "";
  int sum = 0;
  int recorded_holes = 0;
  for (int hole = span.first_hole; hole <= span.last_hole; ++hole) {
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
  if (detail == Detail::Fairways) return share_text(sum, recorded_holes);
  return recorded_holes == 0 ? "" : std::to_string(sum);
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

// What the lines of a card are made from.
class Card {
 public:
  Card(const report::ScorecardReport& card, const stats::NetRound* net) : card_(card), net_(net) {}

  std::vector<CardLine> lines() const {
    std::vector<CardLine> lines;
    if (card_.course) {
      lines.push_back(yards_line());
      lines.push_back(par_line());
      if (card_.course->stroke_index) lines.push_back(stroke_index_line());
    }
    lines.push_back(strokes_line());
    if (card_.course) lines.push_back(against_par_line());
    if (net_) add_net_lines(lines);
    if (card_.details) add_detail_lines(lines);
    return lines;
  }

 private:
  std::optional<int> par(int hole) const {
    if (!card_.course) return std::nullopt;
    return card_.course->par[static_cast<std::size_t>(hole - 1)];
  }
  int strokes(int hole) const { return card_.round.hole(hole); }
  bool played(const SpanHoles& span) const {
    return span.span == Span::Total
               ? nine_played(card_.round.holes, 1) || nine_played(card_.round.holes, 10)
               : nine_played(card_.round.holes, span.first_hole);
  }
  int stored_par(Span span) const {
    return span == Span::Out  ? card_.front_par
           : span == Span::In ? card_.back_par
                              : card_.total_par;
  }

  CardLine yards_line() const {
    return {"Yards", "Yds",
            [this](int hole) {
              return figure_cell(std::to_string(card_.yards[static_cast<std::size_t>(hole - 1)]));
            },
            [this](const SpanHoles& span) {
              return std::to_string(span.span == Span::Out  ? card_.front_yards
                                    : span.span == Span::In ? card_.back_yards
                                                            : card_.total_yards);
            },
            false};
  }

  CardLine par_line() const {
    return {"Par", "Par", [this](int hole) { return figure_cell(std::to_string(*par(hole))); },
            [this](const SpanHoles& span) { return std::to_string(stored_par(span.span)); }};
  }

  CardLine stroke_index_line() const {
    return {"Stroke index", "SI",
            [this](int hole) {
              return figure_cell(std::to_string(
                  (*card_.course->stroke_index)[static_cast<std::size_t>(hole - 1)]));
            },
            [](const SpanHoles&) { return std::string(); }};
  }

  CardLine strokes_line() const {
    return {"Strokes", "Score", [this](int hole) { return strokes_cell(strokes(hole), par(hole)); },
            [this](const SpanHoles& span) {
              if (!played(span)) return std::string();
              const RoundRecord& round = card_.round;
              return std::to_string(span.span == Span::Out  ? round.front_total
                                    : span.span == Span::In ? round.back_total
                                                            : round.total);
            }};
  }

  CardLine against_par_line() const {
    return {"+/-", "+/-", [this](int hole) { return difference_cell(strokes(hole), *par(hole)); },
            [this](const SpanHoles& span) {
              if (!played(span)) return std::string();
              const RoundRecord& round = card_.round;
              if (span.span == Span::Out) return signed_text(round.front_total - card_.front_par);
              if (span.span == Span::In) return signed_text(round.back_total - card_.back_par);
              return signed_text(round.total - par_played(card_));
            },
            false};
  }

  void add_detail_lines(std::vector<CardLine>& lines) const {
    const RoundDetails& details = *card_.details;
    for (const Detail detail : kAllDetails) {
      if (!recorded(details, detail)) continue;
      lines.push_back(
          {detail_label(detail), detail_short_label(detail),
           [this, detail, &details](int hole) {
             return detail_cell(details.hole(hole), detail, par(hole));
           },
           [detail, &details](const SpanHoles& span) { return detail_sum(details, detail, span); },
           detail == Detail::Putts || detail == Detail::Fairways});
      if (detail == Detail::Putts && card_.course) lines.push_back(greens_line());
    }
  }

  std::optional<bool> green(int hole) const {
    return green_in_regulation(strokes(hole), *par(hole), card_.details->hole(hole).putts);
  }

  CardLine greens_line() const {
    return {"Green in regulation", "GIR",
            [this](int hole) {
              const std::optional<bool> hit = green(hole);
              if (!hit)
                return "<td class=\"num unplayed\"><span class=\"visually-hidden\">not "
                       "recorded</span></td>"_html;
              return figure_cell(*hit ? "yes" : "no");
            },
            [this](const SpanHoles& span) {
              int hits = 0;
              int known = 0;
              for (int hole = span.first_hole; hole <= span.last_hole; ++hole) {
                if (const std::optional<bool> hit = green(hole)) {
                  ++known;
                  hits += *hit ? 1 : 0;
                }
              }
              return share_text(hits, known);
            }};
  }

  // The net figures of a hole played, or of a span: their sum over its holes played.
  const std::optional<stats::NetHole>& net_hole(int hole) const {
    return net_->holes[static_cast<std::size_t>(hole - 1)];
  }
  template <class Figure>
  std::string net_sum(const SpanHoles& span, Figure figure) const {
    int sum = 0;
    bool any = false;
    for (int hole = span.first_hole; hole <= span.last_hole; ++hole)
      if (const std::optional<stats::NetHole>& of_hole = net_hole(hole)) {
        sum += figure(*of_hole);
        any = true;
      }
    return any ? std::to_string(sum) : std::string();
  }

  // The strokes received as dots (a plus handicap's strokes given back as minus signs), the
  // net score and the Stableford points of each hole, under the strokes.
  void add_net_lines(std::vector<CardLine>& lines) const {
    lines.push_back({"Strokes received", "Rec",
                     [this](int hole) {
                       const std::optional<stats::NetHole>& of_hole = net_hole(hole);
                       if (!of_hole || of_hole->strokes_received == 0)
                         return "<td class=\"num\"></td>"_html;
                       const int received = of_hole->strokes_received;
                       std::string marks;
                       for (int i = 0; i < (received < 0 ? -received : received); ++i)
                         marks += received < 0 ? "\xE2\x88\x92" : "\xE2\x80\xA2";
                       return "<td class=\"num received\"><span aria-hidden=\"true\">"_html +
                              Html(marks) + "</span><span class=\"visually-hidden\">"_html +
                              Html(std::to_string(received) + (received == 1 || received == -1
                                                                   ? " stroke received"
                                                                   : " strokes received")) +
                              "</span></td>"_html;
                     },
                     [this](const SpanHoles& span) {
                       return net_sum(span,
                                      [](const stats::NetHole& h) { return h.strokes_received; });
                     },
                     false});
    lines.push_back({"Net", "Net",
                     [this](int hole) {
                       const std::optional<stats::NetHole>& of_hole = net_hole(hole);
                       return of_hole ? figure_cell(std::to_string(of_hole->net))
                                      : "<td class=\"num unplayed\"></td>"_html;
                     },
                     [this](const SpanHoles& span) {
                       return net_sum(span, [](const stats::NetHole& h) { return h.net; });
                     },
                     false});
    lines.push_back({"Stableford points", "Pts",
                     [this](int hole) {
                       const std::optional<stats::NetHole>& of_hole = net_hole(hole);
                       return of_hole ? figure_cell(std::to_string(of_hole->points))
                                      : "<td class=\"num unplayed\"></td>"_html;
                     },
                     [this](const SpanHoles& span) {
                       return net_sum(span, [](const stats::NetHole& h) { return h.points; });
                     },
                     true});
  }

  const report::ScorecardReport& card_;
  const stats::NetRound* net_;
};

// The holes of the card in order with the sums where they stand: 1 to 9, Out, 10 to 18, In,
// Total. A step is a hole (from 1) or a span.
struct Step {
  int hole = 0;
  const SpanHoles* span = nullptr;
};

std::vector<Step> steps() {
  std::vector<Step> steps;
  for (int hole = 1; hole <= kHoles; ++hole) {
    steps.push_back({hole});
    if (hole == 9) steps.push_back({0, &kSpans[0]});
  }
  steps.push_back({0, &kSpans[1]});
  steps.push_back({0, &kSpans[2]});
  return steps;
}

Html step_heading(const Step& step) {
  return step.span
             ? "<th scope=\"col\" class=\"num sum\">"_html + Html(step.span->name) + "</th>"_html
             : figure_heading(std::to_string(step.hole));
}

Html step_cell(const CardLine& line, const Step& step) {
  return step.span ? sum_cell(line.sum(*step.span)) : line.cell(step.hole);
}

// The card with the holes across, as on paper.
Html across_table(const std::vector<CardLine>& lines) {
  Table card{
      .css_class = "scorecard across", .caption = "The card"_html, .headings = "<td></td>"_html};
  for (const Step& step : steps()) card.headings += step_heading(step);
  for (const CardLine& line : lines) {
    Html cells = row_heading(Html(line.label));
    for (const Step& step : steps()) cells += step_cell(line, step);
    card.rows.push_back({cells});
  }
  return table(card);
}

// The card with the holes down, for a narrow screen.
Html down_table(const std::vector<CardLine>& lines) {
  Table card{.css_class = "scorecard down",
             .caption = "The card, hole by hole"_html,
             .headings = column_heading("Hole")};
  for (const CardLine& line : lines)
    if (line.down) card.headings += figure_heading(line.short_label);
  for (const Step& step : steps()) {
    Html cells = row_heading(Html(step.span ? step.span->name : std::to_string(step.hole)));
    for (const CardLine& line : lines)
      if (line.down) cells += step_cell(line, step);
    card.rows.push_back({cells, step.span ? "sum" : ""});
  }
  return table(card);
}

// Where the card stands among the year's rounds: the previous and next record, and the list.
Html round_links(const Frame& frame, const report::ScorecardReport& card) {
  const int year = std::stoi(card.year);
  Html html = "<nav class=\"round-links\" aria-label=\"Other rounds\"><ul>"_html;
  if (card.record > 1)
    html += "<li><a rel=\"prev\" href=\""_html +
            scorecard_link(year, static_cast<int>(card.record - 1), frame.filter) +
            "\">Previous round ("_html + Html(std::to_string(card.record - 1)) + ")</a></li>"_html;
  html += "<li><a href=\""_html + link_to("/rounds", frame.filter) + "\">All rounds</a></li>"_html;
  if (card.record < card.records)
    html += "<li><a rel=\"next\" href=\""_html +
            scorecard_link(year, static_cast<int>(card.record + 1), frame.filter) +
            "\">Next round ("_html + Html(std::to_string(card.record + 1)) + ")</a></li>"_html;
  return html + "</ul></nav>\n"_html;
}

// What the marks of the card mean, each drawn as on the card.
Html marks_legend() {
  return "<p class=\"legend\">"_html
         "<span class=\"stroke under eagle\"><span class=\"mark\">3</span></span> eagle or "
         "better <span class=\"stroke under birdie\"><span class=\"mark\">3</span></span> "
         "birdie <span class=\"stroke level\"><span class=\"mark\">4</span></span> par "
         "<span class=\"stroke over bogey\"><span class=\"mark\">5</span></span> bogey "
         "<span class=\"stroke over double-bogey\"><span class=\"mark\">6</span></span> "
         "double bogey or worse</p>\n"_html;
}

Html fact(const char* term, const Html& description, const char* name = nullptr) {
  const Html dd = name ? "<dd data-figure=\""_html + Html(name) + "\">"_html : "<dd>"_html;
  return "<div><dt>"_html + Html(term) + "</dt>"_html + dd + description + "</dd></div>"_html;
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

// Why a round at a course of the folder has no net score.
Html net_note(const std::optional<stats::NetResult>& net) {
  if (!net || !net->missing) return {};
  return paragraph(std::string("No net score or Stableford points: ") +
                       stats::no_net_score_text(*net->missing) + ".",
                   "note");
}

Html scorecard_page(const Frame& frame, const report::ScorecardReport& card,
                    const std::optional<stats::NetResult>& net) {
  const RoundRecord& round = card.round;
  Html content;
  if (card.deleted)
    content +=
        "<p class=\"deleted\" data-figure=\"deleted\">This round is deleted: it counts in "
        "no figure. <code>"_html +
        Html("zelko undelete " + std::to_string(card.record) + " --year " + card.year) +
        "</code> gives it its number back.</p>\n"_html;
  content += round_links(frame, card);
  content += facts(card);
  content += round_actions(card);
  if (!card.course)
    content += paragraph(
        course_utf8(round) + " is not a course of this folder: no yards or par to show.", "note");
  const stats::NetRound* net_round = net && net->round ? &*net->round : nullptr;
  // The lines' cells read the card through it, so it must outlive them.
  const Card card_lines(card, net_round);
  const std::vector<CardLine> lines = card_lines.lines();
  content += across_table(lines) + down_table(lines);
  content += details_note(card) + net_note(net);
  if (card.course) content += marks_legend();
  return html_page(frame, content);
}

}  // namespace zelko::web
