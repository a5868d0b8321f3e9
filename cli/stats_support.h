#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "data/course_table.h"
#include "data/round_details.h"
#include "data/round_fields.h"
#include "stats/chart.h"
#include "stats/inputs.h"

// What zelko stats and zelko handicap share: the folder's courses and rounds in the plain
// form of the statistics library, and the text around its figures.
namespace zelko::cli {

// The courses of the folder's table, names without padding blanks (code page 437).
std::vector<stats::RatedCourse> rated_courses(const CourseTable& table);

// Given each round whose side file holds its details, as played_rounds gives the round.
using DetailsSink = std::function<void(const stats::PlayedRound&, const RoundDetails&)>;

// The undeleted rounds of the years' files, in year and file order. A round at a course of
// the table (by the data layer's course_of_round) carries the table's name for it, which is
// how the statistics find its course, and the tee its details record. Each year's side file
// is read once, in one pass; the details of a round (those whose fingerprint is the round's)
// go to `details`, in the same order, and are not kept.
std::vector<stats::PlayedRound> played_rounds(const std::filesystem::path& folder,
                                              const std::vector<std::string>& years,
                                              const CourseTable& table,
                                              const DetailsSink& details = {});

// Code page 437 as UTF-8 for output.
std::string utf8(std::string_view cp437);

// A text padded with blanks to a width (in characters, UTF-8) on the right or the left.
std::string left_in(std::string_view text, std::size_t width);
std::string right_in(std::string_view text, std::size_t width);
// The same, added to a line.
void append_left_in(std::string& line, std::string_view text, std::size_t width);
void append_right_in(std::string& line, std::string_view text, std::size_t width);

// The width of the charts and of the text: the terminal's 80 columns.
constexpr int kChartWidth = 80;
constexpr std::size_t kLineWidth = 80;

// A paragraph as lines of at most 80 columns, broken at blanks (a word longer than a line
// stays whole), each beginning with `indent` blanks and ending with a newline.
std::string wrapped(std::string_view text, std::size_t indent = 0);

// The chart's rows and axis as lines, its bars and line coloured when colour is on.
std::string chart_text(const CommandContext& context, const stats::Chart& chart);

// Standard output written in pieces, so that a table of every round of many seasons never
// stands whole in memory. What is left is written by flush().
class ChunkedOutput {
 public:
  explicit ChunkedOutput(const CommandContext& context) : context_(context) {}
  ChunkedOutput& operator<<(std::string_view text);
  void flush();

 private:
  static constexpr std::size_t kChunk = 1 << 16;
  const CommandContext& context_;
  std::string buffer_;
};

// One JSON object: its members as given (indented), then arrays written one element a line,
// then its end. The members must not be empty.
void begin_json(ChunkedOutput& out, const nlohmann::ordered_json& members);
void json_array(ChunkedOutput& out, std::string_view key, std::size_t count,
                const std::function<nlohmann::ordered_json(std::size_t)>& element);
void end_json(ChunkedOutput& out);

// A round in the form of the round's fields, and its short JSON form, which the reports
// give every round they name.
RoundEntry round_entry(const stats::PlayedRound& round);
nlohmann::ordered_json round_summary_json(const stats::PlayedRound& round);

// "1990 round 7 (04-01-1990, Maple Hollow)".
std::string round_text(const stats::PlayedRound& round);

}  // namespace zelko::cli
