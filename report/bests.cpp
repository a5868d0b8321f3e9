/*
 * Finds the best figures among the rounds of a season report and writes them as JSON.
 * personal_bests goes through the rounds in date order and offers each figure to a Contest, which
 * keeps the best so far. The order matters: a tie leaves the earlier round in place, and a
 * milestone goes to the first round that meets it. Putts and greens come from detail points
 * matched by year and round number, while figures against par need the round's rated course.
 */
#include "report/bests.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "data/round_holes.h"
#include "report/folder_rounds.h"
#include "report/round_lines.h"
#include "stats/play_date.h"

namespace zelko::report {
namespace {

// The rounds in date order (a round not dated mm-dd-yyyy after the round before it), so
// that the first to set a figure keeps it.
std::vector<const stats::PlayedRound*> in_date_order(
    const std::vector<stats::PlayedRound>& rounds) {
  stats::FileOrderDays days;
  std::vector<std::pair<long, const stats::PlayedRound*>> placed;
  placed.reserve(rounds.size());
  for (const stats::PlayedRound& round : rounds)
    placed.emplace_back(days.place(round.date.view()).day, &round);
  // The sort is stable, so rounds of the same day keep their order in the report, which decides
  // ties between them.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // These pointers lead into the caller's vector, which has to outlive the result unchanged.
  std::vector<const stats::PlayedRound*> ordered;
  ordered.reserve(placed.size());
  for (const auto& [day, round] : placed) ordered.push_back(round);
  return ordered;
}

// A nine with a score on each of its holes (a hole of 0 in a played nine is a fault, and
// would make the nine look better than it was).
bool whole_nine(const stats::PlayedRound& round, int first_hole) {
  // Holes count from 1 and indexes from 0: a first_hole of 10 checks indexes 9 to 17.
  for (int hole = first_hole; hole < first_hole + 9; ++hole)
    if (round.holes[static_cast<std::size_t>(hole - 1)] < 1) return false;
  return true;
}

bool eighteen_holes(const stats::PlayedRound& round) {
  return holes_played(round.holes) == HolesPlayed::Eighteen;
}

// The best figure found so far of one kind: lower or higher is better.
class Contest {
 public:
  Contest(std::string_view key, std::string_view title, std::string_view unit, bool lower)
      : best_{key, title, 0, unit, {}, {}}, lower_(lower) {}

  void offer(const stats::PlayedRound& round, int figure, std::string note = {}) {
    // An equal figure is turned away too. With lower_ set and 71 held, another 71 changes nothing
    // and a 70 replaces it.
    if (found_ && (lower_ ? figure >= best_.figure : figure <= best_.figure)) return;
    found_ = true;
    best_.figure = figure;
    best_.note = std::move(note);
    best_.round = round;
  }
  void add_to(std::vector<PersonalBest>& bests) const {
    if (found_) bests.push_back(best_);
  }

 private:
  PersonalBest best_;
  bool lower_;
  // Until this is set, best_.figure is just its initial 0, which no score could beat where lower
  // is better.
  bool found_ = false;
};

struct RoundsFigures {
  int birdies = 0;
  int longest_run = 0;
  int run_first = 0;  // the hole the longest run starts on
};

// Birdies and the longest run at par or better of a round at a course of the folder.
RoundsFigures against_par(const stats::PlayedRound& round, const stats::RatedCourse& course) {
  RoundsFigures figures;
  int run = 0;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int strokes = round.holes[static_cast<std::size_t>(hole - 1)];
    const int par = course.par[static_cast<std::size_t>(hole - 1)];
    // Exactly one under par counts: a 2 on a par 4 adds no birdie, though it still extends the run
    // below.
    if (strokes >= 1 && strokes == par - 1) ++figures.birdies;
    // A hole without a score breaks the run just as a hole over par does.
    run = strokes >= 1 && strokes <= par ? run + 1 : 0;
    // Only a strictly longer run replaces the one held, so the first of equal runs stays. A run of
    // 7 that reaches hole 9 starts on 9 - 7 + 1 = 3.
    if (run > figures.longest_run) {
      figures.longest_run = run;
      figures.run_first = hole - run + 1;
    }
  }
  return figures;
}

std::string run_note(int first_hole, int length) {
  // Both ends are included: a first hole of 3 and a length of 7 give "holes 3 to 9".
  if (length == 1) return "hole " + std::to_string(first_hole);
  return "holes " + std::to_string(first_hole) + " to " + std::to_string(first_hole + length - 1);
}

using RoundKey = std::pair<int, int>;  // year, round number

std::map<RoundKey, const stats::DetailPoint*> detail_points(const stats::DetailSeries& series) {
  std::map<RoundKey, const stats::DetailPoint*> points;
  // emplace leaves an existing key alone, so the first of several points for one round counts. The
  // map points into series, which must outlive it.
  for (const stats::DetailPoint& point : series.points)
    points.emplace(RoundKey{point.year, point.round_number}, &point);
  return points;
}

// The three arrays are read with the same index, so a limit added here needs its key and title at
// the same place in the other two.
constexpr int kMilestones[] = {100, 90, 80};
constexpr std::string_view kMilestoneKeys[] = {"first_under_100", "first_under_90",
                                               "first_under_80"};
constexpr std::string_view kMilestoneTitles[] = {"First round under 100", "First round under 90",
                                                 "First round under 80"};

}  // namespace

