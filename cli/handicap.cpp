// zelko handicap: an estimated World Handicap System index from every year file of the
// folder, with the differentials behind it and the arithmetic to check it by hand.
#include "stats/handicap.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/output.h"
#include "cli/stats_support.h"
#include "cli/year_options.h"
#include "data/calendar.h"
#include "data/config.h"
#include "report/handicap_report.h"
#include "stats/rounding.h"

namespace zelko::cli {
namespace {

using report::cap_name;
using report::hole_cap_name;
using report::kEstimateNote;
using report::kKeysNeeded;
using report::record_size;
using report::record_start;
using report::reduced_by_exceptional;
using stats::course_handicap_text;
using stats::index_text;

struct HandicapOptions {
  bool history = false;
  bool json = false;
  std::string nine_hole = "expected";
};

constexpr std::string_view kExpectedRule = "expected";
constexpr std::string_view kCombineRule = "combine";

const char* const kConditionsNote =
    "The playing conditions calculation is taken as 0 for every round.";
const char* const kSomeConditionsNote =
    "The playing conditions calculation is taken as 0 for the rounds that do not record it.";
const char* const kRecordLegend =
    "Gross and adjusted score, the course handicap used (- before there is an index), "
    "the score differential, and what it counts as after exceptional-score reductions.";
const char* const kHistoryLegend =
    "Gross and adjusted score, the course handicap used (- before there is an index), "
    "the score differential, and the index after the round; soft or hard: held down by "
    "that cap against the low index.";

// Rounds a text listing names for each reason that keeps rounds out; the rest it counts.
constexpr std::size_t kExcludedNamed = 10;
// The widest scale label of the index chart ("+10.5"), so that its columns are known first.
constexpr std::size_t kIndexLabelWidth = 5;
constexpr std::size_t kNoteIndent = 4;

std::string tenths_text(int tenths) {
  return stats::scaled_text(tenths, 1);
}

// "10-19-2023 at Hillside".
std::string played_text(const stats::PlayedRound& round) {
  return utf8(round.date.view()) + " at " + utf8(round.course.view());
}

std::string index_line(const stats::HandicapEstimate& estimate) {
  if (estimate.index_tenths)
    return "Estimated Handicap Index: " + index_text(*estimate.index_tenths) + "\n";
  if (estimate.scored.empty()) return "No estimated Handicap Index.\n";
  return "No estimated Handicap Index yet: " +
         count_text(static_cast<long long>(estimate.scored.size()), "score differential") + ", " +
         std::to_string(stats::kMinDifferentials) + " are needed.\n";
}

// The lowest differentials used and the adjustment: the index before any cap.
std::string average_text(const stats::HandicapEstimate& estimate) {
  const std::size_t in_record = record_size(estimate);
  const stats::CountRule rule = *stats::count_rule(static_cast<int>(in_record));
  std::string text =
      rule.used == 1
          ? "The lowest of the " + std::to_string(in_record) + " most recent differentials"
          : "The average of the lowest " + std::to_string(rule.used) + " of the " +
                std::to_string(in_record) + " most recent differentials";
  if (rule.adjustment_tenths != 0)
    text += ", " + tenths_text(*estimate.calculated_tenths - rule.adjustment_tenths) + ", less " +
            tenths_text(-rule.adjustment_tenths);
  text += ": " + tenths_text(*estimate.calculated_tenths);
  // An average below 0 is a plus index, which golfers write with a plus.
  if (*estimate.calculated_tenths < 0)
    text += ", an index of " + index_text(*estimate.calculated_tenths);
  return wrapped(text + ".");
}

std::string low_index_text(const report::HandicapReport& report) {
  const stats::LowIndex& low = *report.estimate.low_index;
  return wrapped("Low index " + index_text(low.index_tenths) + ", calculated after the round of " +
                 played_text(*report.low_index_round) +
                 ": the lowest of the indexes calculated from " + date_text(low.first_day) +
                 " to " + date_text(low.last_day) + ", the day of the most recent previous round.");
}

// The caps against the low index, with the arithmetic in signed tenths.
std::string cap_text(const stats::HandicapEstimate& estimate) {
  const int calculated = *estimate.calculated_tenths;
  const int low = estimate.low_index->index_tenths;
  const stats::CappedIndex& capped = estimate.capped;
  const int rise = calculated - low;
  const std::string above = tenths_text(calculated) + " is " + tenths_text(rise) +
                            " above the low index " + index_text(low);
  std::string text;
  if (rise <= 0) {
    text = "No cap: " + tenths_text(calculated) + " is not above the low index " + index_text(low) +
           ".";
  } else if (rise <= stats::kSoftCapTenths) {
    text = "No cap: " + above + ", not more than 3.0.";
  } else {
    const std::string soft = tenths_text(low) + " + 3.0 + " +
                             tenths_text(capped.soft_tenths - low - stats::kSoftCapTenths) + " = " +
                             tenths_text(capped.soft_tenths);
    const std::string halved =
        "half of the " + tenths_text(rise - stats::kSoftCapTenths) + " beyond 3.0 counts: " + soft;
    if (capped.cap == stats::Cap::Hard)
      text = "Hard cap: " + above + "; the soft cap, where " + halved +
             ", would leave it more than 5.0 above, so it is " + tenths_text(low) +
             " + 5.0 = " + tenths_text(low + stats::kHardCapTenths) + ".";
    else if (capped.cap == stats::Cap::Soft)
      text = "Soft cap: " + above + ", more than 3.0, so only " + halved + ".";
    else
      text = "No cap: " + above + "; " + halved + ", which changes nothing.";
    if (low < 0 || calculated < 0) text += " (A plus index counts below 0 in the sums.)";
  }
  return wrapped(text);
}

// How the index comes from the record: the average, the low index, the caps, the limit.
std::string derivation_text(const report::HandicapReport& report) {
  const stats::HandicapEstimate& estimate = report.estimate;
  if (!estimate.index_tenths || !estimate.calculated_tenths) return "";
  std::string text = average_text(estimate);
  if (estimate.low_index) text += low_index_text(report) + cap_text(estimate);
  if (estimate.capped.limited)
    text += "At most 54.0: the index is held at " + index_text(stats::kIndexLimitTenths) + ".\n";
  return text;
}

std::string next_round_text(const stats::HandicapEstimate& estimate) {
  const std::size_t in_record = record_size(estimate);
  if (in_record < static_cast<std::size_t>(stats::kRecordSize))
    return wrapped("The record holds " +
                   count_text(static_cast<long long>(in_record), "differential") +
                   ": the next round adds one, and none drops out before there are 20.");
  const stats::ScoredRound& oldest = estimate.scored[record_start(estimate)];
  std::string what = tenths_text(oldest.differential_tenths);
  if (oldest.reduction_tenths != 0) what += ", counting " + tenths_text(oldest.counting_tenths());
  what += oldest.counted ? ", counted" : ", not counted";
  return wrapped(
      "The next round drops the oldest of the 20 out of the record: the differential of " +
      played_text(*oldest.round) + " (" + what + ").");
}

std::string scored_heading(const char* last_columns) {
  std::string line = left_in("Date", 11) + left_in("Course", 21) +
                     "Gross Adjusted Handicap Differential" + last_columns + "\n";
  return line;
}

// The columns the record and the history share: 80 columns with the last ones. Built in
// place: --history writes one for every round of the folder.
void append_scored_columns(std::string& line, const stats::ScoredRound& scored) {
  append_cp437_left_in(line, scored.round->date.view(), 11);
  append_cp437_left_in(line, scored.round->course.view(), 21);
  append_right_in(line, std::to_string(scored.gross), 5);
  append_right_in(line, std::to_string(scored.adjusted_gross), 9);
  append_right_in(line,
                  scored.course_handicap ? course_handicap_text(*scored.course_handicap) : "-", 9);
  append_right_in(line, tenths_text(scored.differential_tenths), 13);
}

// A note under a round, indented, broken at blanks into lines of at most 80 columns.
// Notes are ASCII, a byte a column; --history writes one under most rounds of the folder,
// so this works in place.
void append_note(std::string& text, std::string_view note) {
  const std::size_t room = kLineWidth - kNoteIndent;
  while (true) {
    text.append(kNoteIndent, ' ');
    if (note.size() <= room) break;
    std::size_t cut = note.rfind(' ', room);
    if (cut == std::string_view::npos || cut == 0) cut = note.find(' ');
    if (cut == std::string_view::npos) break;
    text.append(note.substr(0, cut)).append(1, '\n');
    note.remove_prefix(cut + 1);
  }
  text.append(note).append(1, '\n');
}

void append_number(std::string& text, int value) {
  std::array<char, 12> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  text.append(digits.data(), result.ptr);
}

// "cut by net double bogey: hole 5 from 6 to 5, hole 14 from 7 to 6; by par + 5: ...",
// written straight after the text and broken into lines only when too long.
void append_cut_holes_note(std::string& text, const stats::ScoredRound& scored) {
  const stats::CutHoles cut = stats::cut_holes(scored);
  if (cut.empty()) return;
  const std::size_t start = text.size();
  text.append(kNoteIndent, ' ').append("cut");
  bool first_rule = true;
  for (const stats::HoleCap rule : {stats::HoleCap::NetDoubleBogey, stats::HoleCap::ParPlusFive}) {
    bool first = true;
    for (const stats::CutHole& hole : cut) {
      if (hole.maximum.rule != rule) continue;
      if (first)
        text.append(first_rule ? " by " : "; by ").append(hole_cap_name(rule)).append(": ");
      else
        text.append(", ");
      first = false;
      first_rule = false;
      text.append("hole ");
      append_number(text, hole.hole);
      text.append(" from ");
      append_number(text, hole.strokes);
      text.append(" to ");
      append_number(text, hole.maximum.strokes);
    }
  }
  if (text.size() - start <= kLineWidth) {
    text += '\n';
    return;
  }
  const std::string note = text.substr(start + kNoteIndent);
  text.resize(start);
  append_note(text, note);
}

void append_exceptional_note(std::string& text, const stats::ScoredRound& scored,
                             std::size_t position) {
  if (scored.exceptional_tenths == 0) return;
  append_note(text, "exceptional score: " + stats::scaled_text(*scored.hundredths_below, 2) +
                        " below the index " + index_text(*scored.index_before_tenths) +
                        " in force, so " + tenths_text(scored.exceptional_tenths) +
                        " off each of the " +
                        count_text(static_cast<long long>(reduced_by_exceptional(position)),
                                   "most recent differential") +
                        " then");
}

// How a nine-hole score was made an 18-hole one.
void append_nine_hole_note(std::string& text, const stats::ScoredRound& scored) {
  if (scored.kind == stats::DifferentialKind::NineAndExpected)
    append_note(text, "nine holes, + " +
                          tenths_text(stats::expected_nine_tenths(*scored.index_before_tenths)) +
                          " expected for the other nine, an estimate");
  else if (scored.kind == stats::DifferentialKind::TwoNines)
    append_note(text, "two nines: " + utf8(scored.first_nine->date.view()) + " at " +
                          utf8(scored.first_nine->course.view()) + " and this one");
}

// The notes under a round: how nines made it, the holes cut, an exceptional score.
void append_notes(std::string& text, const stats::ScoredRound& scored, std::size_t position) {
  append_nine_hole_note(text, scored);
  append_cut_holes_note(text, scored);
  append_exceptional_note(text, scored, position);
}

std::string record_heading(const stats::HandicapEstimate& estimate) {
  const std::size_t in_record = record_size(estimate);
  if (in_record == 1) return "\nThe most recent score differential:\n";
  std::string text = "\nThe " + std::to_string(in_record) + " most recent score differentials";
  if (estimate.index_tenths) {
    const int used = stats::count_rule(static_cast<int>(in_record))->used;
    text += used == 1 ? ", * the one counted" : ", * the " + std::to_string(used) + " counted";
  }
  return text + ":\n";
}

std::string record_text(const stats::HandicapEstimate& estimate) {
  if (estimate.scored.empty()) return "";
  std::string text =
      record_heading(estimate) + wrapped(kRecordLegend) + "  " + scored_heading(" Counts");
  for (std::size_t i = record_start(estimate); i < estimate.scored.size(); ++i) {
    const stats::ScoredRound& scored = estimate.scored[i];
    std::string line = scored.counted ? "* " : "  ";
    append_scored_columns(line, scored);
    append_right_in(line, tenths_text(scored.counting_tenths()), 7);
    line += '\n';
    append_notes(line, scored, estimate.scored_before + i);
    text += line;
  }
  return text;
}

std::string course_handicaps_text(const report::HandicapReport& report) {
  if (!report.estimate.index_tenths) return "";
  std::string text = "\nCourse handicaps at " + index_text(*report.estimate.index_tenths) + ":\n";
  const std::vector<stats::TeeHandicap>& handicaps = report.tee_handicaps;
  // The tees' names in a column of their own, once there are courses with tee tables.
  const bool named_tees =
      std::any_of(handicaps.begin(), handicaps.end(),
                  [](const stats::TeeHandicap& entry) { return !entry.tee_name.empty(); });
  for (const stats::TeeHandicap& entry : handicaps)
    text += "  " + left_in(utf8(entry.course->name), 21) +
            (named_tees ? left_in(utf8(entry.tee_name), 21) : "") + "rating " +
            tenths_text(entry.rating_tenths) + ", slope " + std::to_string(entry.slope) + ":" +
            right_in(course_handicap_text(entry.course_handicap), 5) + "\n";
  if (handicaps.empty()) text += "  none: no course has a rating and slope\n";
  return text;
}

std::string excluded_text(const stats::HandicapEstimate& estimate) {
  if (estimate.excluded.empty()) return "";
  std::map<stats::Exclusion, std::vector<const stats::PlayedRound*>> by_reason;
  for (const stats::ExcludedRound& excluded : estimate.excluded)
    by_reason[excluded.reason].push_back(excluded.round);
  std::string text = "\nRounds that cannot count:\n";
  for (const auto& [reason, rounds] : by_reason) {
    text += "  " + stats::exclusion_text(reason) + ": " +
            count_text(static_cast<long long>(rounds.size()), "round") + "\n";
    for (std::size_t i = 0; i < rounds.size() && i < kExcludedNamed; ++i)
      text += "    " + round_text(*rounds[i]) + "\n";
    if (rounds.size() > kExcludedNamed)
      text += "    and " + std::to_string(rounds.size() - kExcludedNamed) + " more\n";
  }
  return text;
}

// The axis of the index chart with ticks at the first, middle and last column, and under
// it their dates: the first index, the start of the middle column's days, the last round.
std::string date_axis(const stats::Chart& chart, const stats::IndexTimeline& timeline) {
  const std::size_t offset = stats::display_width(chart.axis) - chart.shown;  // labels and └
  const std::size_t shown = chart.shown;
  const std::size_t middle = shown / 2;
  const std::string first = date_text(timeline.first_day);
  const std::string last = date_text(timeline.last_day);
  const std::size_t date_width = first.size();
  const bool with_last = shown >= 2 * date_width + 1;
  const bool with_middle = shown >= 3 * date_width + 4;
  std::string axis = chart.axis.substr(0, chart.axis.size() - 3 * shown);  // up to └
  for (std::size_t column = 0; column < shown; ++column) {
    const bool tick =
        column == 0 || (with_last && column == shown - 1) || (with_middle && column == middle);
    axis += tick ? "┬" : "─";
  }
  std::string dates(offset, ' ');
  dates += first;
  if (with_middle) {
    const long middle_day = timeline.first_day + static_cast<long>(chart.first_shown + middle) *
                                                     timeline.days_per_column;
    dates.append(offset + middle - date_width / 2 - dates.size(), ' ');
    dates += date_text(middle_day);
  }
  if (with_last) {
    dates.append(offset + shown - date_width - dates.size(), ' ');
    dates += last;
  } else {
    dates += " to " + last;
  }
  return axis + "\n" + dates + "\n";
}

std::string history_chart(const CommandContext& context,
                          const std::vector<stats::IndexAfter>& scored) {
  const stats::IndexTimeline timeline =
      stats::index_timeline(scored, kChartWidth - 1 - kIndexLabelWidth);
  std::vector<stats::ChartColumn> columns;
  for (const stats::TimelineColumn& entry : timeline.columns) {
    stats::ChartColumn column;
    if (entry.index_tenths) (entry.played ? column.bar : column.line) = *entry.index_tenths / 10.0;
    columns.push_back(column);
  }
  const stats::Chart chart =
      stats::bar_chart(columns, {kChartWidth, 10, 1, stats::ScaleLabels::Handicap});
  if (chart.rows.empty()) return "";
  const std::string period =
      timeline.days_per_column == 1
          ? "a column for each day"
          : "a column for each " + std::to_string(timeline.days_per_column) + " days";
  std::string text =
      "\n" + wrapped("The index over time, " + period +
                     ": a bar where rounds were played, the index after the last of them; " +
                     stats::kLineMark +
                     " the index in force where none was. A plus index stands below 0.0.");
  stats::Chart drawn = chart;
  const std::string axis = date_axis(chart, timeline);
  drawn.axis.clear();
  std::string rows = chart_text(context, drawn);
  rows.erase(rows.size() - 1);  // the empty axis line's newline
  return text + rows + axis;
}

// The index after each round, a line for each as the replay scores it, then the chart.
class HistoryWriter {
 public:
  HistoryWriter(OutputWriter& out, const CommandContext& context) : out_(out), context_(context) {}

