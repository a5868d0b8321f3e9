// The handicap estimate: the index, the record of differentials behind it, the course
// handicaps, the rounds that cannot count and the history.
#include <algorithm>
#include <map>

#include "data/cp437.h"
#include "report/next_round.h"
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

Html index_card(const report::HandicapReport& figures) {
  const stats::HandicapEstimate& estimate = figures.estimate;
  std::string note = "an estimate by the World Handicap System rules, not an official index";
  if (!estimate.index_tenths && !estimate.scored.empty())
    note = std::to_string(estimate.scored.size()) + " of the " +
           std::to_string(stats::kMinDifferentials) + " differentials needed; " + note;
  return "<section class=\"cards\" aria-label=\"The index\">"_html +
         figure_card("Estimated Handicap Index",
                     Html(estimate.index_tenths ? index_text(*estimate.index_tenths) : "none yet"),
                     "index", Html(note)) +
         "</section>\n"_html;
}

Html keys_needed(const report::HandicapReport& figures) {
  if (figures.rounds.empty()) return paragraph("No rounds in the year files of this folder.");
  if (!figures.needs_keys()) return {};
  std::string text = report::kKeysNeeded;
  std::replace(text.begin(), text.end(), '\n', ' ');
  return paragraph(text);
}

// Why the index is not the one calculated: which cap, against which low index of which day,
// or the limit of 54.0.
std::string cap_reason(const stats::HandicapEstimate& estimate) {
  const std::string capped = "Capped to " + index_text(*estimate.index_tenths);
  const stats::CappedIndex& cap = estimate.capped;
  if (cap.cap == stats::Cap::None || !estimate.low_index)
    return capped + (cap.limited ? ", the highest index there is." : ".");
  const stats::LowIndex& low = *estimate.low_index;
  const stats::PlayedRound& round = *estimate.scored[low.after_round].round;
  const std::string against = " above the low index " + index_text(low.index_tenths) +
                              " (the index after the round of " + cp437_to_utf8(round.date.view()) +
                              ", the lowest of the year "
                              "before the most recent round)";
  if (cap.cap == stats::Cap::Hard)
    return capped + " by the hard cap: an index may not rise more than 5.0" + against + ".";
  return capped + " by the soft cap: the calculated index is more than 3.0" + against +
         ", and only half of the rise beyond 3.0 counts.";
}

Html derivation(const stats::HandicapEstimate& estimate) {
  if (!estimate.index_tenths || !estimate.calculated_tenths) return {};
  const int in_record = static_cast<int>(estimate.scored.size() - record_start(estimate));
  const std::optional<stats::CountRule> rule = stats::count_rule(in_record);
  if (!rule) return {};
  std::string text = "The average of the lowest " + std::to_string(rule->used) + " of the " +
                     std::to_string(in_record) + " most recent differentials";
  if (rule->adjustment_tenths != 0) text += ", " + scaled_text(rule->adjustment_tenths, 1);
  text += ": " + scaled_text(*estimate.calculated_tenths, 1) + ".";
  if (*estimate.index_tenths != *estimate.calculated_tenths) text += " " + cap_reason(estimate);
  return paragraph(text);
}

Html record_table(const Frame& frame, const stats::HandicapEstimate& estimate) {
  if (estimate.scored.empty()) return {};
  Table record{.css_class = "differentials",
               .id = "differentials-table",
               .caption = Html(std::string("The most recent score differentials") +
                               (estimate.index_tenths ? ", the counted ones marked" : "")),
               .headings = column_heading("Date") + column_heading("Course") +
                           figure_heading("Adjusted") + figure_heading("Differential") +
                           column_heading("Counted")};
  for (std::size_t i = record_start(estimate); i < estimate.scored.size(); ++i) {
    const stats::ScoredRound& scored = estimate.scored[i];
    const stats::PlayedRound& round = *scored.round;
    std::string differential = scaled_text(scored.differential_tenths, 1);
    if (scored.reduction_tenths != 0)
      differential += " (counts " + scaled_text(scored.counting_tenths(), 1) + ")";
    record.rows.push_back(
        {cell("<a href=\""_html + scorecard_link(round.year, round.round_number, frame.filter) +
              "\">"_html + Html::of_cp437(round.date.view()) + "</a>"_html) +
             cell(Html::of_cp437(round.course.view())) +
             figure_cell(std::to_string(scored.adjusted_gross)) + figure_cell(differential) +
             cell(scored.counted ? "<span aria-hidden=\"true\">\xE2\x9C\x93</span> counted"_html
                                 : Html()),
         scored.counted ? "counted" : ""});
  }
  return section("Score differentials", table(record));
}

