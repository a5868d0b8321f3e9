#include "report/scorecard_report.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "data/cp437.h"
#include "data/played_tee.h"
#include "data/round_fields.h"
#include "data/round_text.h"
#include "data/year_folder.h"
#include "report/round_json.h"

namespace zelko::report {
namespace {

int whole(float value) {
  return static_cast<int>(std::lround(value));
}

int nine_sum(const HoleYards& yards, int first_hole) {
  int sum = 0;
  for (int hole = first_hole; hole < first_hole + 9; ++hole)
    sum += yards[static_cast<std::size_t>(hole - 1)];
  return sum;
}

void add_course(ScorecardReport& card, const CourseTable& table) {
  const int number = card.course_number;
  card.course = course_definition(table, number);
  card.yards = card.course->yards;
  card.front_par = whole(table.par_sum(number, 1));
  card.back_par = whole(table.par_sum(number, 2));
  card.total_par = whole(table.par_sum(number, 3));
  card.front_yards = whole(table.yard_sum(number, 1));
  card.back_yards = whole(table.yard_sum(number, 2));
  card.total_yards = whole(table.yard_sum(number, 3));
}

// The tee the round was played from (stored with it, or by a number the course has); its
// yards replace the course's.
void add_tee(ScorecardReport& card, const CourseTable& table) {
  if (!card.details || card.course_number == 0) return;
  card.tee = tee_of_round(table, card.round, *card.details);
  if (!card.tee) return;
  if (card.details->tee) card.tee_number = *card.details->tee;
  if (card.tee->yards == card.yards) return;
  card.yards = card.tee->yards;
  card.front_yards = nine_sum(card.yards, 1);
  card.back_yards = nine_sum(card.yards, 10);
  card.total_yards = card.front_yards + card.back_yards;
}

template <class Value>
nlohmann::ordered_json count_json(const std::optional<Value>& value) {
  return value ? nlohmann::ordered_json(static_cast<int>(*value)) : nullptr;
}

nlohmann::ordered_json details_json(const RoundDetails& details) {
  nlohmann::ordered_json json;
  for (const Detail detail : kAllDetails) {
    nlohmann::ordered_json holes = nlohmann::ordered_json::array();
    for (const HoleDetails& hole : details.holes) {
      switch (detail) {
        case Detail::Putts:
          holes.push_back(count_json(hole.putts));
          break;
        case Detail::Fairways:
          holes.push_back(hole.fairway ? nlohmann::ordered_json(fairway_name(*hole.fairway))
                                       : nullptr);
          break;
        case Detail::Penalties:
          holes.push_back(count_json(hole.penalties));
          break;
        case Detail::Bunkers:
          holes.push_back(count_json(hole.bunkers));
          break;
      }
    }
    json[detail_name(detail)] = holes;
  }
  return json;
}

}  // namespace

ScorecardReport build_scorecard(const LoadedFolder& folder, const std::string& year, long n) {
  LoadedRecord loaded = folder.record(year, n);
  ScorecardReport card;
  card.year = year;
  card.record = n;
  card.records = loaded.count;
  card.round = loaded.record;
  card.deleted = !card.round.holds_round();
  if (card.deleted && !held_a_round(card.round))
    throw_file_fault(
        folder.path() / year_file_name(year), FileOperation::Read, FileFault::NoSuchRecord,
        "record " + std::to_string(n) + " of " + year_file_name(year) + " never held a round");
  card.played = holes_played(card.round.holes);
  const CourseTable& table = folder.config().courses;
  card.course_number = course_of_round(table, card.round.course_text());
  if (card.course_number != 0) add_course(card, table);
  // A deleted round keeps its details: the fingerprint leaves the round number out.
  DetailsLookup& lookup = loaded.details;
  card.details_status = lookup.status;
  card.details_problem = std::move(lookup.problem);
  if (lookup.details && records_anything(*lookup.details)) card.details = lookup.details;
  add_tee(card, table);
  return card;
}

void to_json(const ScorecardReport& report, const JsonSink& sink) {
  const long round = report.deleted ? report.record : report.round.round_number;
  nlohmann::ordered_json json =
      round_json(round_entry(report.year, round, report.round, report.deleted), RoundForm::Full);
  json["tee"] = report.tee ? nlohmann::ordered_json(cp437_to_utf8(report.tee->name)) : nullptr;
  json["details"] = report.details ? details_json(*report.details) : nullptr;
  sink(json_dump(json, 2) + "\n");
}

std::string to_json(const ScorecardReport& report) {
  return json_text([&](const JsonSink& sink) { to_json(report, sink); });
}

}  // namespace zelko::report
