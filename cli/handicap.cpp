// zelko handicap: an estimated World Handicap System index from every year file of the
// folder, with the differentials behind it.
#include "stats/handicap.h"

#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/output.h"
#include "cli/stats_support.h"
#include "data/config.h"
#include "data/year_folder.h"
#include "stats/rounding.h"

namespace zelko::cli {
namespace {

using stats::index_text;

struct HandicapOptions {
  bool history = false;
  bool json = false;
};

const char* const kEstimateNote =
    "An estimate by the World Handicap System rules, not an official Handicap Index.";
const char* const kKeysNeeded =
    "No round can count yet. Add to each [[course]] of zelko.toml its rating and slope,\n"
    "for example rating = 71.3 and slope = 125, and its stroke_index (the 18 holes'\n"
    "stroke indexes, 1 to 18), which net double bogey needs once there is an index.";

// Rounds a text listing names for each reason that keeps rounds out; the rest it counts.
constexpr std::size_t kExcludedNamed = 10;

struct HandicapReport {
  std::vector<stats::RatedCourse> courses;
  std::vector<stats::PlayedRound> rounds;
  stats::HandicapEstimate estimate;
};

std::string tenths_text(int tenths) {
  return stats::scaled_text(tenths, 1);
}

std::size_t record_start(const stats::HandicapEstimate& estimate) {
  const std::size_t size = estimate.scored.size();
  return size > stats::kRecordSize ? size - stats::kRecordSize : 0;
}

std::string index_line(const stats::HandicapEstimate& estimate) {
  if (estimate.index_tenths)
    return "Estimated Handicap Index: " + index_text(*estimate.index_tenths) + "\n";
  if (estimate.scored.empty()) return "No estimated Handicap Index.\n";
  return "No estimated Handicap Index yet: " + std::to_string(estimate.scored.size()) +
         " score differential" + (estimate.scored.size() == 1 ? "" : "s") + ", " +
         std::to_string(stats::kMinDifferentials) + " are needed.\n";
}

// How the index comes from the record: the lowest used, the adjustment, the caps.
std::string derivation_text(const stats::HandicapEstimate& estimate) {
  if (!estimate.index_tenths || !estimate.calculated_tenths) return "";
  const int in_record = static_cast<int>(estimate.scored.size() - record_start(estimate));
  const stats::CountRule rule = *stats::count_rule(in_record);
  std::string text = "The average of the lowest " + std::to_string(rule.used) + " of the " +
                     std::to_string(in_record) + " most recent differentials";
  if (rule.adjustment_tenths != 0) text += ", " + tenths_text(rule.adjustment_tenths);
  text += ": " + tenths_text(*estimate.calculated_tenths) + ".\n";
  if (*estimate.index_tenths == *estimate.calculated_tenths) return text;
  if (estimate.low_index_tenths &&
      *estimate.calculated_tenths - *estimate.low_index_tenths > stats::kSoftCapTenths)
    text += "Capped against the low index " + index_text(*estimate.low_index_tenths) +
            ", the lowest of the 365 days before the last round.\n";
  if (*estimate.index_tenths == stats::kIndexLimitTenths) text += "At most 54.0.\n";
  return text;
}

std::string scored_heading(bool with_index) {
  return "     " + left_in("Date", 12) + left_in("Course", 21) + "Adjusted  Differential" +
         (with_index ? "  Index" : "") + "\n";
}

// Built in place: --history writes one for every round of the folder.
std::string scored_line(const stats::ScoredRound& scored, bool with_index) {
  std::string line = scored.counted && !with_index ? "  *  " : "     ";
  line.reserve(80);
  append_left_in(line, utf8(scored.round->date.view()), 12);
  append_left_in(line, utf8(scored.round->course.view()), 21);
  append_right_in(line, std::to_string(scored.adjusted_gross), 8);
  append_right_in(line, tenths_text(scored.differential_tenths), 14);
  if (with_index)
    append_right_in(line, scored.index_after_tenths ? index_text(*scored.index_after_tenths) : "-",
                    7);
  else if (scored.reduction_tenths != 0)
    line += "  counts " + tenths_text(scored.counting_tenths()) + " (exceptional scores)";
  line += '\n';
  return line;
}

std::string record_text(const stats::HandicapEstimate& estimate) {
  if (estimate.scored.empty()) return "";
  const std::size_t start = record_start(estimate);
  std::string text = "\nThe " + std::to_string(estimate.scored.size() - start) +
                     " most recent score differentials" +
                     (estimate.index_tenths ? ", * counted:\n" : ":\n");
  text += scored_heading(false);
  for (std::size_t i = start; i < estimate.scored.size(); ++i)
    text += scored_line(estimate.scored[i], false);
  return text;
}

struct CourseHandicap {
  const stats::RatedCourse* course;
  int rating_tenths;
  int handicap;
};

// At the present index, for each course with a rating and slope; none without an index.
std::vector<CourseHandicap> course_handicaps(const HandicapReport& report) {
  std::vector<CourseHandicap> handicaps;
  if (!report.estimate.index_tenths) return handicaps;
  for (const stats::RatedCourse& course : report.courses) {
    if (!course.has_rating_and_slope()) continue;
    const int rating = stats::rating_tenths(*course.rating);
    handicaps.push_back({&course, rating,
                         stats::course_handicap(*report.estimate.index_tenths, *course.slope,
                                                rating, course.par_total())});
  }
  return handicaps;
}

std::string course_handicaps_text(const HandicapReport& report) {
  if (!report.estimate.index_tenths) return "";
  std::string text = "\nCourse handicaps at " + index_text(*report.estimate.index_tenths) + ":\n";
  const std::vector<CourseHandicap> handicaps = course_handicaps(report);
  for (const CourseHandicap& entry : handicaps)
    text += "  " + left_in(utf8(entry.course->name), 21) + "rating " +
            tenths_text(entry.rating_tenths) + ", slope " + std::to_string(*entry.course->slope) +
            ":" + right_in(std::to_string(entry.handicap), 5) + "\n";
  if (handicaps.empty()) text += "  none: no course has a rating and slope\n";
  return text;
}

std::string excluded_text(const stats::HandicapEstimate& estimate) {
  if (estimate.excluded.empty()) return "";
  std::map<stats::Exclusion, std::vector<const stats::PlayedRound*>> by_reason;
  for (const stats::ExcludedRound& excluded : estimate.excluded)
    by_reason[excluded.reason].push_back(excluded.round);
  std::string text = "\nRounds that cannot count:\n";
  for (const auto& [reason, rounds] : by_reason) {
    text += "  " + stats::exclusion_text(reason) + ": " + std::to_string(rounds.size()) +
            (rounds.size() == 1 ? " round\n" : " rounds\n");
    for (std::size_t i = 0; i < rounds.size() && i < kExcludedNamed; ++i)
      text += "    " + round_text(*rounds[i]) + "\n";
    if (rounds.size() > kExcludedNamed)
      text += "    and " + std::to_string(rounds.size() - kExcludedNamed) + " more\n";
  }
  return text;
}

void write_history(ChunkedOutput& out, const CommandContext& context,
                   const stats::HandicapEstimate& estimate) {
  const std::vector<stats::ScoredRound>& scored = estimate.scored;
  if (scored.empty()) return;
  out << "Index after each round, in date order:\n" << scored_heading(true);
  for (const stats::ScoredRound& round : scored) out << scored_line(round, true);
  // Only the newest rounds can fit; the chart takes no more columns than it has room for.
  const std::size_t from = scored.size() > kChartWidth ? scored.size() - kChartWidth : 0;
  std::vector<stats::ChartColumn> columns;
  for (std::size_t i = from; i < scored.size(); ++i) {
    stats::ChartColumn column;
    if (scored[i].index_after_tenths) column.bar = *scored[i].index_after_tenths / 10.0;
    columns.push_back(column);
  }
  const stats::Chart chart = stats::bar_chart(columns, {kChartWidth, 10, 1});
  if (!chart.rows.empty()) {
    out << "\nThe index after each round (a plus index below 0):\n" << chart_text(context, chart);
    if (from + chart.first_shown > 0)
      out << "The last " + std::to_string(chart.shown) + " of " + std::to_string(scored.size()) +
                 " rounds\n";
  }
  out << "\n";
}

std::string report_text(const HandicapReport& report) {
  const stats::HandicapEstimate& estimate = report.estimate;
  std::string text = index_line(estimate);
  text += std::string(kEstimateNote) + "\n";
  if (report.rounds.empty())
    text += "No rounds in the year files of this folder.\n";
  else if (estimate.scored.empty())
    text += std::string(kKeysNeeded) + "\n";
  text += derivation_text(estimate);
  text += record_text(estimate);
  text += course_handicaps_text(report);
  text += excluded_text(estimate);
  return text;
}

std::string one_line(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

nlohmann::ordered_json tenths_json(const std::optional<int>& tenths) {
  if (!tenths) return nullptr;
  return *tenths / 10.0;
}

nlohmann::ordered_json scored_json(const stats::ScoredRound& scored) {
  nlohmann::ordered_json json = round_summary_json(*scored.round);
  json["adjusted_gross"] = scored.adjusted_gross;
  json["differential"] = scored.differential_tenths / 10.0;
  json["counts_as"] = scored.counting_tenths() / 10.0;
  json["index_before"] = tenths_json(scored.index_before_tenths);
  json["course_handicap"] =
      scored.course_handicap ? nlohmann::ordered_json(*scored.course_handicap) : nullptr;
  json["index_after"] = tenths_json(scored.index_after_tenths);
  return json;
}

nlohmann::ordered_json report_json(const HandicapReport& report) {
  const stats::HandicapEstimate& estimate = report.estimate;
  nlohmann::ordered_json json;
  json["estimate"] = kEstimateNote;
  json["index"] = tenths_json(estimate.index_tenths);
  json["index_text"] =
      estimate.index_tenths ? nlohmann::ordered_json(index_text(*estimate.index_tenths)) : nullptr;
  json["calculated"] = tenths_json(estimate.calculated_tenths);
  json["low_index"] = tenths_json(estimate.low_index_tenths);
  if (!report.rounds.empty() && estimate.scored.empty()) json["message"] = one_line(kKeysNeeded);
  json["differentials"] = nlohmann::ordered_json::array();
  for (std::size_t i = record_start(estimate); i < estimate.scored.size(); ++i) {
    nlohmann::ordered_json entry = scored_json(estimate.scored[i]);
    entry["counted"] = estimate.scored[i].counted;
    json["differentials"].push_back(entry);
  }
  json["course_handicaps"] = nlohmann::ordered_json::array();
  for (const CourseHandicap& entry : course_handicaps(report))
    json["course_handicaps"].push_back({{"course", utf8(entry.course->name)},
                                        {"rating", entry.rating_tenths / 10.0},
                                        {"slope", *entry.course->slope},
                                        {"course_handicap", entry.handicap}});
  json["excluded"] = nlohmann::ordered_json::array();
  for (const stats::ExcludedRound& excluded : estimate.excluded) {
    nlohmann::ordered_json entry = round_summary_json(*excluded.round);
    entry["reason"] = stats::exclusion_text(excluded.reason);
    json["excluded"].push_back(entry);
  }
  return json;
}

void write_report_json(ChunkedOutput& out, const HandicapReport& report, bool history) {
  begin_json(out, report_json(report));
  const std::vector<stats::ScoredRound>& scored = report.estimate.scored;
  if (history)
    json_array(out, "history", scored.size(),
               [&](std::size_t i) { return scored_json(scored[i]); });
  end_json(out);
}

Outcome run_handicap(const HandicapOptions& options, const CommandContext& context) {
  const Config config = load_config(context.folder);
  HandicapReport report;
  report.courses = rated_courses(config.courses);
  // Every year file there is; a folder without one simply has no rounds.
  report.rounds = played_rounds(context.folder, years_in_folder(context.folder), config.courses);
  report.estimate = stats::estimate_handicap(report.rounds, report.courses);
  ChunkedOutput out(context);
  if (options.json) {
    write_report_json(out, report, options.history);
  } else {
    if (options.history) write_history(out, context, report.estimate);
    out << report_text(report);
  }
  out.flush();
  return Outcome::Done;
}

void add_handicap_options(CLI::App& command, HandicapOptions& options) {
  command.add_flag("--history", options.history,
                   "the index after every round, as a table and a chart");
  command.add_flag("--json", options.json, "the figures as one JSON object");
}

}  // namespace

CommandEntry handicap_command() {
  return command_with_options(
      "handicap",
      "an estimated World Handicap System index from every year file (not an official one)",
      add_handicap_options, run_handicap);
}

}  // namespace zelko::cli
