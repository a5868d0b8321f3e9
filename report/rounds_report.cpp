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

// Whether zelko.toml keeps tee and hole details: it names details or tees. A folder keeps
// them too where a record of the years read (a deleted one or one at another course too)
// has details.
bool details_configured(const Config& config) {
  if (!config.details.empty()) return true;
  for (int course = 1; course <= config.courses.course_count(); ++course)
    if (!config.courses.tee_definitions(course).empty()) return true;
  return false;
}

// Whether the frame holds the record: a round, or one that was deleted when those are
// shown, at the frame's course if it has one.
bool shown(const RoundRecord& record, const RoundsFrame& frame, const CourseTable& courses) {
  if (!record.holds_round() && !(frame.deleted_shown && held_a_round(record))) return false;
  return !frame.course_number ||
         course_of_round(courses, record.course_text()) == *frame.course_number;
}

// Each record the frame holds, with its year and its index there. Each year is asked of the
// folder as it comes, so that no year is held longer than the folder holds it.
void for_each_shown(const LoadedFolder& folder, const RoundsFrame& frame,
                    const std::function<void(const LoadedYear&, std::size_t)>& each) {
  const CourseTable& courses = folder.config().courses;
  for (const std::string& name : frame.years) {
    const LoadedYear& year = folder.year(name);
    for (std::size_t i = 0; i < year.records.size(); ++i)
      if (shown(year.records[i], frame, courses)) each(year, i);
  }
}

void append_hole_values(std::string& text, const NetCells& net,
                        const std::array<std::int8_t, kHoles>& values) {
  text += '[';
  for (std::size_t h = 0; h < kHoles; ++h) {
    if (h > 0) text += ',';
    text += net.played(h) ? std::to_string(values.at(h)) : "null";
  }
  text += ']';
}

// The round's object written by append_round_json, closed again after the net members:
// "net" and "points" (null for a round without them), with each hole's when chosen.
void append_net_json(std::string& text, const NetCells* net, const RoundsFrame& frame) {
  if (text.empty() || text.back() != '}') return;
  text.pop_back();
  text += ",\"net\":" + (net ? std::to_string(net->net) : "null");
  text += ",\"points\":" + (net ? std::to_string(net->points) : "null");
  if (frame.net_holes) {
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

RoundsFrame build_rounds_frame(const LoadedFolder& folder, const std::vector<std::string>& years,
                               const RoundsChoice& choice) {
  const Config& config = folder.config();
  RoundsFrame frame;
  frame.golfer = cp437_to_utf8(config.golfer);
  frame.years = years;
  frame.course_number = choice.course;
  frame.deleted_shown = choice.deleted;
  frame.details_shown = details_configured(config);
  for (const std::string& name : years) {
    const LoadedYear& year = folder.year(name);
    frame.details_shown = frame.details_shown || year.any_details();
    // A side file that cannot be used hides no round: its rounds come without details, and
    // the report says which file it was and why.
    if (year.side_file_problem)
      frame.side_file_problems.push_back({year.side_file_name, *year.side_file_problem});
  }
  if (choice.net) frame.net = net_scores(folder);
  frame.net_holes = choice.net_holes;
  return frame;
}

void for_each_round(const LoadedFolder& folder, const RoundsFrame& frame,
                    const std::function<void(RoundEntry&&)>& each) {
  const CourseTable& courses = folder.config().courses;
  for_each_shown(folder, frame, [&](const LoadedYear& year, std::size_t i) {
    const RoundRecord& record = year.records[i];
    const bool deleted = !record.holds_round();
    // the record number, which a deleted round no longer carries
    const long round = deleted ? static_cast<long>(i) + 1 : record.round_number;
    RoundEntry entry =
        round_entry(year.year, round, record,
                    frame.deleted_shown ? std::optional<bool>(deleted) : std::nullopt);
    if (frame.details_shown) {
      const RoundDetails* details = year.details_of(i);
      entry.details = entry_details(courses, record,
                                    details ? std::optional<RoundDetails>(*details) : std::nullopt);
    }
    each(std::move(entry));
  });
}

bool some_round_records(const LoadedFolder& folder, const RoundsFrame& frame, RoundFieldId id) {
  // A round without details records nothing; without the details shown, no round has them.
  if (!frame.details_shown) return false;
  bool found = false;
  for_each_shown(folder, frame, [&](const LoadedYear& year, std::size_t i) {
    if (found) return;
    const RoundDetails* details = year.details_of(i);
    found = details && records_field(*details, id);
  });
  return found;
}

RoundsReport build_rounds_report(const LoadedFolder& folder, const std::vector<std::string>& years,
                                 const RoundsChoice& choice) {
  RoundsReport report;
  static_cast<RoundsFrame&>(report) = build_rounds_frame(folder, years, choice);
  std::size_t records = 0;
  for (const std::string& year : years) records += folder.year(year).records.size();
  report.rounds.reserve(records);  // at most one entry a record
  for_each_round(folder, report,
                 [&](RoundEntry&& entry) { report.rounds.push_back(std::move(entry)); });
  return report;
}

const NetCells* net_of(const RoundsFrame& frame, const RoundEntry& entry) {
  if (frame.net.empty() || entry.deleted.value_or(false)) return nullptr;
  return frame.net.find(std::stoi(entry.year), static_cast<int>(entry.round));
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
RoundsJson::RoundsJson(const RoundsFrame& frame, const JsonSink& sink)
    : frame_(frame), out_(sink, JsonOut::Layout::Lines) {
  out_.begin({{"golfer", frame.golfer}});
  out_.open_array("rounds");
}

void RoundsJson::add(const RoundEntry& entry) {
  out_.text_element([&](std::string& text) {
    append_round_json(text, entry, RoundForm::Full);
    if (!frame_.net.empty()) append_net_json(text, net_of(frame_, entry), frame_);
  });
}

void RoundsJson::end() {
  out_.close_array();
  out_.end();
}

void to_json(const RoundsReport& report, const JsonSink& sink) {
  RoundsJson json(report, sink);
  for (const RoundEntry& entry : report.rounds) json.add(entry);
  json.end();
}

std::string to_json(const RoundsReport& report) {
  return json_text([&](const JsonSink& sink) { to_json(report, sink); });
}

}  // namespace zelko::report
