// The pages made from the season's figures: the season, the rounds and a course.
#include <algorithm>

#include "data/cp437.h"
#include "data/round_fields.h"
#include "report/bests.h"
#include "stats/handicap.h"
#include "stats/net_score.h"
#include "stats/rounding.h"
#include "web/charts.h"
#include "web/detail_parts.h"
#include "web/page_parts.h"
#include "web/pages.h"

namespace zelko::web {
namespace {

using stats::scaled_text;

constexpr const char* kNetHeading = "Net scores and Stableford points";

Html round_facts(const stats::RoundMention& round, const Filter& filter) {
  return "<a href=\""_html + scorecard_link(round.year, round.round_number, filter) + "\">"_html +
         Html(std::to_string(round.total)) + "</a>"_html;
}

Html mention_note(const stats::RoundMention& round) {
  return Html::of_cp437(round.course) + ", "_html + Html::of_cp437(round.date);
}

// A figure's change on the season before, in words: "1.25 better than 1989", lower being
// better for a score ("more", "fewer" for a count).
std::string change_text(long long change, int decimals, bool count, const std::string& year) {
  const std::string amount = scaled_text(change < 0 ? -change : change, decimals);
  if (change == 0) return "as in " + year;
  if (count) return amount + (change > 0 ? " more" : " fewer") + " than " + year;
  return amount + (change < 0 ? " better" : " worse") + " than " + year;
}

// What a card says of the season before: its change, or that there is none before it.
struct Changes {
  Html rounds;
  Html average;
  Html best;
  Html index;  // of the index at the season's end
};

// The index at the season's end against the season before's: lower is better.
Html index_change(const report::YearFigures* now, const report::YearFigures& before) {
  if (!now || !now->index_tenths) return {};
  if (!before.index_tenths) return Html("none at the end of " + before.year);
  return Html(stats::index_text(*now->index_tenths) + " at the end of " + now->year + ", " +
              change_text(*now->index_tenths - *before.index_tenths, 1, false, before.year));
}

Changes changes_of(const report::SeasonReport& figures,
                   const std::vector<report::YearFigures>& years) {
  Changes changes;
  if (figures.years.size() != 1) return changes;
  const std::string& year = figures.years.front();
  const report::YearFigures* before = report::season_before(years, year);
  if (!before || before->rounds == 0) {
    changes.rounds = changes.average = changes.best = changes.index = "first season"_html;
    return changes;
  }
  const auto now = std::find_if(years.begin(), years.end(),
                                [&](const report::YearFigures& each) { return each.year == year; });
  changes.index = index_change(now == years.end() ? nullptr : &*now, *before);
  const stats::SeasonStats& season = figures.season;
  changes.rounds = Html(change_text(season.rounds - before->rounds, 0, true, before->year));
  if (season.average_hundredths && before->average_hundredths)
    changes.average = Html(change_text(*season.average_hundredths - *before->average_hundredths, 2,
                                       false, before->year));
  if (season.best && before->best)
    changes.best = Html(change_text(season.best->total - *before->best, 0, false, before->year));
  return changes;
}

// The cards of the net scores of the 18-hole rounds that have one, saying over how many.
// Nothing where none has one (the section of the net scores says why), nor without configured
// courses or the estimate (the index card says why).
Html net_cards(const report::HandicapFigures& handicap, int rounds) {
  if (!handicap.net || handicap.net->all.eighteen.rounds == 0) return {};
  const stats::NetTotals& eighteen = handicap.net->all.eighteen;
  const Html over = Html("over " + std::to_string(eighteen.rounds) + " of " +
                         count_text(rounds, "round") + ", with the index in force on the day");
  return figure_card("Net average", Html(figure_or_dash(eighteen.average_net_tenths(), 1)),
                     "net-average", over) +
         figure_card("Stableford points", Html(figure_or_dash(eighteen.average_points_tenths(), 1)),
                     "points", over);
}

Html cards(const Frame& frame, const report::SeasonReport& figures, const IndexCard& index,
           const report::HandicapFigures& handicap, const std::vector<report::YearFigures>& years) {
  const stats::SeasonStats& season = figures.season;
  const Changes changes = changes_of(figures, years);
  Html html = "<section class=\"cards\" aria-label=\"The season in figures\">"_html;
  html += figure_card("Rounds", Html(std::to_string(season.rounds)), "rounds", changes.rounds);
  html += figure_card("Average", Html(figure_or_dash(season.average_hundredths, 2)), "average",
                      changes.average);
  if (season.best)
    html += figure_card(
        "Best", round_facts(*season.best, frame.filter), "best",
        mention_note(*season.best) + (changes.best.empty() ? Html() : "; "_html + changes.best));
  else
    html += figure_card("Best", "-"_html, "best", changes.best);
  const std::string figure =
      index.index_tenths ? stats::index_text(*index.index_tenths) : "none yet";
  html += figure_card("Handicap index",
                      "<a href=\""_html + link_to("/handicap", frame.filter) + "\">"_html +
                          Html(index.problem.empty() ? figure : "-") + "</a>"_html,
                      "index",
                      index.problem.empty()
                          ? "an estimate from every year"_html +
                                (changes.index.empty() ? Html() : "; "_html + changes.index)
                          : Html(index.problem));
  html += net_cards(handicap, season.rounds);
  return html + "</section>\n"_html;
}

Html undated_note(const stats::Trend& trend) {
  if (trend.undated.empty()) return {};
  Html html = "<p class=\"note\">Not dated mm-dd-yyyy, so placed in the trend by file order: "_html;
  for (std::size_t i = 0; i < trend.undated.size(); ++i)
    html += (i ? ", "_html : Html()) + Html(trend.undated[i]->label()) + " (\""_html +
            Html::of_cp437(trend.undated[i]->date.view()) + "\")"_html;
  return html + ".</p>\n"_html;
}

Html scoring_table(const stats::SeasonStats& season) {
  const stats::ScoringAgainstPar& scoring = season.scoring;
  Table scores{
      .caption = Html("Holes played against par, " + count_text(scoring.holes, "hole")),
      .headings = column_heading("Score") + figure_heading("Holes") + figure_heading("Share")};
  for (int k = 0; k < stats::kScoreKinds; ++k) {
    const auto kind = static_cast<stats::ScoreKind>(k);
    const std::optional<long long> share = scoring.percent_tenths(kind);
    scores.rows.push_back({row_heading(Html(report::score_kind_title(kind))) +
                           figure_cell(std::to_string(scoring.count(kind))) +
                           figure_cell(share ? scaled_text(*share, 1) + "%" : "-")});
  }
  Html html = table(scores) + "<p>Average on"_html;
  for (const stats::ParAverage& average : season.par_averages) {
    const std::string par = std::to_string(average.par);
    html += Html(" par " + par + ": ") + "<span data-figure=\"par-"_html + Html(par) + "\">"_html +
            Html(figure_or_dash(average.average_hundredths, 2)) + "</span>"_html +
            (&average != &season.par_averages.back() ? ","_html : "."_html);
  }
  html += "</p>\n"_html;
  if (season.rounds_without_par > 0)
    html += paragraph(count_text(season.rounds_without_par, "round") +
                          " at a course that is not one of this folder: no par, so not counted "
                          "here.",
                      "note");
  return html;
}

int course_number(const report::SeasonReport& figures, const std::string& name) {
  for (std::size_t i = 0; i < figures.courses.size(); ++i)
    if (figures.courses[i].name == name) return static_cast<int>(i) + 1;
  return 0;
}

Html courses_table(const Frame& frame, const report::SeasonReport& figures) {
  Table courses{.caption = "Rounds per course"_html,
                .headings = column_heading("Course") + figure_heading("Rounds") +
                            figure_heading("Average") + figure_heading("Best")};
  bool unconfigured = false;
  for (const stats::CourseSummary& course : figures.season.courses) {
    Html name = Html::of_cp437(course.name);
    const int number = course.configured ? course_number(figures, course.name) : 0;
    if (number > 0) {
      Filter at_course = frame.filter;
      at_course.course = 0;
      name = "<a href=\""_html + link_to("/course/" + std::to_string(number), at_course) +
             "\">"_html + name + "</a>"_html;
    } else {
      name += " *"_html;
      unconfigured = true;
    }
    courses.rows.push_back({row_heading(name) + figure_cell(std::to_string(course.rounds)) +
                            figure_cell(figure_or_dash(course.average_hundredths, 2)) +
                            figure_cell(course.best ? std::to_string(*course.best) : "-")});
  }
  Html html = table(courses);
  if (unconfigured)
    html += paragraph("* not a course of this folder: no par, so not in the figures against par.",
                      "note");
  return html;
}

// The nine-hole rounds, which count in none of the figures of 18-hole rounds above.
Html nine_hole_rounds(const stats::SeasonStats& season) {
  const stats::NineHoleFigures* nines[] = {&season.front_nines, &season.back_nines};
  const char* names[] = {"Front nine", "Back nine"};
  const char* keys[] = {"front", "back"};
  Table alone{.caption = "Nines played alone"_html,
              .headings = column_heading("Nine") + figure_heading("Rounds") +
                          figure_heading("Average") + figure_heading("Best")};
  for (std::size_t i = 0; i < 2; ++i) {
    if (nines[i]->rounds == 0) continue;
    alone.rows.push_back(
        {row_heading(Html(names[i])) + "<td class=\"num\" data-figure=\"nine-"_html +
         Html(keys[i]) + "-rounds\">"_html + Html(std::to_string(nines[i]->rounds)) + "</td>"_html +
         figure_cell(figure_or_dash(nines[i]->average_hundredths, 2)) +
         figure_cell(nines[i]->best ? std::to_string(*nines[i]->best) : "-")});
  }
  if (alone.rows.empty()) return {};
  return section("Nine-hole rounds",
                 paragraph("Not in the rounds, average, best, trend or courses above; their "
                           "holes count in the scoring against par.") +
                     table(alone));
}

// Each best with its figure and the round that set it, linked.
Html bests_section(const Frame& frame, const report::SeasonReport& figures) {
  const std::vector<report::PersonalBest> bests = report::personal_bests(figures);
  if (bests.empty()) return {};
  Table table_of_bests{
      .css_class = "bests",
      .caption = "Each with the round that set it"_html,
      .headings = column_heading("Best") + figure_heading("Figure") + column_heading("Round")};
  for (const report::PersonalBest& best : bests) {
    const stats::PlayedRound& round = best.round;
    Html where = "<a href=\""_html + scorecard_link(round.year, round.round_number, frame.filter) +
                 "\">"_html + Html::of_cp437(round.date.view()) + "</a>, "_html +
                 Html::of_cp437(round.course.view());
    if (!best.note.empty()) where += Html(", " + best.note);
    table_of_bests.rows.push_back(
        {row_heading(Html(best.title)) + "<td class=\"num\" data-figure=\"best-"_html +
         Html(best.key) + "\">"_html + Html(best.figure_text()) + "</td>"_html + cell(where)});
  }
  return section("Personal bests", table(table_of_bests));
}

// A row of the net scores' table: how many rounds and their averages; none without rounds.
void add_net_row(Table& net, const Html& heading, const stats::NetTotals& totals) {
  if (totals.rounds == 0) return;
  net.rows.push_back({row_heading(heading) + figure_cell(std::to_string(totals.rounds)) +
                      figure_cell(figure_or_dash(totals.average_net_tenths(), 1)) +
                      figure_cell(figure_or_dash(totals.average_points_tenths(), 1))});
}

// The net scores and Stableford points of the rounds with the index in force on each one's
// day, 18-hole and nine-hole rounds apart, each course's (when given) and how many rounds have
// none, by why; or why none are shown. Nothing without configured courses.
Html net_section(const report::HandicapFigures& handicap,
                 const std::vector<stats::RatedCourse>* courses) {
  if (handicap.net_problem)
    return section(kNetHeading, paragraph("Not shown: " + *handicap.net_problem));
  if (!handicap.net) return {};
  const report::SeasonNet& net = *handicap.net;
  if (!net.any() && net.missing.empty()) return {};
  Html html;
  if (net.any()) {
    Table totals{.css_class = "net",
                 .caption = "With the handicap index in force on each round's day"_html,
                 .headings = column_heading("Rounds") + figure_heading("Number") +
                             figure_heading("Average net") + figure_heading("Average points")};
    add_net_row(totals, "Of 18 holes"_html, net.all.eighteen);
    add_net_row(totals, "Of nine holes"_html, net.all.nine);
    if (courses)
      for (std::size_t c = 0; c < courses->size(); ++c)
        add_net_row(totals, "Of 18 holes at "_html + Html::of_cp437((*courses)[c].name),
                    net.by_course[c]);
    html += table(totals);
  }
  for (const auto& [reason, count] : net.missing)
    html += paragraph("No net score for " + count_text(count, "round") + ": " +
                          stats::no_net_score_text(reason) + ".",
                      "note");
  return section(kNetHeading, html);
}

std::string optional_text(const std::optional<int>& value, bool with_sign = false) {
  if (!value) return "-";
  return (with_sign && *value > 0 ? "+" : "") + std::to_string(*value);
}

Html round_row(const report::RoundLine& line, const Filter& filter) {
  const stats::PlayedRound& round = line.round;
  return row_heading("<a href=\""_html + scorecard_link(round.year, round.round_number, filter) +
                     "\">"_html + Html::of_cp437(round.date.view()) + "</a>"_html) +
         cell(Html::of_cp437(round.course.view())) + cell(Html::of_cp437(line.tee)) +
         figure_cell(std::to_string(round.total)) +
         figure_cell(optional_text(line.against_par, true)) +
         figure_cell(optional_text(line.putts)) +
         figure_cell(line.greens_hit ? std::to_string(*line.greens_hit) + " of " +
                                           std::to_string(line.greens_known)
                                     : "-") +
         figure_cell(line.differential_tenths ? scaled_text(*line.differential_tenths, 1) : "-");
}

// The query of the list in an order at a page, the filter kept.
std::string rounds_query(const Frame& frame, const RoundsOrder& order, std::size_t page) {
  std::vector<Field> fields = filter_fields(frame.filter);
  const RoundsOrder newest;
  if (order.column != newest.column || order.descending != newest.descending) {
    fields.emplace_back("sort", std::string(report::round_column_name(order.column)));
    fields.emplace_back("order", order.descending ? "down" : "up");
  }
  if (page > 1) fields.emplace_back("page", std::to_string(page));
  return "/rounds" + query_string(fields);
}

// A column's heading: a link to the list sorted by it, the newest or the lowest first, or
// the other way round when it is sorted so already.
Html sort_heading(const Frame& frame, const RoundsOrder& order, report::RoundColumn column,
                  const char* text, bool figure) {
  const bool sorted = order.column == column;
  const RoundsOrder to{column, sorted ? !order.descending : column == report::RoundColumn::Date};
  Html html = figure ? "<th scope=\"col\" class=\"num\""_html : "<th scope=\"col\""_html;
  if (sorted)
    html += order.descending ? " aria-sort=\"descending\""_html : " aria-sort=\"ascending\""_html;
  html +=
      "><a href=\""_html + Html(rounds_query(frame, to, 1)) + "\">"_html + Html(text) + "</a>"_html;
  if (sorted)
    html += (order.descending ? "<span aria-hidden=\"true\"> \xE2\x96\xBE</span>"_html
                              : "<span aria-hidden=\"true\"> \xE2\x96\xB4</span>"_html);
  return html + "</th>"_html;
}

Html page_links(const Frame& frame, const RoundsOrder& order, std::size_t page, std::size_t pages) {
  if (pages <= 1) return {};
  auto link = [&](std::size_t to, const char* text) {
    return "<a href=\""_html + Html(rounds_query(frame, order, to)) + "\">"_html + Html(text) +
           "</a>"_html;
  };
  Html html = "<nav class=\"pages\" aria-label=\"Pages of rounds\"><p>"_html;
  if (page > 1) html += link(page - 1, "Previous page") + " "_html;
  html += Html("Page " + std::to_string(page) + " of " + std::to_string(pages));
  if (page < pages) html += " "_html + link(page + 1, "Next page");
  return html + "</p></nav>\n"_html;
}

std::string order_words(const RoundsOrder& order) {
  using report::RoundColumn;
  if (order.column == RoundColumn::Date)
    return order.descending ? "the newest first" : "the oldest first";
  const char* names[] = {"date",  "course", "tee",         "total", "score against par",
                         "putts", "greens", "differential"};
  return std::string("by ") + names[static_cast<std::size_t>(order.column)] +
         (order.descending ? ", the highest first" : ", the lowest first");
}

std::string tenths_or_dash(const std::optional<long long>& tenths, const char* unit = "") {
  return tenths ? scaled_text(*tenths, 1) + unit : "-";
}

// One small chart a figure, side by side as far as the page is wide, and what is not drawn.
Html years_charts_html(const std::vector<report::YearFigures>& years) {
  const YearsCharts charts = years_charts(years);
  Html html;
  if (!charts.charts.empty()) {
    html += "<div class=\"small-charts\">"_html;
    for (const Html& chart : charts.charts) html += chart_or_note(chart, "");
    html += "</div>\n"_html;
  }
  if (charts.not_drawn.empty()) return html;
  std::string names;
  for (const std::string& name : charts.not_drawn) names += (names.empty() ? "" : ", ") + name;
  return html +
         paragraph("Not drawn, since fewer than two seasons have them: " + names + ".", "note");
}

// Every season of the folder beside the others.
Html years_section(const std::vector<report::YearFigures>& years) {
  if (years.size() < 2) return {};
  Table each{.css_class = "years",
             .id = "years-table",
             .caption = "Each season's figures"_html,
             .headings = column_heading("Season") + figure_heading("Rounds") +
                         figure_heading("Average") + figure_heading("Index at its end") +
                         figure_heading("Greens") + figure_heading("Putts") +
                         figure_heading("Fairways") + figure_heading("Three-putts")};
  for (const report::YearFigures& year : years)
    each.rows.push_back(
        {row_heading(Html(year.year)) + figure_cell(std::to_string(year.rounds)) +
         "<td class=\"num\" data-figure=\"year-"_html + Html(year.year) + "-average\">"_html +
         Html(figure_or_dash(year.average_hundredths, 2)) + "</td>"_html +
         figure_cell(year.index_tenths ? stats::index_text(*year.index_tenths) : "-") +
         figure_cell(tenths_or_dash(year.greens_percent_tenths, "%")) +
         figure_cell(figure_or_dash(year.putts_hundredths, 2)) +
         figure_cell(tenths_or_dash(year.fairways_percent_tenths, "%")) +
         figure_cell(figure_or_dash(year.three_putts_hundredths, 2))});
  return section("Year against year", years_charts_html(years) +
                                          paragraph("Greens in regulation and fairways hit in "
                                                    "percent, putts and three-putts per round, "
                                                    "from the rounds that record them.") +
                                          table(each));
}

}  // namespace

Html season_page(const Frame& frame, const report::SeasonReport& figures, const IndexCard& index,
                 const report::HandicapFigures& handicap,
                 const std::vector<report::YearFigures>& years) {
  Html content = cards(frame, figures, index, handicap, years);
  const stats::SeasonStats& season = figures.season;
  if (season.rounds + season.front_nines.rounds + season.back_nines.rounds == 0) {
    content += paragraph(
        "No rounds in " +
        (frame.filter.every_year() ? std::string("any year") : years_text(figures.years)) +
        (figures.course ? " at this course." : "."));
    return html_page(frame, content);
  }
  content +=
      section("Trend", chart_or_note(trend_chart(figures.trend), "No 18-hole rounds to draw.") +
                           undated_note(figures.trend));
  content +=
      section("Scoring against par", chart_or_note(against_par_chart(figures.season.scoring),
                                                   "No hole played at a course of this folder.") +
                                         scoring_table(figures.season));
  content += bests_section(frame, figures);
  content += net_section(handicap, figures.course ? nullptr : &figures.courses);
  content += hole_details_section(figures.details);
  content += putting_section(figures.details);
  if (!figures.course) content += section("Courses", courses_table(frame, figures));
  content += nine_hole_rounds(season);
  content += years_section(years);
  return html_page(frame, content);
}

Html rounds_page(const Frame& frame, const std::vector<report::RoundLine>& lines,
                 const RoundsOrder& order, std::size_t page) {
  using report::RoundColumn;
  const std::size_t pages =
      std::max<std::size_t>(1, (lines.size() + kRoundsPerPage - 1) / kRoundsPerPage);
  page = std::clamp<std::size_t>(page, 1, pages);
  Html content = paragraph(count_text(static_cast<long long>(lines.size()), "round") + ", " +
                           order_words(order) + ".");
  if (lines.empty()) return html_page(frame, content);
  content += page_links(frame, order, page, pages);
  const auto heading = [&](RoundColumn column, const char* text, bool figure) {
    return sort_heading(frame, order, column, text, figure);
  };
  Table rounds{.css_class = "rounds",
               .id = "rounds-table",
               .caption = Html("Rounds, " + order_words(order) + "; a heading sorts by its column"),
               .headings = heading(RoundColumn::Date, "Date", false) +
                           heading(RoundColumn::Course, "Course", false) +
                           heading(RoundColumn::Tee, "Tee", false) +
                           heading(RoundColumn::Total, "Total", true) +
                           heading(RoundColumn::AgainstPar, "+/-", true) +
                           heading(RoundColumn::Putts, "Putts", true) +
                           heading(RoundColumn::Greens, "Greens", true) +
                           heading(RoundColumn::Differential, "Diff.", true)};
  const std::size_t first = (page - 1) * kRoundsPerPage;
  for (std::size_t i = first; i < lines.size() && i < first + kRoundsPerPage; ++i)
    rounds.rows.push_back({round_row(lines[i], frame.filter)});
  content += table(rounds) + page_links(frame, order, page, pages);
  return html_page(frame, content);
}

Html course_page(const Frame& frame, const report::CourseReport& report,
                 const report::HandicapFigures& handicap) {
  const stats::RatedCourse& course = report.course;
  const stats::CourseHoles& holes = report.holes;
  Html content =
      "<p>"_html +
      Html("Par " + std::to_string(course.par_total()) + "; " + count_text(report.rounds, "round") +
           " of 18 holes" +
           (report.nine_hole_rounds > 0
                ? " and " + count_text(report.nine_hole_rounds, "nine-hole round")
                : std::string()) +
           " played here in " +
           (frame.filter.every_year() ? "every year" : years_text(report.years)) + ". ") +
      "<a href=\""_html + link_to("/rounds", frame.filter) + "\">The rounds</a>.</p>\n"_html;
  if (holes.hardest && holes.easiest) {
    auto named = [&](int number) {
      const auto& hole = holes.holes[static_cast<std::size_t>(number - 1)];
      return Html("hole " + std::to_string(number) + " (" +
                  signed_hundredths_text(hole.over_par_hundredths.value_or(0)) + " over par)");
    };
    content += "<p>Hardest <span data-figure=\"hardest\">"_html + named(*holes.hardest) +
               "</span>, easiest <span data-figure=\"easiest\">"_html + named(*holes.easiest) +
               "</span>.</p>\n"_html;
  }
  if (handicap.net && !course.stroke_index)
    content += section(kNetHeading,
                       paragraph(std::string("None here: ") +
                                 stats::no_net_score_text(stats::NoNetScore::NoStrokeIndexes) +
                                 " in zelko.toml."));
  else
    content += net_section(handicap, nullptr);
  Table every_hole{.caption = "Every hole"_html,
                   .headings = column_heading("Hole") + figure_heading("Par") +
                               figure_heading("Played") + figure_heading("Average") +
                               figure_heading("Over par")};
  for (const stats::HoleFigures& hole : holes.holes)
    every_hole.rows.push_back(
        {row_heading(Html(std::to_string(hole.hole))) + figure_cell(std::to_string(hole.par)) +
         figure_cell(std::to_string(hole.played)) +
         figure_cell(figure_or_dash(hole.average_hundredths, 2)) +
         figure_cell(hole.over_par_hundredths ? signed_hundredths_text(*hole.over_par_hundredths)
                                              : "-")});
  content +=
      section("Average over par",
              chart_or_note(hole_chart(holes), "No hole played here yet.") + table(every_hole));
  content += course_details_section(report.detail_rounds, report.hole_details);
  return html_page(frame, content);
}

}  // namespace zelko::web
