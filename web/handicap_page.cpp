// The handicap estimate: the index, the record of differentials behind it, the course
// handicaps, the rounds that cannot count and the history.
#include <algorithm>
#include <map>

#include "data/cp437.h"
#include "stats/rounding.h"
#include "web/charts.h"
#include "web/page_parts.h"
#include "web/pages.h"

namespace zelko::web {
namespace {

using report::record_start;
using stats::index_text;
using stats::scaled_text;

constexpr std::size_t kExcludedNamed = 10;

std::string index_card(const report::HandicapReport& figures) {
  const stats::HandicapEstimate& estimate = figures.estimate;
  std::string note = "an estimate by the World Handicap System rules, not an official index";
  if (!estimate.index_tenths && !estimate.scored.empty())
    note = std::to_string(estimate.scored.size()) + " of the " +
           std::to_string(stats::kMinDifferentials) + " differentials needed; " + note;
  return "<section class=\"cards\" aria-label=\"The index\">" +
         figure_card("Estimated Handicap Index",
                     estimate.index_tenths ? index_text(*estimate.index_tenths) : "none yet",
                     "index", escape_html(note)) +
         "</section>\n";
}

std::string keys_needed(const report::HandicapReport& figures) {
  if (figures.rounds.empty()) return paragraph("No rounds in the year files of this folder.");
  if (!figures.needs_keys()) return "";
  std::string text = report::kKeysNeeded;
  std::replace(text.begin(), text.end(), '\n', ' ');
  return paragraph(text);
}

std::string derivation(const stats::HandicapEstimate& estimate) {
  if (!estimate.index_tenths || !estimate.calculated_tenths) return "";
  const int in_record = static_cast<int>(estimate.scored.size() - record_start(estimate));
  const std::optional<stats::CountRule> rule = stats::count_rule(in_record);
  if (!rule) return "";
  std::string text = "The average of the lowest " + std::to_string(rule->used) + " of the " +
                     std::to_string(in_record) + " most recent differentials";
  if (rule->adjustment_tenths != 0) text += ", " + scaled_text(rule->adjustment_tenths, 1);
  text += ": " + scaled_text(*estimate.calculated_tenths, 1) + ".";
  if (*estimate.index_tenths != *estimate.calculated_tenths)
    text += " Capped to " + index_text(*estimate.index_tenths) + ".";
  return paragraph(text);
}

std::string record_table(const Frame& frame, const stats::HandicapEstimate& estimate) {
  if (estimate.scored.empty()) return "";
  std::string html =
      "<div class=\"scroll\"><table>\n<caption>The most recent score differentials" +
      std::string(estimate.index_tenths ? ", the counted ones marked" : "") +
      "</caption>\n<thead><tr><th scope=\"col\">Date</th><th scope=\"col\">Course</th>"
      "<th scope=\"col\" class=\"num\">Adjusted</th>"
      "<th scope=\"col\" class=\"num\">Differential</th><th scope=\"col\">Counted</th>"
      "</tr></thead>\n<tbody>\n";
  for (std::size_t i = record_start(estimate); i < estimate.scored.size(); ++i) {
    const stats::ScoredRound& scored = estimate.scored[i];
    const stats::PlayedRound& round = *scored.round;
    std::string differential = scaled_text(scored.differential_tenths, 1);
    if (scored.reduction_tenths != 0)
      differential += " (counts " + scaled_text(scored.counting_tenths(), 1) + ")";
    html += std::string("<tr") + (scored.counted ? " class=\"counted\"" : "") + "><td><a href=\"" +
            scorecard_link(round.year, round.round_number, frame.filter) + "\">" +
            data_html(round.date.view()) + "</a></td><td>" + data_html(round.course.view()) +
            "</td>" + figure_cell(std::to_string(scored.adjusted_gross)) +
            figure_cell(differential) + "<td>" +
            (scored.counted ? "<span aria-hidden=\"true\">\xE2\x9C\x93</span> counted" : "") +
            "</td></tr>\n";
  }
  return section("Score differentials", html + "</tbody></table></div>\n");
}

// The course handicap at the index on every tee with a rating and slope; the tees' names in a
// column of their own once a course has tee tables.
std::string course_handicaps(const report::HandicapReport& figures) {
  if (!figures.estimate.index_tenths) return "";
  const std::vector<stats::TeeHandicap>& tees = figures.tee_handicaps;
  if (tees.empty())
    return section("Course handicaps", paragraph("None: no course has a rating and slope."));
  const bool named_tees = std::any_of(tees.begin(), tees.end(), [](const stats::TeeHandicap& tee) {
    return !tee.tee_name.empty();
  });
  std::string html = "<div class=\"scroll\"><table class=\"tees\">\n<caption>At the index " +
                     index_text(*figures.estimate.index_tenths) +
                     (named_tees ? ", on every tee" : "") +
                     "</caption>\n<thead><tr><th scope=\"col\">Course</th>" +
                     (named_tees ? "<th scope=\"col\">Tee</th>" : "") +
                     "<th scope=\"col\" class=\"num\">Rating</th>"
                     "<th scope=\"col\" class=\"num\">Slope</th>"
                     "<th scope=\"col\" class=\"num\">Course handicap</th></tr></thead>\n<tbody>\n";
  for (const stats::TeeHandicap& tee : tees)
    html += "<tr><th scope=\"row\">" + data_html(tee.course->name) + "</th>" +
            (named_tees ? "<td>" + data_html(tee.tee_name) + "</td>" : "") +
            figure_cell(scaled_text(tee.rating_tenths, 1)) +
            figure_cell(std::to_string(tee.slope)) +
            figure_cell(stats::course_handicap_text(tee.course_handicap)) + "</tr>\n";
  return section("Course handicaps", html + "</tbody></table></div>\n");
}

std::string excluded(const Frame& frame, const stats::HandicapEstimate& estimate) {
  if (estimate.excluded.empty()) return "";
  std::map<stats::Exclusion, std::vector<const stats::PlayedRound*>> by_reason;
  for (const stats::ExcludedRound& entry : estimate.excluded)
    by_reason[entry.reason].push_back(entry.round);
  std::string html = "<ul class=\"excluded\">\n";
  for (const auto& [reason, rounds] : by_reason) {
    html += "<li>" + escape_html(stats::exclusion_text(reason)) + ": " +
            count_text(static_cast<long long>(rounds.size()), "round") + "<ul>";
    for (std::size_t i = 0; i < rounds.size() && i < kExcludedNamed; ++i) {
      const stats::PlayedRound& round = *rounds[i];
      html += "<li><a href=\"" + scorecard_link(round.year, round.round_number, frame.filter) +
              "\">" + escape_html(round.label()) + "</a> (" + data_html(round.date.view()) + ", " +
              data_html(round.course.view()) + ")</li>";
    }
    if (rounds.size() > kExcludedNamed)
      html += "<li>and " + std::to_string(rounds.size() - kExcludedNamed) + " more</li>";
    html += "</ul></li>\n";
  }
  return section("Rounds that cannot count", html + "</ul>\n");
}

}  // namespace

std::string handicap_page(const Frame& frame, const report::HandicapReport& figures) {
  std::string content = index_card(figures);
  content += keys_needed(figures);
  content += derivation(figures.estimate);
  content += record_table(frame, figures.estimate);
  content += course_handicaps(figures);
  content += excluded(frame, figures.estimate);
  const std::string history = history_chart(figures.estimate.scored);
  if (!history.empty()) content += section("History", "<figure>" + history + "</figure>\n");
  return html_page(frame, content);
}

}  // namespace zelko::web
