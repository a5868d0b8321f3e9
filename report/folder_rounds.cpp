#include "report/folder_rounds.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/cp437.h"
#include "data/details_file.h"
#include "data/year_folder.h"

namespace zelko::report {
namespace {

// The course names of the rounds as the statistics take them, by the one course rule. A
// folder's rounds carry few names, so each name field seen is kept with its name.
class RoundCourses {
 public:
  explicit RoundCourses(const CourseTable& table) : table_(table) {}

  std::string_view name_of(const RoundRecord& record) {
    for (const Seen& seen : seen_)
      if (seen.field == record.course_name) return seen.name;
    const std::string course = record.course_text();
    // The one course rule decides the course here, once; the statistics go by the name.
    const int number = course_of_round(table_, course);
    Seen seen{record.course_name,
              std::string(without_trailing_blanks(number > 0 ? std::string_view(table_.name(number))
                                                             : course))};
    if (seen_.size() == kKept) seen_.erase(seen_.begin());
    seen_.push_back(std::move(seen));
    return seen_.back().name;
  }

 private:
  static constexpr std::size_t kKept = 16;
  struct Seen {
    std::array<char, RoundRecord::kNameLength> field;
    std::string name;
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
  round.course = courses.name_of(record);
  round.holes = record.holes;
  round.front = record.front_total;
  round.back = record.back_total;
  round.total = record.total;
  return round;
}

// The records of the years' files as they are now: room for every round at once, as many
// seasons of rounds are held together.
std::size_t record_count_of(const std::filesystem::path& folder,
                            const std::vector<std::string>& years) {
  std::uintmax_t records = 0;
  for (const std::string& year : years) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(folder / year_file_name(year), error);
    if (!error) records += std::min<std::uintmax_t>(size / RoundRecord::kSize, kMaxRounds);
  }
  return static_cast<std::size_t>(records);
}

}  // namespace

std::vector<stats::RatedCourse> rated_courses(const CourseTable& table) {
  std::vector<stats::RatedCourse> courses;
  for (int number = 1; number <= table.course_count(); ++number) {
    const CourseDefinition definition = course_definition(table, number);
    stats::RatedCourse course;
    course.name = definition.name;
    course.par = definition.par;
    course.stroke_index = definition.stroke_index;
    course.rating = definition.rating;
    course.slope = definition.slope;
    for (const TeeDefinition& tee : definition.tees)
      course.tees.push_back({tee.name, tee.rating, tee.slope});
    courses.push_back(course);
  }
  return courses;
}

namespace {

// The tee a round's details record: the rating and slope stored with it, else its number.
void take_tee(stats::PlayedRound& round, const RoundDetails& details) {
  round.tee = static_cast<std::uint8_t>(details.tee.value_or(0));
  if (!details.played_tee) return;
  round.stored_rating_tenths =
      static_cast<std::int16_t>(details.played_tee->rating_tenths.value_or(0));
  round.stored_slope = static_cast<std::uint8_t>(details.played_tee->slope.value_or(0));
}

}  // namespace

std::vector<stats::PlayedRound> played_rounds(const std::filesystem::path& folder,
                                              const std::vector<std::string>& years,
                                              const CourseTable& table,
                                              const DetailsSink& details) {
  std::vector<stats::PlayedRound> rounds;
  rounds.reserve(record_count_of(folder, years));
  RoundCourses courses(table);
  YearFileScan scan;  // one for every year, so that its room is taken once
  for (const std::string& year : years) {
    scan_year_file(folder, year, scan);
    const int year_number = std::stoi(year);
    const auto take = [&](const RoundRecord& record, const std::optional<RoundDetails>& found) {
      if (!record.holds_round()) return;
      rounds.push_back(played_round(record, year_number, courses));
      if (!found) return;
      take_tee(rounds.back(), *found);
      if (details) details(rounds.back(), *found);
    };
    const DetailsReader reader(details_path_beside(folder / year_file_name(year)));
    if (reader.exists()) {
      reader.each_lookup(scan.records, [&](std::size_t at, const DetailsLookup& lookup) {
        take(scan.records[at], lookup.details);
      });
    } else {
      for (const RoundRecord& record : scan.records) take(record, std::nullopt);
    }
  }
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
