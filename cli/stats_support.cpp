#include "cli/stats_support.h"

#include "cli/output.h"
#include "data/cp437.h"
#include "data/details_file.h"
#include "data/year_folder.h"

namespace zelko::cli {
namespace {

stats::PlayedRound played_round(const RoundRecord& record, int year, const CourseTable& table) {
  stats::PlayedRound round;
  round.year = static_cast<std::int16_t>(year);
  round.round_number = record.round_number;
  const std::string date = record.date_text();
  round.date = without_trailing_blanks(date);
  const std::string course = record.course_text();
  // The one course rule decides the course here, once; the statistics go by the name.
  const int number = course_of_round(table, course);
  round.course =
      number > 0 ? without_trailing_blanks(table.name(number)) : without_trailing_blanks(course);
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

bool is_bar_cell(std::string_view cell) {
  static const std::string_view kBars[] = {"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
  for (std::string_view bar : kBars)
    if (cell == bar) return true;
  return false;
}

// A chart row in colour: the scale as it is, bars in cyan, the line in bright yellow.
std::string coloured_row(const std::string& row) {
  std::string text;
  std::string_view colour;
  auto switch_to = [&](std::string_view wanted) {
    if (wanted == colour) return;
    text += wanted.empty() ? "\x1b[0m" : "\x1b[" + std::string(wanted) + "m";
    colour = wanted;
  };
  const std::size_t axis = row.find('\xe2');  // the scale ends at its box character
  text += row.substr(0, axis + 3);
  for (std::size_t i = axis + 3; i < row.size();) {
    std::size_t length = 1;
    while (i + length < row.size() && (static_cast<unsigned char>(row[i + length]) & 0xC0) == 0x80)
      ++length;
    const std::string_view cell(row.data() + i, length);
    if (cell == stats::kLineMark)
      switch_to("1;33");
    else if (is_bar_cell(cell))
      switch_to("36");
    else
      switch_to("");
    text += cell;
    i += length;
  }
  switch_to("");
  return text;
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

std::vector<stats::PlayedRound> played_rounds(const std::filesystem::path& folder,
                                              const std::vector<std::string>& years,
                                              const CourseTable& table,
                                              const DetailsSink& details) {
  std::vector<stats::PlayedRound> rounds;
  rounds.reserve(record_count_of(folder, years));
  for (const std::string& year : years) {
    const YearFileScan scan = scan_year_file(folder, year);
    const int year_number = std::stoi(year);
    const DetailsReader reader(details_path_beside(folder / year_file_name(year)));
    std::vector<DetailsLookup> lookups;
    if (reader.exists()) lookups = reader.lookup_all(scan.records);
    for (std::size_t at = 0; at < scan.records.size(); ++at) {
      const RoundRecord& record = scan.records[at];
      if (!record.holds_round()) continue;
      rounds.push_back(played_round(record, year_number, table));
      if (at >= lookups.size() || !lookups[at].details) continue;
      const RoundDetails& found = *lookups[at].details;
      rounds.back().tee = static_cast<std::uint8_t>(found.tee.value_or(0));
      if (details) details(rounds.back(), found);
    }
  }
  return rounds;
}

std::string utf8(std::string_view cp437) {
  return cp437_to_utf8(cp437);
}

void append_left_in(std::string& line, std::string_view text, std::size_t width) {
  const std::size_t length = stats::display_width(text);
  line += text;
  if (length < width) line.append(width - length, ' ');
}

void append_right_in(std::string& line, std::string_view text, std::size_t width) {
  const std::size_t length = stats::display_width(text);
  if (length < width) line.append(width - length, ' ');
  line += text;
}

std::string wrapped(std::string_view text, std::size_t indent) {
  std::string result;
  std::string line(indent, ' ');
  std::size_t line_width = indent;
  bool line_empty = true;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    const std::size_t width = stats::display_width(word);
    if (!line_empty && line_width + 1 + width > kLineWidth) {
      result += line + "\n";
      line.assign(indent, ' ');
      line_width = indent;
      line_empty = true;
    }
    if (!line_empty) {
      line += ' ';
      ++line_width;
    }
    line += word;
    line_width += width;
    line_empty = false;
  }
  return result + line + "\n";
}

std::string left_in(std::string_view text, std::size_t width) {
  const std::size_t length = stats::display_width(text);
  return std::string(text) + std::string(length < width ? width - length : 0, ' ');
}

std::string right_in(std::string_view text, std::size_t width) {
  const std::size_t length = stats::display_width(text);
  return std::string(length < width ? width - length : 0, ' ') + std::string(text);
}

std::string chart_text(const CommandContext& context, const stats::Chart& chart) {
  std::string text;
  for (const std::string& row : chart.rows)
    text += (context.colour ? coloured_row(row) : row) + "\n";
  text += chart.axis + "\n";
  return text;
}

ChunkedOutput& ChunkedOutput::operator<<(std::string_view text) {
  buffer_ += text;
  if (buffer_.size() >= kChunk) flush();
  return *this;
}

void ChunkedOutput::flush() {
  write_output(context_, {}, buffer_);
  buffer_.clear();
}

void begin_json(ChunkedOutput& out, const nlohmann::ordered_json& members) {
  std::string text = members.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  text.erase(text.rfind('}'));  // the object stays open for its arrays
  while (!text.empty() && text.back() == '\n') text.pop_back();
  out << text;
}

void json_array(ChunkedOutput& out, std::string_view key, std::size_t count,
                const std::function<nlohmann::ordered_json(std::size_t)>& element) {
  out << ",\n  " << nlohmann::json(std::string(key)).dump() << ": [";
  for (std::size_t i = 0; i < count; ++i)
    out << (i ? ",\n    " : "\n    ")
        << element(i).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  out << (count ? "\n  ]" : "]");
}

void end_json(ChunkedOutput& out) {
  out << "\n}\n";
}

RoundEntry round_entry(const stats::PlayedRound& round) {
  RoundEntry entry;
  entry.year = std::to_string(round.year);
  entry.round = round.round_number;
  entry.date = utf8(round.date.view());
  entry.course = utf8(round.course.view());
  entry.holes = round.holes;
  entry.front = round.front;
  entry.back = round.back;
  entry.total = round.total;
  return entry;
}

nlohmann::ordered_json round_summary_json(const stats::PlayedRound& round) {
  return round_json(round_entry(round), RoundForm::Summary);
}

std::string round_text(const stats::PlayedRound& round) {
  return round.label() + " (" + utf8(round.date.view()) + ", " + utf8(round.course.view()) + ")";
}

}  // namespace zelko::cli
