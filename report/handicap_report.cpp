#include "report/handicap_report.h"

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>

#include "data/calendar.h"
#include "data/cp437.h"
#include "report/folder_rounds.h"
#include "report/round_lines.h"
#include "stats/in_order.h"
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
  // The value the round records; null where it records none and 0 is taken.
  json["playing_conditions"] =
      scored.round->pcc_tenths ? nlohmann::ordered_json(*scored.round->pcc_tenths / 10.0) : nullptr;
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

void add_low_index_json(nlohmann::ordered_json& json, const HandicapReport& report) {
  const stats::HandicapEstimate& estimate = report.estimate;
  const std::optional<stats::LowIndex>& low = estimate.low_index;
  json["low_index"] = low ? nlohmann::ordered_json(low->index_tenths / 10.0) : nullptr;
  json["low_index_text"] = low ? nlohmann::ordered_json(index_text(low->index_tenths)) : nullptr;
  json["low_index_after"] = low ? round_summary_json(*report.low_index_round) : nullptr;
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

// A course without tee tables has its one tee, and a course's own rating beside its tee
// tables is none of them: no tee number or name to give.
nlohmann::ordered_json tee_handicap_json(const stats::TeeHandicap& entry) {
  nlohmann::ordered_json json;
  json["course"] = cp437_to_utf8(entry.course->name);
  if (!entry.course->tees.empty() && entry.tee > 0) {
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
  add_low_index_json(json, report);
  json["next_to_drop"] = next_to_drop_json(estimate);
  if (report.needs_keys()) json["message"] = one_line(kKeysNeeded);
  json["differentials"] = nlohmann::ordered_json::array();
  for (std::size_t i = record_start(estimate); i < estimate.scored.size(); ++i) {
    nlohmann::ordered_json entry = scored_json(estimate.scored[i], estimate.scored_before + i);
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

namespace {

bool any_conditions(const std::vector<stats::PlayedRound>& rounds) {
  return std::any_of(rounds.begin(), rounds.end(),
                     [](const stats::PlayedRound& round) { return round.pcc_tenths.has_value(); });
}

void take_tee_handicaps(HandicapReport& report) {
  if (report.estimate.index_tenths)
    report.tee_handicaps = stats::tee_handicaps(*report.estimate.index_tenths, report.courses);
}

}  // namespace

HandicapReport build_handicap_report(const LoadedFolder& folder,
                                     stats::NineHoleRule nine_hole_rule) {
  HandicapReport report;
  report.courses = rated_courses(folder.config().courses);
  report.rounds = played_rounds(folder, folder.years());
  report.round_count = report.rounds.size();
  report.conditions_recorded = any_conditions(report.rounds);
  report.estimate = stats::estimate_handicap(report.rounds, report.courses, nine_hole_rule);
  if (report.estimate.low_index)
    report.low_index_round = report.estimate.scored[report.estimate.low_index->after_round].round;
  take_tee_handicaps(report);
  return report;
}

HeldFolder::HeldFolder(const LoadedFolder& folder)
    : courses_(rated_courses(folder.config().courses)) {}

void HeldFolder::add(const stats::PlayedRound& round) {
  const auto at = static_cast<std::uint32_t>(rounds_.size());
  rounds_.add(round);
  conditions_recorded_ = conditions_recorded_ || round.pcc_tenths.has_value();
  if (const std::optional<stats::Exclusion> reason =
          stats::reason_before_replay(round, stats::course_played(courses_, round)))
    excluded_.push_back({at, *reason});
}

HeldFolder HeldFolder::read(const LoadedFolder& folder) {
  HeldFolder held(folder);
  each_played_round(folder, folder.years(),
                    [&](const stats::PlayedRound& round, const RoundDetails*) { held.add(round); });
  return held;
}

namespace {

// One replay of the rounds held: those that may count in date order, each told to the watch
// with its place among the rounds held.
class HeldReplay {
 public:
  HeldReplay(const HeldFolder& held, stats::NineHoleRule rule, const ReplayWatch& watch)
      : held_(held), excluded_(held.excluded()), watch_(watch) {
    candidates_.reserve(held.size() - excluded_.size());
    std::size_t next_out = 0;
    for (std::uint32_t at = 0; at < held.size(); ++at) {
      if (next_out < excluded_.size() && excluded_[next_out].held == at)
        ++next_out;
      else
        candidates_.push_back(at);
    }
    // A round that may count is dated mm-dd-yyyy.
    const stats::HeldRounds& rounds = held.rounds();
    stats::stable_sort_unless_in_order(
        candidates_.begin(), candidates_.end(),
        [&](std::uint32_t a, std::uint32_t b) { return *rounds.day(a) < *rounds.day(b); });
    scored_held_.reserve(candidates_.size());
    replay_ = std::make_unique<stats::HandicapReplay>(rule, events(), true);
  }

  // The next round given; false when none is left.
  bool next() {
    if (current_ == candidates_.size()) return false;
    const std::uint32_t at = candidates_[current_];
    const stats::PlayedRound round = held_.rounds().round(at);
    replay_->add(round, *stats::course_played(held_.courses(), round), *held_.rounds().day(at));
    ++current_;
    return true;
  }

  stats::HandicapEstimate finish() { return replay_->finish(); }
  // The rounds left out, before and in the replay, in the order estimate_handicap gives them.
  const std::vector<HeldFolder::Exclusion>& excluded() const { return excluded_; }
  // The place among those held of the scored round at `position`.
  std::uint32_t scored_held(std::size_t position) const { return scored_held_[position]; }
  std::unique_ptr<stats::HandicapReplay> take_replay() { return std::move(replay_); }

 private:
  stats::HandicapReplay::Events events() {
    return {[this](std::size_t round, stats::Exclusion reason) {
              excluded_.push_back({candidates_[round], reason});
            },
            [this](const stats::ScoredRound& scored, std::size_t position) {
              const std::uint32_t at = candidates_[current_];
              scored_held_.push_back(at);
              if (watch_.scored) watch_.scored(scored, position, at);
            },
            watch_.settled};
  }

  const HeldFolder& held_;
  std::vector<std::uint32_t> candidates_;
  std::vector<HeldFolder::Exclusion> excluded_;
  const ReplayWatch& watch_;
  std::vector<std::uint32_t> scored_held_;
  std::size_t current_ = 0;
  std::unique_ptr<stats::HandicapReplay> replay_;
};

}  // namespace

HandicapReport replay_handicap(const HeldFolder& held, stats::NineHoleRule nine_hole_rule,
                               const ReplayWatch& watch) {
  HandicapReport report;
  report.courses = held.courses();
  report.round_count = held.size();
  report.conditions_recorded = held.conditions_recorded();
  HeldReplay replay(held, nine_hole_rule, watch);
  while (replay.next()) continue;
  report.estimate = replay.finish();
  // The rounds the estimate names beyond its record, made again from those held.
  const std::vector<HeldFolder::Exclusion>& excluded = replay.excluded();
  report.rounds.reserve(excluded.size() + 1);
  for (const HeldFolder::Exclusion& out : excluded)
    report.rounds.push_back(held.rounds().round(out.held));
  for (std::size_t i = 0; i < excluded.size(); ++i)
    report.estimate.excluded.push_back({&report.rounds[i], excluded[i].reason});
  if (report.estimate.low_index) {
    report.rounds.push_back(
        held.rounds().round(replay.scored_held(report.estimate.low_index->after_round)));
    report.low_index_round = &report.rounds.back();
  }
  report.replay = replay.take_replay();
  take_tee_handicaps(report);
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

void to_json(const HeldFolder& held, const HandicapReport& report,
             stats::NineHoleRule nine_hole_rule, bool history, const JsonSink& sink) {
  JsonOut out(sink);
  out.begin(members_json(report));
  if (history) {
    // The replay again, each round written once nothing changes it any more: the rounds
    // that left the record as it goes, then those of the record.
    std::deque<nlohmann::ordered_json> ready;
    ReplayWatch watch;
    watch.settled = [&](const stats::ScoredRound& scored, std::size_t position) {
      ready.push_back(scored_json(scored, position));
    };
    HeldReplay replay(held, nine_hole_rule, watch);
    bool finished = false;
    out.array("history", report.estimate.scored_count(), [&](std::size_t) {
      while (ready.empty() && replay.next()) continue;
      if (ready.empty() && !finished) {
        finished = true;
        const stats::HandicapEstimate last = replay.finish();
        for (std::size_t i = 0; i < last.scored.size(); ++i)
          ready.push_back(scored_json(last.scored[i], last.scored_before + i));
      }
      nlohmann::ordered_json entry = std::move(ready.front());
      ready.pop_front();
      return entry;
    });
  }
  out.end();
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