  void add(const stats::ScoredRound& scored, std::size_t position) {
    if (points_.empty())
      out_ << "Index after each round, in date order:\n"
           << wrapped(kHistoryLegend) << scored_heading(" Index");
    // The chart needs the index after the last round of each day only.
    if (points_.empty() || points_.back().day != scored.day) points_.push_back({scored.day, {}});
    points_.back().index_after_tenths = scored.index_after_tenths;
    line_.clear();
    append_scored_columns(line_, scored);
    append_right_in(line_, scored.index_after_tenths ? index_text(*scored.index_after_tenths) : "-",
                    6);
    if (scored.cap != stats::Cap::None) line_.append(" ").append(cap_name(scored.cap));
    line_ += '\n';
    append_notes(line_, scored, position);
    out_ << line_;
  }

  void finish() {
    if (!points_.empty()) out_ << history_chart(context_, points_) << "\n";
  }

 private:
  OutputWriter& out_;
  const CommandContext& context_;
  std::vector<stats::IndexAfter> points_;  // the last scored round of each day
  std::string line_;
};

std::string report_text(const report::HandicapReport& report) {
  const stats::HandicapEstimate& estimate = report.estimate;
  std::string text = index_line(estimate);
  text += std::string(kEstimateNote) + "\n";
  if (report.round_count == 0)
    text += "No rounds in the year files of this folder.\n";
  else if (report.needs_keys())
    text += std::string(kKeysNeeded) + "\n";
  else
    text += std::string(report.conditions_recorded ? kSomeConditionsNote : kConditionsNote) + "\n";
  text += derivation_text(report);
  if (!estimate.scored.empty()) text += next_round_text(estimate);
  text += record_text(estimate);
  text += course_handicaps_text(report);
  text += excluded_text(estimate);
  return text;
}

Outcome run_handicap(const HandicapOptions& options, const CommandContext& context) {
  const report::LoadedFolder folder = report::load_folder(context.folder, report::YearsKept::None);
  const stats::NineHoleRule rule = options.nine_hole == kCombineRule
                                       ? stats::NineHoleRule::Combine
                                       : stats::NineHoleRule::Expected;
  // Every round is held compactly and replayed; the history is written as the replay goes.
  const report::HeldFolder held = report::HeldFolder::read(folder);
  OutputWriter out(context, {});
  if (options.json) {
    const report::HandicapReport report = report::replay_handicap(held, rule);
    report::to_json(held, report, rule, options.history,
                    [&out](std::string_view piece) { out << piece; });
  } else {
    HistoryWriter history(out, context);
    report::ReplayWatch watch;
    if (options.history)
      watch.scored = [&](const stats::ScoredRound& scored, std::size_t position, std::size_t) {
        history.add(scored, position);
      };
    const report::HandicapReport report = report::replay_handicap(held, rule, watch);
    history.finish();
    out << report_text(report);
  }
  out.finish();
  return Outcome::Done;
}

void add_handicap_options(CLI::App& command, HandicapOptions& options) {
  command.add_flag("--history", options.history,
                   "the index after every round, as a table and a chart over time");
  command.add_flag("--json", options.json, "the figures as one JSON object");
  command
      .add_option("--nine-hole", options.nine_hole,
                  "how nine-hole scores count: expected (the rules since 2024: the nine and an "
                  "expected other nine, the default) or combine (two nines in date order make "
                  "one 18-hole score)")
      ->check(CLI::IsMember({std::string(kExpectedRule), std::string(kCombineRule)}))
      ->type_name("expected|combine");
  refuse_year_options(command, "the handicap always uses every year file of the folder");
  add_examples(command, {{"zelko handicap", "the estimated index and how it was found"},
                         {"zelko handicap --history", "the index after every round, and its chart"},
                         {"zelko handicap --nine-hole combine",
                          "nine-hole scores by the older rule: two nines make one 18-hole score"}});
}

}  // namespace

CommandEntry handicap_command() {
  return command_with_options(
      "handicap",
      "an estimated World Handicap System index from every year file (not an official one)",
      add_handicap_options, run_handicap);
}

}  // namespace zelko::cli
