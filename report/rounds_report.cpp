#include "report/rounds_report.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/calendar.h"
#include "data/cp437.h"
#include "data/round_text.h"
#include "report/round_json.h"

namespace zelko::report {
namespace {

// Whether the folder keeps tee and hole details: zelko.toml names details or tees, or a
// record of the years read (a deleted one or one at another course too) has details.
bool details_kept(const Config& config, const std::vector<const LoadedYear*>& years) {
  if (!config.details.empty()) return true;
  for (int course = 1; course <= config.courses.course_count(); ++course)
    if (!config.courses.tee_definitions(course).empty()) return true;
  return std::any_of(years.begin(), years.end(),
                     [](const LoadedYear* year) { return year->any_details(); });
}

// Whether the report holds the record: a round, or one that was deleted when those are
// chosen, at the chosen course if one is.
bool shown(const RoundRecord& record, const RoundsChoice& choice, const CourseTable& courses) {
  if (!record.holds_round() && !(choice.deleted && held_a_round(record))) return false;
  return !choice.course || course_of_round(courses, record.course_text()) == *choice.course;
}

void append_hole_values(std::string& text, const NetCells& net,
                        const std::array<std::int8_t, kHoles>& values) {
  text += '[';
  for (std::size_t h = 0; h < kHoles; ++h) {
    if (h > 0) text += ',';
    text += net.played.at(h) ? std::to_string(values.at(h)) : "null";
  }
  text += ']';
}

// The round's object written by append_round_json, closed again after the net members:
// "net" and "points" (null for a round without them), with each hole's when chosen.
void append_net_json(std::string& text, const NetCells* net, const RoundsReport& report) {
  if (text.empty() || text.back() != '}') return;
  text.pop_back();
  text += ",\"net\":" + (net ? std::to_string(net->net) : "null");
  text += ",\"points\":" + (net ? std::to_string(net->points) : "null");
  if (report.net_holes) {
    text += ",\"strokes_received\":";
    if (net)
      append_hole_values(text, *net, net->strokes_received);
    else
      text += "null";
    text += ",\"hole_points\":";
    if (net)
      append_hole_values(text, *net, net->hole_points);
    else
      text += "null";
  }
  text += '}';
}

}  // namespace

RoundsReport build_rounds_report(const LoadedFolder& folder, const std::vector<std::string>& years,
                                 const RoundsChoice& choice) {
  const Config& config = folder.config();
  RoundsReport report;
  report.golfer = cp437_to_utf8(config.golfer);
  report.years = years;
  report.course_number = choice.course;
  report.deleted_shown = choice.deleted;
  std::vector<const LoadedYear*> read;
  std::size_t records = 0;
  for (const std::string& year : years) {
    read.push_back(&folder.year(year));
    records += read.back()->records.size();
    // A side file that cannot be used hides no round: its rounds come without details, and
    // the report says which file it was and why.
    if (read.back()->side_file_problem)
      report.side_file_problems.push_back(
          {read.back()->side_file_name, *read.back()->side_file_problem});
  }
  report.details_shown = details_kept(config, read);
  if (choice.net) report.net = net_scores(folder);
  report.net_holes = choice.net_holes;
  report.rounds.reserve(records);  // at most one entry a record
  for (const LoadedYear* year : read) {
    for (std::size_t i = 0; i < year->records.size(); ++i) {
      const RoundRecord& record = year->records[i];
      if (!shown(record, choice, config.courses)) continue;
      const bool deleted = !record.holds_round();
      // the record number, which a deleted round no longer carries
      const long round = deleted ? static_cast<long>(i) + 1 : record.round_number;
      RoundEntry entry = round_entry(year->year, round, record,
                                     choice.deleted ? std::optional<bool>(deleted) : std::nullopt);
      if (report.details_shown) {
        const RoundDetails* details = year->details_of(i);
        entry.details = entry_details(
            config.courses, record, details ? std::optional<RoundDetails>(*details) : std::nullopt);
      }
      report.rounds.push_back(std::move(entry));
    }
  }
  return report;
}

const NetCells* net_of(const RoundsReport& report, const RoundEntry& entry) {
  if (report.net.empty() || entry.deleted.value_or(false)) return nullptr;
  const auto found = report.net.find({std::stoi(entry.year), static_cast<int>(entry.round)});
  return found == report.net.end() ? nullptr : &found->second;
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

// The golfer on the first line, then each round, one a line, written straight as text: a
// document of every round of many seasons.
void to_json(const RoundsReport& report, const JsonSink& sink) {
  JsonOut out(sink, JsonOut::Layout::Lines);
  out.begin({{"golfer", report.golfer}});
  out.text_array("rounds", report.rounds.size(), [&](std::size_t i, std::string& text) {
    append_round_json(text, report.rounds[i], RoundForm::Full);
    if (!report.net.empty()) append_net_json(text, net_of(report, report.rounds[i]), report);
  });
  out.end();
}

std::string to_json(const RoundsReport& report) {
  return json_text([&](const JsonSink& sink) { to_json(report, sink); });
}

}  // namespace zelko::report
