#include "report/handicap_report.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/calendar.h"
#include "data/cp437.h"
#include "report/folder_rounds.h"
#include "report/round_lines.h"
#include "stats/rounding.h"

namespace zelko::report {
namespace {

using stats::course_handicap_text;
using stats::index_text;

std::string one_line(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

nlohmann::ordered_json tenths_json(const std::optional<int>& tenths) {
  if (!tenths) return nullptr;
  return *tenths / 10.0;
}

nlohmann::ordered_json index_text_json(const std::optional<int>& tenths) {
  if (!tenths) return nullptr;
  return index_text(*tenths);
}

nlohmann::ordered_json cap_json(stats::Cap cap) {
  if (cap == stats::Cap::None) return nullptr;
  return cap_name(cap);
}

nlohmann::ordered_json cut_holes_json(const stats::ScoredRound& scored) {
  nlohmann::ordered_json holes = nlohmann::ordered_json::array();
  for (const stats::CutHole& hole : stats::cut_holes(scored))
    holes.push_back({{"hole", hole.hole},
                     {"strokes", hole.strokes},
                     {"counts", hole.maximum.strokes},
                     {"rule", hole_cap_name(hole.maximum.rule)}});
  return holes;
}

nlohmann::ordered_json scored_json(const stats::ScoredRound& scored, std::size_t position) {
  nlohmann::ordered_json json = round_summary_json(*scored.round);
  json["gross"] = scored.gross;
  json["adjusted_gross"] = scored.adjusted_gross;
  json["cut_holes"] = cut_holes_json(scored);
  json["differential"] = scored.differential_tenths / 10.0;
  json["counts_as"] = scored.counting_tenths() / 10.0;
  json["index_before"] = tenths_json(scored.index_before_tenths);
  json["index_before_text"] = index_text_json(scored.index_before_tenths);
  json["course_handicap"] =
      scored.course_handicap ? nlohmann::ordered_json(*scored.course_handicap) : nullptr;
  json["course_handicap_text"] =
      scored.course_handicap ? nlohmann::ordered_json(course_handicap_text(*scored.course_handicap))
                             : nullptr;
  json["exceptional"] = nullptr;
  if (scored.exceptional_tenths != 0)
    json["exceptional"] = {{"below_index", *scored.hundredths_below / 100.0},
                           {"reduction", scored.exceptional_tenths / 10.0},
                           {"differentials_reduced", reduced_by_exceptional(position)}};
  json["index_after"] = tenths_json(scored.index_after_tenths);
  json["index_after_text"] = index_text_json(scored.index_after_tenths);
  json["cap"] = cap_json(scored.cap);
  // Only nine-hole scores carry this key, so every other round's object stays as it was.
  if (scored.kind == stats::DifferentialKind::NineAndExpected)
    json["nine_holes"] = {
        {"rule", "expected"},
        {"expected_other_nine", stats::expected_nine_tenths(*scored.index_before_tenths) / 10.0},
        {"estimate", true}};
  else if (scored.kind == stats::DifferentialKind::TwoNines)
    json["nine_holes"] = {{"rule", "combine"},
                          {"first_nine", round_summary_json(*scored.first_nine)}};
  return json;
}

nlohmann::ordered_json calculation_json(const stats::HandicapEstimate& estimate) {
  if (!estimate.calculated_tenths) return nullptr;
  const std::size_t in_record = record_size(estimate);
  const stats::CountRule rule = *stats::count_rule(static_cast<int>(in_record));
  return {{"differentials", in_record},
          {"lowest_used", rule.used},
          {"average", (*estimate.calculated_tenths - rule.adjustment_tenths) / 10.0},
          {"adjustment", rule.adjustment_tenths / 10.0}};
}

void add_low_index_json(nlohmann::ordered_json& json, const stats::HandicapEstimate& estimate) {
  const std::optional<stats::LowIndex>& low = estimate.low_index;
  json["low_index"] = low ? nlohmann::ordered_json(low->index_tenths / 10.0) : nullptr;
  json["low_index_text"] = low ? nlohmann::ordered_json(index_text(low->index_tenths)) : nullptr;
  json["low_index_after"] =
      low ? round_summary_json(*estimate.scored[low->after_round].round) : nullptr;
  json["low_index_days"] = low ? nlohmann::ordered_json{{"from", date_text(low->first_day)},
                                                        {"to", date_text(low->last_day)}}
                               : nullptr;
  json["cap"] = cap_json(estimate.capped.cap);
  json["soft_cap_gives"] =
      low && estimate.capped.soft_tenths != 0 ? tenths_json(estimate.capped.soft_tenths) : nullptr;
  json["limited"] = estimate.capped.limited;
}

nlohmann::ordered_json next_to_drop_json(const stats::HandicapEstimate& estimate) {
  if (record_size(estimate) < static_cast<std::size_t>(stats::kRecordSize)) return nullptr;
  const std::size_t oldest = record_start(estimate);
  nlohmann::ordered_json json = round_summary_json(*estimate.scored[oldest].round);
  json["differential"] = estimate.scored[oldest].differential_tenths / 10.0;
  json["counts_as"] = estimate.scored[oldest].counting_tenths() / 10.0;
  json["counted"] = estimate.scored[oldest].counted;
  return json;
}

// A course without tee tables has its one tee: no tee number or name to give.
nlohmann::ordered_json tee_handicap_json(const stats::TeeHandicap& entry) {
  nlohmann::ordered_json json;
  json["course"] = cp437_to_utf8(entry.course->name);
  if (!entry.course->tees.empty()) {
    json["tee"] = entry.tee;
    json["tee_name"] = cp437_to_utf8(entry.tee_name);
  }
  json["rating"] = entry.rating_tenths / 10.0;
  json["slope"] = entry.slope;
  json["course_handicap"] = entry.course_handicap;
  json["course_handicap_text"] = course_handicap_text(entry.course_handicap);
  return json;
}

nlohmann::ordered_json members_json(const HandicapReport& report) {
  const stats::HandicapEstimate& estimate = report.estimate;
  nlohmann::ordered_json json;
  json["estimate"] = kEstimateNote;
  json["playing_conditions"] = 0;
  json["index"] = tenths_json(estimate.index_tenths);
  json["index_text"] = index_text_json(estimate.index_tenths);
  json["calculated"] = tenths_json(estimate.calculated_tenths);
  json["calculation"] = calculation_json(estimate);
  add_low_index_json(json, estimate);
  json["next_to_drop"] = next_to_drop_json(estimate);
  if (report.needs_keys()) json["message"] = one_line(kKeysNeeded);
  json["differentials"] = nlohmann::ordered_json::array();
  for (std::size_t i = record_start(estimate); i < estimate.scored.size(); ++i) {
    nlohmann::ordered_json entry = scored_json(estimate.scored[i], i);
    entry["counted"] = estimate.scored[i].counted;
    json["differentials"].push_back(entry);
  }
  json["course_handicaps"] = nlohmann::ordered_json::array();
  for (const stats::TeeHandicap& entry : report.tee_handicaps)
    json["course_handicaps"].push_back(tee_handicap_json(entry));
  json["excluded"] = nlohmann::ordered_json::array();
  for (const stats::ExcludedRound& excluded : estimate.excluded) {
    nlohmann::ordered_json entry = round_summary_json(*excluded.round);
    entry["reason"] = stats::exclusion_text(excluded.reason);
    json["excluded"].push_back(entry);
  }
  return json;
}

}  // namespace

std::size_t record_start(const stats::HandicapEstimate& estimate) {
  const std::size_t size = estimate.scored.size();
  return size > stats::kRecordSize ? size - stats::kRecordSize : 0;
}

std::size_t record_size(const stats::HandicapEstimate& estimate) {
  return estimate.scored.size() - record_start(estimate);
}

const char* cap_name(stats::Cap cap) {
  switch (cap) {
    case stats::Cap::Soft:
      return "soft";
    case stats::Cap::Hard:
      return "hard";
    case stats::Cap::None:
      break;
  }
  return "";
}

const char* hole_cap_name(stats::HoleCap rule) {
  return rule == stats::HoleCap::ParPlusFive ? "par + 5" : "net double bogey";
}

std::size_t reduced_by_exceptional(std::size_t position) {
  return std::min<std::size_t>(position + 1, stats::kRecordSize);
}

HandicapReport build_handicap_report(const LoadedFolder& folder,
                                     stats::NineHoleRule nine_hole_rule) {
  HandicapReport report;
  report.courses = rated_courses(folder.config().courses);
  report.rounds = played_rounds(folder, folder.years());
  report.estimate = stats::estimate_handicap(report.rounds, report.courses, nine_hole_rule);
  if (report.estimate.index_tenths)
    report.tee_handicaps = stats::tee_handicaps(*report.estimate.index_tenths, report.courses);
  return report;
}

void to_json(const HandicapReport& report, bool history, const JsonSink& sink) {
  JsonOut out(sink);
  out.begin(members_json(report));
  const std::vector<stats::ScoredRound>& scored = report.estimate.scored;
  if (history)
    out.array("history", scored.size(), [&](std::size_t i) { return scored_json(scored[i], i); });
  out.end();
}

std::string to_json(const HandicapReport& report, bool history) {
  return json_text([&](const JsonSink& sink) { to_json(report, history, sink); });
}

std::optional<stats::NetResult> net_of_round(const HandicapReport& report, int year, int record) {
  for (std::size_t i = 0; i < report.rounds.size(); ++i) {
    const stats::PlayedRound& round = report.rounds[i];
    if (round.year != year || round.round_number != record) continue;
    const stats::RatedCourse* course = rated_course_of(report.courses, round);
    if (!course) return std::nullopt;
    const std::vector<std::optional<int>> indexes =
        stats::indexes_before(report.rounds, report.estimate);
    return stats::net_round_played(round, *course, indexes[i]);
  }
  return std::nullopt;
}

}  // namespace zelko::report
