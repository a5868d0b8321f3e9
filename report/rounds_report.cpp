#include "report/rounds_report.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/calendar.h"
#include "data/cp437.h"
#include "data/details_file.h"
#include "data/round_text.h"
#include "data/year_folder.h"

namespace zelko::report {
namespace {

// A year file's records with the hole details found for them in its side file.
struct YearRounds {
  YearFileScan scan;
  std::vector<DetailsLookup> details;  // one for each record
};

// A side file that cannot be used hides no round: its rounds come without details, and the
// report says which file it was and why.
YearRounds year_rounds(const std::filesystem::path& folder, const std::string& year,
                       RoundsReport& report) {
  YearRounds rounds{scan_year_file(folder, year), {}};
  const std::filesystem::path side_file = details_path_beside(folder / year_file_name(year));
  const DetailsReader reader(side_file);
  if (reader.file_problem())
    report.side_file_problems.push_back({side_file.filename().string(), *reader.file_problem()});
  rounds.details = reader.lookup_all(rounds.scan.records);
  return rounds;
}

// Whether the folder keeps tee and hole details: zelko.toml names details or tees, or a
// record of the years read (a deleted one or one at another course too) has details.
bool details_kept(const Config& config, const std::vector<YearRounds>& years) {
  if (!config.details.empty()) return true;
  for (int course = 1; course <= config.courses.course_count(); ++course)
    if (!config.courses.tee_definitions(course).empty()) return true;
  for (const YearRounds& year : years)
    for (const DetailsLookup& lookup : year.details)
      if (lookup.details) return true;
  return false;
}

// Whether the report holds the record: a round, or one that was deleted when those are
// chosen, at the chosen course if one is.
bool shown(const RoundRecord& record, const RoundsChoice& choice, const CourseTable& courses) {
  if (!record.holds_round() && !(choice.deleted && held_a_round(record))) return false;
  return !choice.course || course_of_round(courses, record.course_text()) == *choice.course;
}

}  // namespace

RoundsReport build_rounds_report(const std::filesystem::path& folder, const Config& config,
                                 const std::vector<std::string>& years,
                                 const RoundsChoice& choice) {
  RoundsReport report;
  report.golfer = cp437_to_utf8(config.golfer);
  report.years = years;
  report.course_number = choice.course;
  report.deleted_shown = choice.deleted;
  std::vector<YearRounds> read;
  for (const std::string& year : years) read.push_back(year_rounds(folder, year, report));
  report.details_shown = details_kept(config, read);
  std::size_t records = 0;
  for (const YearRounds& year : read) records += year.scan.records.size();
  report.rounds.reserve(records);  // at most one entry a record
  for (const YearRounds& year : read) {
    const YearFileScan& scan = year.scan;
    for (std::size_t i = 0; i < scan.records.size(); ++i) {
      const RoundRecord& record = scan.records[i];
      if (!shown(record, choice, config.courses)) continue;
      const bool deleted = !record.holds_round();
      // the record number, which a deleted round no longer carries
      const long round = deleted ? static_cast<long>(i) + 1 : record.round_number;
      RoundEntry entry = round_entry(scan.year, round, record,
                                     choice.deleted ? std::optional<bool>(deleted) : std::nullopt);
      if (report.details_shown)
        entry.details = entry_details(config.courses, record, year.details[i].details);
      report.rounds.push_back(std::move(entry));
    }
  }
  return report;
}

std::vector<std::size_t> newest_first(const RoundsReport& report) {
  const std::vector<RoundEntry>& rounds = report.rounds;
  std::vector<long> days(rounds.size());
  // As the season's trend places them: an undated round on the day of the round before it.
  long day_before = std::numeric_limits<long>::min();
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    days[i] = play_day(rounds[i].date).value_or(day_before);
    day_before = days[i];
  }
  std::vector<std::size_t> order(rounds.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return days[a] < days[b]; });
  std::reverse(order.begin(), order.end());
  return order;
}

void to_json(const RoundsReport& report, const JsonSink& sink) {
  sink("{\"golfer\": " + json_dump(report.golfer) + ", \"rounds\": [");
  std::string line;
  for (std::size_t i = 0; i < report.rounds.size(); ++i) {
    line = i ? ",\n  " : "\n  ";
    append_round_json(line, report.rounds[i], RoundForm::Full);
    sink(line);
  }
  sink("\n]}\n");
}

std::string to_json(const RoundsReport& report) {
  return json_text([&](const JsonSink& sink) { to_json(report, sink); });
}

}  // namespace zelko::report
