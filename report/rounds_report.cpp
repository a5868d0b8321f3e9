#include "report/rounds_report.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/calendar.h"
#include "data/cp437.h"
#include "data/year_folder.h"

namespace zelko::report {
namespace {

// The order of the rounds by the day played, file order among equal days.
std::vector<std::size_t> newest_first_of(const std::vector<RoundEntry>& rounds) {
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

}  // namespace

RoundsReport build_rounds_report(const std::filesystem::path& folder, const Config& config,
                                 const std::vector<std::string>& years, std::optional<int> course) {
  RoundsReport report;
  report.golfer = cp437_to_utf8(config.golfer);
  report.years = years;
  report.course_number = course;
  for (const std::string& year : years) {
    const YearFileScan scan = scan_year_file(folder, year);
    for (const RoundRecord& record : scan.records) {
      if (!record.holds_round()) continue;
      if (course && course_of_round(config.courses, record.course_text()) != *course) continue;
      report.rounds.push_back(round_entry(scan.year, record.round_number, record));
    }
  }
  report.newest_first = newest_first_of(report.rounds);
  return report;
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
