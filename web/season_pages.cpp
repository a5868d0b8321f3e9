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

Html round_facts(const stats::RoundMention& round, const Filter& filter) {
  return "<a href=\""_html + scorecard_link(round.year, round.round_number, filter) + "\">"_html +
         Html(std::to_string(round.total)) + "</a>"_html;
}

Html mention_note(const stats::RoundMention& round) {
  return Html::of_cp437(round.course) + ", "_html + Html::of_cp437(round.date);
}

Html cards(const Frame& frame, const report::SeasonReport& figures, const IndexCard& index) {
  const stats::SeasonStats& season = figures.season;
  Html html = "<section class=\"cards\" aria-label=\"The season in figures\">"_html;
  html += figure_card("Rounds", Html(std::to_string(season.rounds)), "rounds");
  html += figure_card("Average", Html(figure_or_dash(season.average_hundredths, 2)), "average");
  if (season.best)
    html += figure_card("Best", round_facts(*season.best, frame.filter), "best",
                        mention_note(*season.best));
  else
    html += figure_card("Best", "-"_html, "best");
  const std::string figure =
      index.index_tenths ? stats::index_text(*index.index_tenths) : "none yet";
  html += figure_card("Handicap index",
                      "<a href=\""_html + link_to("/handicap", frame.filter) + "\">"_html +
                          Html(index.problem.empty() ? figure : "-") + "</a>"_html,
                      "index",
                      Html(index.problem.empty() ? "an estimate from every year" : index.problem));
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

// A nine the round did not play shows as "-".
Html nine_cell(const RoundEntry& round, RoundFieldId nine) {
  const FieldValue value = field_value(round, nine);
  const auto* number = std::get_if<long long>(&value);
  return figure_cell(number ? std::to_string(*number) : "-");
}

Html round_row(const RoundEntry& round, const Filter& filter) {
  return cell(Html(round.date)) + cell(Html(round.course)) + "<td class=\"num\"><a href=\""_html +
         link_to("/round/" + round.year + "/" + std::to_string(round.round), filter) + "\">"_html +
         Html(round.year + " #" + std::to_string(round.round)) + "</a></td>"_html +
         nine_cell(round, RoundFieldId::Front) + nine_cell(round, RoundFieldId::Back) +
         figure_cell(std::to_string(round.total));
}

Html page_links(const Frame& frame, std::size_t page, std::size_t pages) {
  if (pages <= 1) return {};
  auto link = [&](std::size_t to, const char* text) {
    std::vector<Field> fields = filter_fields(frame.filter);
    fields.emplace_back("page", std::to_string(to));
    return "<a href=\""_html + Html("/rounds" + query_string(fields)) + "\">"_html + Html(text) +
           "</a>"_html;
  };
  Html html = "<nav class=\"pages\" aria-label=\"Pages of rounds\"><p>"_html;
  if (page > 1) html += link(page - 1, "Newer rounds") + " "_html;
  html += Html("Page " + std::to_string(page) + " of " + std::to_string(pages));
  if (page < pages) html += " "_html + link(page + 1, "Older rounds");
  return html + "</p></nav>\n"_html;
}

}  // namespace

Html season_page(const Frame& frame, const report::SeasonReport& figures, const IndexCard& index) {
  Html content = cards(frame, figures, index);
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
  content += putting_section(figures.details);
  if (!figures.course) content += section("Courses", courses_table(frame, figures));
  content += nine_hole_rounds(season);
  return html_page(frame, content);
}

Html rounds_page(const Frame& frame, const report::RoundsReport& report, std::size_t page) {
  const std::vector<std::size_t> order = report::newest_first(report);
  const std::size_t pages =
      std::max<std::size_t>(1, (order.size() + kRoundsPerPage - 1) / kRoundsPerPage);
  page = std::clamp<std::size_t>(page, 1, pages);
  Html content =
      paragraph(count_text(static_cast<long long>(order.size()), "round") + ", the newest first.");
  if (order.empty()) return html_page(frame, content);
  content += page_links(frame, page, pages);
  Table rounds{.css_class = "rounds",
               .caption = "Rounds, newest first"_html,
               .headings = column_heading("Date") + column_heading("Course") +
                           figure_heading("Round") + figure_heading("Out") + figure_heading("In") +
                           figure_heading("Total")};
  const std::size_t first = (page - 1) * kRoundsPerPage;
  for (std::size_t i = first; i < order.size() && i < first + kRoundsPerPage; ++i)
    rounds.rows.push_back({round_row(report.rounds[order[i]], frame.filter)});
  content += table(rounds) + page_links(frame, page, pages);
  return html_page(frame, content);
}

Html course_page(const Frame& frame, const report::CourseReport& report) {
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
