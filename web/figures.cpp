#include "web/figures.h"

#include <algorithm>
#include <cmath>

#include "data/round_text.h"
#include "data/year_folder.h"
#include "stats/rounding.h"
#include "web/http_error.h"

namespace zelko::web {
namespace {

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
    courses.push_back(course);
  }
  return courses;
}

// The table's number of each course name met, so that a year of rounds at a few courses
// compares each name with the table once.
class CourseNumbers {
 public:
  explicit CourseNumbers(const CourseTable& table) : table_(table) {}
  int of(const std::string& name) {
    for (const auto& [known, number] : known_)
      if (known == name) return number;
    const int number = course_of_round(table_, name);
    known_.emplace_back(name, number);
    return number;
  }

 private:
  const CourseTable& table_;
  std::vector<std::pair<std::string, int>> known_;
};

// A round at a course of the table carries the table's name for it.
stats::PlayedRound played_round(const RoundRecord& record, int year, const CourseTable& table,
                                CourseNumbers& numbers) {
  stats::PlayedRound round;
  round.year = static_cast<std::int16_t>(year);
  round.round_number = record.round_number;
  round.date = without_trailing_blanks(record.date_text());
  const std::string course = record.course_text();
  const int number = numbers.of(course);
  round.course =
      number > 0 ? without_trailing_blanks(table.name(number)) : without_trailing_blanks(course);
  round.holes = record.holes;
  round.front = record.front_total;
  round.back = record.back_total;
  round.total = record.total;
  return round;
}

int whole(float value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

std::vector<stats::PlayedRound> year_rounds(const std::filesystem::path& folder,
                                            const Config& config, const std::string& year) {
  const YearFileScan scan = scan_year_file(folder, year);
  const int year_number = std::stoi(year);
  CourseNumbers numbers(config.courses);
  std::vector<stats::PlayedRound> rounds;
  rounds.reserve(scan.records.size());
  for (const RoundRecord& record : scan.records)
    if (record.holds_round())
      rounds.push_back(played_round(record, year_number, config.courses, numbers));
  return rounds;
}

SeasonFigures season_figures(const Config& config, const std::vector<std::string>& years,
                             std::vector<stats::PlayedRound> rounds, int course) {
  SeasonFigures figures;
  figures.years = years;
  figures.courses = rated_courses(config.courses);
  figures.rounds = std::move(rounds);
  if (course != 0) {
    figures.course = course;
    const stats::RatedCourse& chosen = figures.courses[static_cast<std::size_t>(course - 1)];
    figures.rounds = stats::rounds_at(figures.rounds, chosen);
    figures.holes = stats::course_holes(figures.rounds, chosen);
  }
  figures.season = stats::season_stats(figures.rounds, figures.courses);
  figures.trend = stats::season_trend(figures.rounds);
  return figures;
}

SeasonFigures season_figures(const std::filesystem::path& folder, const Config& config,
                             const std::vector<std::string>& years, int course) {
  std::vector<stats::PlayedRound> rounds;
  for (const std::string& year : years) {
    const std::vector<stats::PlayedRound> of_year = year_rounds(folder, config, year);
    rounds.insert(rounds.end(), of_year.begin(), of_year.end());
  }
  return season_figures(config, years, std::move(rounds), course);
}

HandicapFigures handicap_figures(const Config& config, std::vector<stats::PlayedRound> rounds) {
  HandicapFigures figures;
  figures.courses = rated_courses(config.courses);
  figures.rounds = std::move(rounds);
  figures.estimate = stats::estimate_handicap(figures.rounds, figures.courses);
  if (!figures.estimate.index_tenths) return figures;
  for (const stats::RatedCourse& course : figures.courses) {
    if (!course.has_rating_and_slope()) continue;
    const int rating = stats::rating_tenths(*course.rating);
    figures.course_handicaps.push_back(
        {course.name, rating, *course.slope,
         stats::course_handicap(*figures.estimate.index_tenths, *course.slope, rating,
                                course.par_total())});
  }
  return figures;
}

HandicapFigures handicap_figures(const std::filesystem::path& folder, const Config& config) {
  std::vector<stats::PlayedRound> rounds;
  for (const std::string& year : years_in_folder(folder)) {
    const std::vector<stats::PlayedRound> of_year = year_rounds(folder, config, year);
    rounds.insert(rounds.end(), of_year.begin(), of_year.end());
  }
  return handicap_figures(config, std::move(rounds));
}

SeasonWithIndex season_with_index(const std::filesystem::path& folder, const Config& config,
                                  const std::vector<std::string>& years, int course) {
  std::vector<std::vector<stats::PlayedRound>> chosen;
  std::vector<stats::PlayedRound> season_rounds;
  for (const std::string& year : years) {
    chosen.push_back(year_rounds(folder, config, year));
    season_rounds.insert(season_rounds.end(), chosen.back().begin(), chosen.back().end());
  }
  SeasonWithIndex figures;
  std::vector<stats::PlayedRound> every_round;
  try {
    for (const std::string& year : years_in_folder(folder)) {
      const auto found = std::find(years.begin(), years.end(), year);
      const std::vector<stats::PlayedRound> of_year =
          found != years.end() ? chosen[static_cast<std::size_t>(found - years.begin())]
                               : year_rounds(folder, config, year);
      every_round.insert(every_round.end(), of_year.begin(), of_year.end());
    }
    figures.index_tenths = handicap_figures(config, std::move(every_round)).estimate.index_tenths;
  } catch (const DataFileError& error) {
    // The season is still shown; the card says why it has no index.
    figures.index_problem = error.what();
  }
  figures.season = season_figures(config, years, std::move(season_rounds), course);
  return figures;
}

ScorecardFigures scorecard_figures(const std::filesystem::path& folder, const Config& config,
                                   const std::string& year, long n) {
  const YearFileScan scan = scan_year_file(folder, year);
  const std::string name = year_file_name(year);
  const long count = static_cast<long>(scan.records.size());
  if (n < 1 || n > count)
    throw HttpError(404, name + " has no record " + std::to_string(n) + " (it has " +
                             std::to_string(count) + ")");
  ScorecardFigures card;
  card.year = year;
  card.record = n;
  card.round = scan.records[static_cast<std::size_t>(n - 1)];
  card.deleted = !card.round.holds_round();
  if (card.deleted && !held_a_round(card.round))
    throw HttpError(404, "record " + std::to_string(n) + " of " + name + " never held a round");
  const CourseTable& table = config.courses;
  card.course_number = course_of_round(table, card.round.course_text());
  if (card.course_number == 0) return card;
  card.course = course_definition(table, card.course_number);
  card.front_par = whole(table.par_sum(card.course_number, 1));
  card.back_par = whole(table.par_sum(card.course_number, 2));
  card.total_par = whole(table.par_sum(card.course_number, 3));
  card.front_yards = whole(table.yard_sum(card.course_number, 1));
  card.back_yards = whole(table.yard_sum(card.course_number, 2));
  card.total_yards = whole(table.yard_sum(card.course_number, 3));
  return card;
}

}  // namespace zelko::web
