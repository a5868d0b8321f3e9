#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelko::stats {

// The CSV tables the figures are measured against (the built-in ones and a golfer's own):
// lines of comma-separated fields, a header line naming the columns first, and comment lines
// starting with '#' (the source of the numbers) or blank lines anywhere.

// A table that cannot be used: one line per error, "FILE:LINE: what is wrong", in file
// order. what() holds the lines joined by line ends.
class TableError : public std::runtime_error {
 public:
  explicit TableError(std::vector<std::string> lines);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

struct TableRow {
  long line = 0;  // from 1
  std::vector<std::string_view> fields;
};

// Reads a table's text into the errors it gathers, file and line in every message.
class TableReader {
 public:
  explicit TableReader(std::string file_name) : file_(std::move(file_name)) {}

  // The data rows after the header, which must be exactly `header`; each row has as many
  // fields as the header (a row that has not is an error and left out). The fields point
  // into `text`.
  std::vector<TableRow> rows(std::string_view text, std::string_view header);

  // A field as a number from `low` to `high`; an error naming `what` when it is not.
  std::optional<double> number(const TableRow& row, std::size_t field, std::string_view what,
                               double low, double high);
  std::optional<int> whole_number(const TableRow& row, std::size_t field, std::string_view what,
                                  int low, int high);

  void error(long line, std::string_view message);
  // Throws TableError when any error was found.
  void throw_if_failed() const;

 private:
  std::string file_;
  std::vector<std::pair<long, std::string>> errors_;  // line and message
};

}  // namespace zelko::stats