// The course handicap at the index on every tee with a rating and slope; the tees' names in a
// column of their own once a course has tee tables.
Html course_handicaps(const report::HandicapReport& figures) {
  if (!figures.estimate.index_tenths) return {};
  const std::vector<stats::TeeHandicap>& tees = figures.tee_handicaps;
  if (tees.empty())
    return section("Course handicaps", paragraph("None: no course has a rating and slope."));
  const bool named_tees = std::any_of(tees.begin(), tees.end(), [](const stats::TeeHandicap& tee) {
    return !tee.tee_name.empty();
  });
  Table at_index{.css_class = "tees",
                 .id = "tees-table",
                 .caption = Html("At the index " + index_text(*figures.estimate.index_tenths) +
                                 (named_tees ? ", on every tee" : "")),
                 .headings = column_heading("Course") +
                             (named_tees ? column_heading("Tee") : Html()) +
                             figure_heading("Rating") + figure_heading("Slope") +
                             figure_heading("Course handicap")};
  for (const stats::TeeHandicap& tee : tees)
    at_index.rows.push_back({row_heading(Html::of_cp437(tee.course->name)) +
                             (named_tees ? cell(Html::of_cp437(tee.tee_name)) : Html()) +
                             figure_cell(scaled_text(tee.rating_tenths, 1)) +
                             figure_cell(std::to_string(tee.slope)) +
                             figure_cell(stats::course_handicap_text(tee.course_handicap))});
  return section("Course handicaps", table(at_index));
}

Html excluded(const Frame& frame, const stats::HandicapEstimate& estimate) {
  if (estimate.excluded.empty()) return {};
  std::map<stats::Exclusion, std::vector<const stats::PlayedRound*>> by_reason;
  for (const stats::ExcludedRound& entry : estimate.excluded)
    by_reason[entry.reason].push_back(entry.round);
  Html html = "<ul class=\"excluded\">\n"_html;
  for (const auto& [reason, rounds] : by_reason) {
    html += "<li>"_html + Html(stats::exclusion_text(reason)) + ": "_html +
            Html(count_text(static_cast<long long>(rounds.size()), "round")) + "<ul>"_html;
    for (std::size_t i = 0; i < rounds.size() && i < kExcludedNamed; ++i) {
      const stats::PlayedRound& round = *rounds[i];
      html += "<li><a href=\""_html + scorecard_link(round.year, round.round_number, frame.filter) +
              "\">"_html + Html(round.label()) + "</a> ("_html + Html::of_cp437(round.date.view()) +
              ", "_html + Html::of_cp437(round.course.view()) + ")</li>"_html;
    }
    if (rounds.size() > kExcludedNamed)
      html += "<li>and "_html + Html(std::to_string(rounds.size() - kExcludedNamed)) +
              " more</li>"_html;
    html += "</ul></li>\n"_html;
  }
  return section("Rounds that cannot count", html + "</ul>\n"_html);
}

// The differential the next round pushes out, and the score it needs on each rated tee to
// lower the index.
Html next_round_section(const Frame& frame, const report::HandicapReport& figures) {
  const stats::HandicapEstimate& estimate = figures.estimate;
  if (estimate.scored.empty()) return {};
  const report::NextRound next = report::next_round(figures);
  Html html;
  if (next.drops_out) {
    const stats::ScoredRound& oldest = estimate.scored[*next.drops_out];
    const stats::PlayedRound& round = *oldest.round;
    html +=
        "<p data-figure=\"drops-out\">The next round pushes out the oldest differential of the "
        "record, "_html +
        Html(scaled_text(oldest.counting_tenths(), 1)) + " from "_html + "<a href=\""_html +
        scorecard_link(round.year, round.round_number, frame.filter) + "\">"_html +
        Html::of_cp437(round.date.view()) + "</a> at "_html + Html::of_cp437(round.course.view()) +
        Html(oldest.counted ? ", one of those that count." : ", which does not count.") +
        "</p>\n"_html;
  } else {
    html += paragraph(
        "The record holds " +
        count_text(static_cast<long long>(report::record_size(estimate)), "differential") +
        ": the next round adds one and none drops out.");
  }
  if (next.targets.empty()) return section("The next round", html);
  const bool named_tees =
      std::any_of(next.targets.begin(), next.targets.end(),
                  [](const report::TeeTarget& t) { return !t.tee->tee_name.empty(); });
  Table targets{.css_class = "targets",
                .caption = "The score that lowers the index, by course and tee"_html,
                .headings = column_heading("Course") +
                            (named_tees ? column_heading("Tee") : Html()) +
                            figure_heading("Adjusted score")};
  for (const report::TeeTarget& target : next.targets)
    targets.rows.push_back(
        {row_heading(Html::of_cp437(target.tee->course->name)) +
         (named_tees ? cell(Html::of_cp437(target.tee->tee_name)) : Html()) +
         figure_cell(target.highest_score ? std::to_string(*target.highest_score) + " or better"
                                          : "none")});
  html +=
      table(targets) +
      paragraph("The adjusted gross score: each hole counted at most net double bogey.", "note");
  return section("The next round", html);
}

}  // namespace

Html handicap_page(const Frame& frame, const report::HandicapReport& figures) {
  Html content = index_card(figures);
  content += keys_needed(figures);
  content += derivation(figures.estimate);
  content += record_table(frame, figures.estimate);
  content += course_handicaps(figures);
  content += next_round_section(frame, figures);
  content += excluded(frame, figures.estimate);
  const Html history = history_chart(figures.estimate.scored);
  if (!history.empty())
    content += section("History", "<figure>"_html + history + "</figure>\n"_html);
  return html_page(frame, content);
}

}  // namespace zelko::web