std::string PersonalBest::figure_text() const {
  if (unit.empty()) return std::to_string(figure);
  // The plural only adds an "s", so a unit has to be a word that forms it that way. A figure of 0
  // takes the plural too.
  return std::to_string(figure) + " " + std::string(unit) + (figure == 1 ? "" : "s");
}

std::vector<PersonalBest> personal_bests(const SeasonReport& report) {
  Contest best_18("best_18", "Best 18 holes", "", true);
  Contest best_nine("best_nine", "Best nine", "", true);
  Contest fewest_putts("fewest_putts", "Fewest putts", "putt", true);
  Contest most_greens("most_greens", "Most greens in regulation", "green", false);
  Contest most_birdies("most_birdies", "Most birdies in a round", "birdie", false);
  Contest longest_run("longest_run", "Longest run of pars or better", "hole", false);
  std::optional<PersonalBest> firsts[std::size(kMilestones)];
  const std::map<RoundKey, const stats::DetailPoint*> points = detail_points(report.details.series);
  for (const stats::PlayedRound* round : in_date_order(report.rounds)) {
    const bool eighteen = eighteen_holes(*round);
    if (eighteen) {
      best_18.offer(*round, round->total);
      // One round can take several milestones: if the first 18-hole total is 88, it sets both
      // under 100 and under 90.
      for (std::size_t i = 0; i < std::size(kMilestones); ++i)
        if (!firsts[i] && round->total < kMilestones[i])
          firsts[i] =
              PersonalBest{kMilestoneKeys[i], kMilestoneTitles[i], round->total, "", {}, *round};
    }
    // Rounds of nine holes compete here as well. A full round offers its front nine first, so an
    // equal back nine does not replace it.
    if (whole_nine(*round, 1)) best_nine.offer(*round, round->front, "front nine");
    if (whole_nine(*round, 10)) best_nine.offer(*round, round->back, "back nine");
    if (const auto point = points.find({round->year, round->round_number}); point != points.end()) {
      if (const std::optional<int> putts = point->second->putts_per_round())
        fewest_putts.offer(*round, *putts);
      // A round with known greens but none hit enters with 0, while one without any known green
      // stays out.
      if (point->second->greens_known > 0) most_greens.offer(*round, point->second->greens_hit);
    }
    if (const stats::RatedCourse* course = rated_course_of(report.courses, *round)) {
      const RoundsFigures figures = against_par(*round, *course);
      // The first offer is accepted whatever its figure, so without this check a round with no
      // birdies could be listed as the best.
      if (figures.birdies > 0) most_birdies.offer(*round, figures.birdies);
      if (figures.longest_run > 0)
        longest_run.offer(*round, figures.longest_run,
                          run_note(figures.run_first, figures.longest_run));
    }
  }
  std::vector<PersonalBest> bests;
  // The order of this list, followed by that of kMilestones, is the order of the result.
  for (const Contest* contest :
       {&best_18, &best_nine, &fewest_putts, &most_greens, &most_birdies, &longest_run})
    contest->add_to(bests);
  for (const std::optional<PersonalBest>& first : firsts)
    if (first) bests.push_back(*first);
  return bests;
}

void to_json(const std::vector<PersonalBest>& bests, const JsonSink& sink) {
  // Starting from an explicit array makes an empty result print as [] and not as null.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const PersonalBest& best : bests) {
    nlohmann::ordered_json json;
    json["key"] = best.key;
    json["title"] = best.title;
    json["figure"] = best.figure;
    json["unit"] = best.unit;
    json["note"] = best.note;
    json["round"] = round_summary_json(best.round);
    list.push_back(std::move(json));
  }
  nlohmann::ordered_json document;
  document["bests"] = std::move(list);
  sink(json_dump(document, 2) + "\n");
}

}  // namespace zelko::report
