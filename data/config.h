#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/course_table.h"
#include "data/round_details.h"

namespace zelko {

// The configuration file of a data folder, beside YEAR.CFG.
constexpr std::string_view kConfigFileName = "zelko.toml";

enum class Paper { Letter, A4 };

constexpr std::string_view kDefaultBaseline = "tour";

// "letter" or "a4", as zelko.toml spells them.
const char* paper_name(Paper paper);

// What a `printer` setting names: "pdf" for a PDF file of each printout in printouts/ of
// the data folder; "command: <shell command>" for each printout's PDF piped to that command;
// anything else is the path of the line printer (a file, device or FIFO; relative to the
// data folder), as LPT1.PRN is by default.
enum class PrinterKind { LinePrinter, PdfFiles, Command };
struct PrinterChoice {
  PrinterKind kind = PrinterKind::LinePrinter;
  std::string where;  // the line printer's path or the command (blanks trimmed); "" for PDF files
};
PrinterChoice printer_choice(std::string_view printer);

// What a data folder's zelko.toml sets; every value defaults to the built-in one.
struct Config {
  std::string golfer = "Ann Putter";  // code page 437 text, 1 to 20 characters
  Paper paper = Paper::Letter;
  std::string printer = "LPT1.PRN";  // non-empty; a file name is relative to the data folder
  CourseTable courses = built_in_course_table();
  bool courses_configured = false;  // false: the five built-in courses
  std::vector<Detail> details;      // what the keeper asks after the strokes, in this order
  // The putting baseline strokes gained are measured against: "tour", "scratch", "ninety",
  // or the path of the golfer's own table (relative to the data folder).
  std::string baseline = std::string(kDefaultBaseline);

  bool operator==(const Config&) const = default;
};

// A zelko.toml that cannot be used: one formatted line per error, each
// "zelko.toml:LINE:COLUMN: what is wrong and what is allowed", in file order. what() holds
// the lines joined by line ends.
class ConfigError : public std::runtime_error {
 public:
  explicit ConfigError(std::vector<std::string> lines);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// The configuration of a data folder: <folder>/zelko.toml read and validated, or all
// defaults when there is no such file. Throws ConfigError for a bad or unreadable file.
Config load_config(const std::filesystem::path& folder);

// The configuration that zelko.toml text gives (the text is the file's UTF-8 bytes).
// Throws ConfigError listing every error found.
Config parse_config(std::string_view text);

// The configuration as a complete zelko.toml (UTF-8, with comments): every key written,
// the courses in full with their tee tables (the built-in ones when none is configured).
// parse_config of the text gives the same golfer, paper, printer, details and course
// definitions back.
std::string config_toml(const Config& config);

// One error line "zelko.toml:LINE:COLUMN: message".
std::string config_error_line(long line, long column, std::string_view message);

}  // namespace zelko
