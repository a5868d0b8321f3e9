#include "report/folder_rounds.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/cp437.h"
#include "report/round_json.h"

namespace zelko::report {
namespace {

// The course of each round, decided once by the one course rule: its number in the table,
// and the name it is shown by (the table's, or the round's own for a course not in it). A
// folder's rounds carry few names, so each name field seen is kept with what it gave.
class RoundCourses {
 public:
  struct Course {
    std::uint8_t number = 0;
    std::string name;
  };

  explicit RoundCourses(const CourseTable& table) : table_(table) {}

  const Course& course_of(const RoundRecord& record) {
    for (const Seen& seen : seen_)
      if (seen.field == record.course_name) return seen.course;
    const std::string course = record.course_text();
    const int number = course_of_round(table_, course);
    Seen seen{record.course_name,
              {static_cast<std::uint8_t>(number),
               std::string(without_trailing_blanks(
                   number > 0 ? std::string_view(table_.name(number)) : course))}};
    if (seen_.size() == kKept) seen_.erase(seen_.begin());
    seen_.push_back(std::move(seen));
    return seen_.back().course;
  }

 private:
  static constexpr std::size_t kKept = 16;
  struct Seen {
    std::array<char, RoundRecord::kNameLength> field;
    Course course;
  };
  const CourseTable& table_;
  std::vector<Seen> seen_;
};

stats::PlayedRound played_round(const RoundRecord& record, int year, RoundCourses& courses) {
  stats::PlayedRound round;
  round.year = static_cast<std::int16_t>(year);
  round.round_number = record.round_number;
  const std::string date = record.date_text();
  round.date = without_trailing_blanks(date);
  const RoundCourses::Course& course = courses.course_of(record);
  round.course_number = course.number;
  round.course = std::string_view(course.name);
  round.holes = record.holes;
  round.front = record.front_total;
  round.back = record.back_total;
  round.total = record.total;
  return round;
}

}  // namespace

std::vector<stats::RatedCourse> rated_courses(const CourseTable& table) {
  std::vector<stats::RatedCourse> courses;
  for (int number = 1; number <= table.course_count(); ++number) {
    const CourseDefinition definition = course_definition(table, number);
    stats::RatedCourse course;
    course.number = number;
    course.name = definition.name;
    course.par = definition.par;
    course.stroke_index = definition.stroke_index;
    course.rating = definition.rating;
    course.slope = definition.slope;
    for (const TeeDefinition& tee : definition.tees)
      course.tees.push_back({tee.name, tee.rating, tee.slope, tee.front_nine, tee.back_nine});
    courses.push_back(course);
  }
  return courses;
}

namespace {

// What a round's details record for its score: the tee (the rating and slope stored with
// it, else its number) and the playing conditions of the day.
void take_tee_and_conditions(stats::PlayedRound& round, const RoundDetails& details) {
  if (details.pcc_tenths) round.pcc_tenths = static_cast<std::int8_t>(*details.pcc_tenths);
  round.tee = static_cast<std::uint8_t>(details.tee.value_or(0));
  if (!details.played_tee) return;
  round.stored_rating_tenths =
      static_cast<std::int16_t>(details.played_tee->rating_tenths.value_or(0));
  round.stored_slope = static_cast<std::uint8_t>(details.played_tee->slope.value_or(0));
}

}  // namespace

void each_played_round(const LoadedFolder& folder, const std::vector<std::string>& years,
                       const PlayedRoundVisit& visit) {
  RoundCourses courses(folder.config().courses);
  std::string last_year;  // a year read one at a time may take the place of the one before
  int year_number = 0;
  folder.each_record(years, [&](const LoadedYear& year, std::size_t i, const RoundDetails* found) {
    const RoundRecord& record = year.records[i];
    if (!record.holds_round()) return;
    if (year.year != last_year) {
      last_year = year.year;
      year_number = std::stoi(year.year);
    }
    stats::PlayedRound round = played_round(record, year_number, courses);
    if (found) take_tee_and_conditions(round, *found);
    visit(round, found);
  });
}

std::vector<stats::PlayedRound> played_rounds(const LoadedFolder& folder,
                                              const std::vector<std::string>& years,
                                              const DetailsSink& details) {
  std::vector<stats::PlayedRound> rounds;
  each_played_round(folder, years, [&](const stats::PlayedRound& round, const RoundDetails* found) {
    rounds.push_back(round);
    if (found && details) details(rounds.back(), *found);
  });
  return rounds;
}

RoundEntry round_entry(const stats::PlayedRound& round) {
  RoundEntry entry;
  entry.year = std::to_string(round.year);
  entry.round = round.round_number;
  entry.date = cp437_to_utf8(round.date.view());
  entry.course = cp437_to_utf8(round.course.view());
  entry.holes = round.holes;
  entry.front = round.front;
  entry.back = round.back;
  entry.total = round.total;
  return entry;
}

nlohmann::ordered_json round_summary_json(const stats::PlayedRound& round) {
  return round_json(round_entry(round), RoundForm::Summary);
}

}  // namespace zelko::report
