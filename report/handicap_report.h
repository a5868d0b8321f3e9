#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/json_out.h"
#include "report/loaded_folder.h"
#include "stats/handicap.h"
#include "stats/held_rounds.h"
#include "stats/net_score.h"

namespace zelko::report {

// What the estimate says of itself, and what a folder whose rounds cannot count needs.
inline constexpr const char* kEstimateNote =
    "An estimate by the World Handicap System rules, not an official Handicap Index.";
inline constexpr const char* kKeysNeeded =
    "No round can count yet. Add to each [[course]] of zelko.toml its rating and slope,\n"
    "for example rating = 71.3 and slope = 125, and its stroke_index (the 18 holes'\n"
    "stroke indexes, 1 to 18), which net double bogey needs once there is an index.";

// The handicap estimate from every year file of the folder: what zelko handicap shows and
// the dashboard's handicap page. The estimate and the course handicaps point into the
// rounds and courses, so the value is moved, never copied.
struct HandicapReport {
  HandicapReport() = default;
  HandicapReport(HandicapReport&&) = default;
  HandicapReport& operator=(HandicapReport&&) = default;
  HandicapReport(const HandicapReport&) = delete;
  HandicapReport& operator=(const HandicapReport&) = delete;

  std::vector<stats::RatedCourse> courses;
  // Every year file's, in year and file order; of a replayed report only the rounds the
  // estimate names that its replay does not hold (those left out, the low index's).
  std::vector<stats::PlayedRound> rounds;
  std::size_t round_count = 0;       // every year file's, held or not
  bool conditions_recorded = false;  // whether any round records its playing conditions
  stats::HandicapEstimate estimate;
  const stats::PlayedRound* low_index_round = nullptr;  // the one the low index came after
  // At the present index on every tee of every course with a rating and slope, in course
  // and tee order; none without an index.
  std::vector<stats::TeeHandicap> tee_handicaps;
  // Of a replayed report, what its record points into; finished, never given more rounds.
  std::unique_ptr<stats::HandicapReplay> replay;

  // Whether there are rounds but none can count: the courses lack the keys it needs.
  bool needs_keys() const {
    return (round_count > 0 || !rounds.empty()) && estimate.scored.empty();
  }
};

// Every year file there is; a folder without one simply has no rounds. Nine-hole scores count
// by the rule given.
HandicapReport build_handicap_report(
    const LoadedFolder& folder, stats::NineHoleRule nine_hole_rule = stats::NineHoleRule::Expected);

// Every year file's rounds held compactly, in year and file order, for the handicap's replay,
// with what is known of them before it: which are left out and why, which may count.
class HeldFolder {
 public:
  explicit HeldFolder(const LoadedFolder& folder);
  // Each round of the folder in turn.
  void add(const stats::PlayedRound& round);
  // Every year file's rounds read and added.
  static HeldFolder read(const LoadedFolder& folder);

  // A round left out, by its place among those held.
  struct Exclusion {
    std::uint32_t held;
    stats::Exclusion reason;
  };

  const std::vector<stats::RatedCourse>& courses() const { return courses_; }
  const stats::HeldRounds& rounds() const { return rounds_; }
  std::size_t size() const { return rounds_.size(); }
  bool conditions_recorded() const { return conditions_recorded_; }
  // Those left out before the replay, in file order; all others may count.
  const std::vector<Exclusion>& excluded() const { return excluded_; }

 private:
  std::vector<stats::RatedCourse> courses_;
  stats::HeldRounds rounds_;
  std::vector<Exclusion> excluded_;  // in file order
  bool conditions_recorded_ = false;
};

// Told of each scored round of a replay in date order, with its place among the rounds held:
// once its index after it is known (`scored`), once nothing changes it any more (`settled`).
struct ReplayWatch {
  std::function<void(const stats::ScoredRound&, std::size_t position, std::size_t held)> scored;
  std::function<void(const stats::ScoredRound&, std::size_t position)> settled;
};

// The estimate from the rounds held, as build_handicap_report makes it from them; the record
// is all its estimate holds of the scored rounds, so that a report of many seasons writes
// each round as the replay goes.
HandicapReport replay_handicap(const HeldFolder& held, stats::NineHoleRule nine_hole_rule,
                               const ReplayWatch& watch = {});

// The estimate as zelko handicap --json writes it; with the history, the index after every
// round too.
void to_json(const HandicapReport& report, bool history, const JsonSink& sink);
std::string to_json(const HandicapReport& report, bool history = false);
// The same of a replayed report, the history replayed again from the rounds held.
void to_json(const HeldFolder& held, const HandicapReport& report,
             stats::NineHoleRule nine_hole_rule, bool history, const JsonSink& sink);

// The first of the scored rounds in the record of the most recent 20, and how many it holds.
std::size_t record_start(const stats::HandicapEstimate& estimate);
std::size_t record_size(const stats::HandicapEstimate& estimate);

// "soft" or "hard"; empty for no cap.
const char* cap_name(stats::Cap cap);
// "par + 5" or "net double bogey".
const char* hole_cap_name(stats::HoleCap rule);

// The net round of record `record` of the year at the index in force before it: nothing for a
// round the report does not hold (a deleted one) or at a course not in the table.
std::optional<stats::NetResult> net_of_round(const HandicapReport& report, int year, int record);

// How many differentials an exceptional score at this place of the scored rounds reduced.
std::size_t reduced_by_exceptional(std::size_t position);

}  // namespace zelko::report
