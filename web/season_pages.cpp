// The pages made from the season's figures: the season, the rounds and a course.
#include <algorithm>

#include "data/cp437.h"
#include "data/round_fields.h"
#include "stats/handicap.h"
#include "stats/rounding.h"
#include "web/charts.h"
#include "web/detail_parts.h"
#include "web/page_parts.h"
#include "web/pages.h"

namespace zelko::web {
namespace {

using stats::scaled_text;

std::string round_facts(const stats::RoundMention& round, const Filter& filter) {
  return "<a href=\"" + scorecard_link(round.year, round.round_number, filter) + "\">" +
         std::to_string(round.total) + "</a>";
}

std::string mention_note(const stats::RoundMention& round) {
  return data_html(round.course) + ", " + data_html(round.date);
}

std::string cards(const Frame& frame, const report::SeasonReport& figures, const IndexCard& index) {
  const stats::SeasonStats& season = figures.season;
  std::string html = "<section class=\"cards\" aria-label=\"The season in figures\">";
  html += figure_card("Rounds", std::to_string(season.rounds), "rounds");
  html += figure_card("Average", figure_or_dash(season.average_hundredths, 2), "average");
  if (season.best)
    html += figure_card("Best", round_facts(*season.best, frame.filter), "best",
                        mention_note(*season.best));
  else
    html += figure_card("Best", "-", "best");
  const std::string figure =
      index.index_tenths ? stats::index_text(*index.index_tenths) : "none yet";
  html += figure_card(
      "Handicap index",
      "<a href=\"" + link_to("/handicap", frame.filter) + "\">" +
          escape_html(index.problem.empty() ? figure : "-") + "</a>",
      "index", escape_html(index.problem.empty() ? "an estimate from every year" : index.problem));
  return html + "</section>\n";
}

std::string undated_note(const stats::Trend& trend) {
  if (trend.undated.empty()) return "";
  std::string html =
      "<p class=\"note\">Not dated mm-dd-yyyy, so placed in the trend by file order: ";
  for (std::size_t i = 0; i < trend.undated.size(); ++i)
    html += (i ? ", " : "") + escape_html(trend.undated[i]->label()) + " (\"" +
            data_html(trend.undated[i]->date.view()) + "\")";
  return html + ".</p>\n";
}

std::string scoring_table(const stats::SeasonStats& season) {
  const stats::ScoringAgainstPar& scoring = season.scoring;
  std::string html = "<div class=\"scroll\"><table>\n<caption>Holes played against par, " +
                     count_text(scoring.holes, "hole") +
                     "</caption>\n<thead><tr><th scope=\"col\">Score</th>"
                     "<th scope=\"col\" class=\"num\">Holes</th>"
                     "<th scope=\"col\" class=\"num\">Share</th></tr></thead>\n<tbody>\n";
  for (int k = 0; k < stats::kScoreKinds; ++k) {
    const auto kind = static_cast<stats::ScoreKind>(k);
    const std::optional<long long> share = scoring.percent_tenths(kind);
    html += "<tr><th scope=\"row\">" + escape_html(report::score_kind_title(kind)) + "</th>" +
            figure_cell(std::to_string(scoring.count(kind))) +
            figure_cell(share ? scaled_text(*share, 1) + "%" : "-") + "</tr>\n";
  }
  html += "</tbody></table></div>\n<p>Average on";
  for (const stats::ParAverage& average : season.par_averages)
    html += " par " + std::to_string(average.par) + ": <span data-figure=\"par-" +
            std::to_string(average.par) + "\">" + figure_or_dash(average.average_hundredths, 2) +
            "</span>" + (average.par < 5 ? "," : ".");
  html += "</p>\n";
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

std::string courses_table(const Frame& frame, const report::SeasonReport& figures) {
  std::string html =
      "<div class=\"scroll\"><table>\n<caption>Rounds per course</caption>\n<thead><tr>"
      "<th scope=\"col\">Course</th><th scope=\"col\" class=\"num\">Rounds</th>"
      "<th scope=\"col\" class=\"num\">Average</th><th scope=\"col\" class=\"num\">Best</th>"
      "</tr></thead>\n<tbody>\n";
  bool unconfigured = false;
  for (const stats::CourseSummary& course : figures.season.courses) {
    std::string name = data_html(course.name);
    const int number = course.configured ? course_number(figures, course.name) : 0;
    if (number > 0) {
      Filter at_course = frame.filter;
      at_course.course = 0;
      name = "<a href=\"" + link_to("/course/" + std::to_string(number), at_course) + "\">" + name +
             "</a>";
    } else {
      name += " *";
      unconfigured = true;
    }
    html += "<tr><th scope=\"row\">" + name + "</th>" + figure_cell(std::to_string(course.rounds)) +
            figure_cell(figure_or_dash(course.average_hundredths, 2)) +
            figure_cell(course.best ? std::to_string(*course.best) : "-") + "</tr>\n";
  }
  html += "</tbody></table></div>\n";
  if (unconfigured)
    html += paragraph("* not a course of this folder: no par, so not in the figures against par.",
                      "note");
  return html;
}

// The nine-hole rounds, which count in none of the figures of 18-hole rounds above.
std::string nine_hole_rounds(const stats::SeasonStats& season) {
  const stats::NineHoleFigures* nines[] = {&season.front_nines, &season.back_nines};
  const char* names[] = {"Front nine", "Back nine"};
  const char* keys[] = {"front", "back"};
  std::string rows;
  for (std::size_t i = 0; i < 2; ++i) {
    if (nines[i]->rounds == 0) continue;
    rows += "<tr><th scope=\"row\">" + std::string(names[i]) + "</th><td class=\"num\" " +
            "data-figure=\"nine-" + keys[i] + "-rounds\">" + std::to_string(nines[i]->rounds) +
            "</td>" + figure_cell(figure_or_dash(nines[i]->average_hundredths, 2)) +
            figure_cell(nines[i]->best ? std::to_string(*nines[i]->best) : "-") + "</tr>\n";
  }
  if (rows.empty()) return "";
  return section("Nine-hole rounds",
                 paragraph("Not in the rounds, average, best, trend or courses above; their "
                           "holes count in the scoring against par.") +
                     "<div class=\"scroll\"><table>\n<caption>Nines played alone</caption>\n"
                     "<thead><tr><th scope=\"col\">Nine</th>"
                     "<th scope=\"col\" class=\"num\">Rounds</th>"
                     "<th scope=\"col\" class=\"num\">Average</th>"
                     "<th scope=\"col\" class=\"num\">Best</th></tr></thead>\n<tbody>\n" +
                     rows + "</tbody></table></div>\n");
}

// A nine the round did not play shows as "-".
std::string nine_cell(const RoundEntry& round, RoundFieldId nine) {
  const FieldValue value = field_value(round, nine);
  const auto* number = std::get_if<long long>(&value);
  return figure_cell(number ? std::to_string(*number) : "-");
}

std::string round_row(const RoundEntry& round, const Filter& filter) {
  return "<tr><td>" + escape_html(round.date) + "</td><td>" + escape_html(round.course) +
         "</td><td class=\"num\"><a href=\"" +
         link_to("/round/" + round.year + "/" + std::to_string(round.round), filter) + "\">" +
         escape_html(round.year) + " #" + std::to_string(round.round) + "</a></td>" +
         nine_cell(round, RoundFieldId::Front) + nine_cell(round, RoundFieldId::Back) +
         figure_cell(std::to_string(round.total)) + "</tr>\n";
}

std::string page_links(const Frame& frame, std::size_t page, std::size_t pages) {
  if (pages <= 1) return "";
  auto link = [&](std::size_t to, const char* text) {
    std::vector<Field> fields = filter_fields(frame.filter);
    fields.emplace_back("page", std::to_string(to));
    return "<a href=\"" + escape_html("/rounds" + query_string(fields)) + "\">" + text + "</a>";
  };
  std::string html = "<nav class=\"pages\" aria-label=\"Pages of rounds\"><p>";
  if (page > 1) html += link(page - 1, "Newer rounds") + " ";
  html += "Page " + std::to_string(page) + " of " + std::to_string(pages);
  if (page < pages) html += " " + link(page + 1, "Older rounds");
  return html + "</p></nav>\n";
}

}  // namespace

std::string season_page(const Frame& frame, const report::SeasonReport& figures,
                        const IndexCard& index) {
  std::string content = cards(frame, figures, index);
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
  content += hole_details_section(figures.details);
  if (!figures.course) content += section("Courses", courses_table(frame, figures));
  content += nine_hole_rounds(season);
  return html_page(frame, content);
}

std::string rounds_page(const Frame& frame, const report::RoundsReport& report, std::size_t page) {
  const std::vector<std::size_t> order = report::newest_first(report);
  const std::size_t pages =
      std::max<std::size_t>(1, (order.size() + kRoundsPerPage - 1) / kRoundsPerPage);
  page = std::clamp<std::size_t>(page, 1, pages);
  std::string content =
      paragraph(count_text(static_cast<long long>(order.size()), "round") + ", the newest first.");
  if (order.empty()) return html_page(frame, content);
  content += page_links(frame, page, pages);
  content +=
      "<div class=\"scroll\"><table class=\"rounds\">\n<caption>Rounds, newest first</caption>\n"
      "<thead><tr><th scope=\"col\">Date</th><th scope=\"col\">Course</th>"
      "<th scope=\"col\" class=\"num\">Round</th><th scope=\"col\" class=\"num\">Out</th>"
      "<th scope=\"col\" class=\"num\">In</th><th scope=\"col\" class=\"num\">Total</th>"
      "</tr></thead>\n<tbody>\n";
  const std::size_t first = (page - 1) * kRoundsPerPage;
  for (std::size_t i = first; i < order.size() && i < first + kRoundsPerPage; ++i)
    content += round_row(report.rounds[order[i]], frame.filter);
  content += "</tbody></table></div>\n" + page_links(frame, page, pages);
  return html_page(frame, content);
}

std::string course_page(const Frame& frame, const report::CourseReport& report) {
  const stats::RatedCourse& course = report.course;
  const stats::CourseHoles& holes = report.holes;
  std::string content =
      "<p>Par " + std::to_string(course.par_total()) + "; " + count_text(report.rounds, "round") +
      " of 18 holes" +
      (report.nine_hole_rounds > 0
           ? " and " + count_text(report.nine_hole_rounds, "nine-hole round")
           : std::string()) +
      " played here in " +
      escape_html(frame.filter.every_year() ? "every year" : years_text(report.years)) +
      ". <a href=\"" + link_to("/rounds", frame.filter) + "\">The rounds</a>.</p>\n";
  if (holes.hardest && holes.easiest) {
    auto named = [&](int number) {
      const auto& hole = holes.holes[static_cast<std::size_t>(number - 1)];
      return "hole " + std::to_string(number) + " (" +
             signed_hundredths_text(hole.over_par_hundredths.value_or(0)) + " over par)";
    };
    content += "<p>Hardest <span data-figure=\"hardest\">" + escape_html(named(*holes.hardest)) +
               "</span>, easiest <span data-figure=\"easiest\">" +
               escape_html(named(*holes.easiest)) + "</span>.</p>\n";
  }
  std::string table =
      "<div class=\"scroll\"><table>\n<caption>Every hole</caption>\n<thead><tr>"
      "<th scope=\"col\">Hole</th><th scope=\"col\" class=\"num\">Par</th>"
      "<th scope=\"col\" class=\"num\">Played</th><th scope=\"col\" class=\"num\">Average</th>"
      "<th scope=\"col\" class=\"num\">Over par</th></tr></thead>\n<tbody>\n";
  for (const stats::HoleFigures& hole : holes.holes)
    table +=
        "<tr><th scope=\"row\">" + std::to_string(hole.hole) + "</th>" +
        figure_cell(std::to_string(hole.par)) + figure_cell(std::to_string(hole.played)) +
        figure_cell(figure_or_dash(hole.average_hundredths, 2)) +
        figure_cell(hole.over_par_hundredths ? signed_hundredths_text(*hole.over_par_hundredths)
                                             : "-") +
        "</tr>\n";
  table += "</tbody></table></div>\n";
  content += section("Average over par",
                     chart_or_note(hole_chart(holes), "No hole played here yet.") + table);
  content += course_details_section(report.detail_rounds, report.hole_details);
  return html_page(frame, content);
}

}  // namespace zelko::web
