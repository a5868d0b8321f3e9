/*
 * Turns comma-separated text into rows and gathers what is wrong with it, so that one pass can
 * report several bad lines instead of stopping at the first. TableReader::rows checks the layout,
 * the number readers then check single fields, and both add to one error list through error(). Bad
 * content throws nothing until throw_if_failed, so that call belongs after the last check and
 * before the values are relied on. The rows hold views into the text, which must outlive them.
 */
#include "stats/table_text.h"

#include <algorithm>
#include <charconv>

namespace zelko::stats {
namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

// Carriage return counts as a blank here, so lines ending in CR LF read the same as lines ending
// in LF.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string_view> fields_of(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t comma = line.find(',', start);
    // At the last field comma is npos, and substr cuts the oversized length at the end of the
    // line. Empty fields are kept: "a,,b" gives three, "a," gives two.
    fields.push_back(trimmed(line.substr(start, comma - start)));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

std::string range_text(double value) {
  std::string text = std::to_string(value);
  // to_string writes six decimals, so 0.500000 becomes 0.5; 10.000000 becomes "10." and then 10,
  // the point shielding the zeros before it.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

// The base class is built before lines_, so joined reads the list before it is moved from.
TableError::TableError(std::vector<std::string> lines)
    : std::runtime_error(joined(lines)), lines_(std::move(lines)) {}

std::vector<TableRow> TableReader::rows(std::string_view text, std::string_view header) {
  std::vector<TableRow> rows;
  const std::size_t columns = fields_of(header).size();
  bool header_seen = false;
  long line_number = 0;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = trimmed(text.substr(start, end - start));
    start = end + 1;
    ++line_number;
    if (line.empty() || line.front() == '#') continue;
    if (!header_seen) {
      // Set even when the header is wrong: that gives one error, and the lines after it are still
      // checked as rows.
      header_seen = true;
      if (line != header)
        error(line_number, "the first line must be the header " + std::string(header));
      continue;
    }
    TableRow row{line_number, fields_of(line)};
    if (row.fields.size() != columns) {
      error(line_number, "a row has " + std::to_string(columns) + " fields, " +
                             std::string(header) + "; this one has " +
                             std::to_string(row.fields.size()));
      continue;
    }
    rows.push_back(std::move(row));
  }
  // An empty table is reported only when nothing else was, since rows left out as faulty have
  // their own errors.
  if (!header_seen)
    error(1, "no header line " + std::string(header));
  else if (rows.empty() && errors_.empty())
    error(line_number, "no rows after the header");
  return rows;
}

std::optional<double> TableReader::number(const TableRow& row, std::size_t field,
                                          std::string_view what, double low, double high) {
  const std::string_view text = row.fields.at(field);
  double value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (fault != std::errc() || end != text.data() + text.size() || text.empty() || value < low ||
      value > high) {
    error(row.line, std::string(what) + " must be a number from " + range_text(low) + " to " +
                        range_text(high) + ", not \"" + std::string(text) + "\"");
    return std::nullopt;
  }
  return value;
}

std::optional<int> TableReader::whole_number(const TableRow& row, std::size_t field,
                                             std::string_view what, int low, int high) {
  const std::string_view text = row.fields.at(field);
  int value = 0;
  // from_chars stops at the first character it cannot use, so "3.5" ends at the point and is
  // refused by the end check; a number too large for int sets fault.
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (fault != std::errc() || end != text.data() + text.size() || text.empty() || value < low ||
      value > high) {
    error(row.line, std::string(what) + " must be a whole number from " + std::to_string(low) +
                        " to " + std::to_string(high) + ", not \"" + std::string(text) + "\"");
    return std::nullopt;
  }
  return value;
}

void TableReader::error(long line, std::string_view message) {
  errors_.emplace_back(line, file_ + ":" + std::to_string(line) + ": " + std::string(message));
}

void TableReader::throw_if_failed() const {
  if (errors_.empty()) return;
  // The row checks come after the reading of every line: put the errors in file order.
  std::vector<std::pair<long, std::string>> ordered = errors_;
  // A stable sort keeps errors of the same line in the order they were found.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> lines;
  for (auto& [line, message] : ordered) lines.push_back(std::move(message));
  throw TableError(std::move(lines));
}

}  // namespace zelko::stats
