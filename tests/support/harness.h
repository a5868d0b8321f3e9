#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/program.h"
#include "screen/clock.h"
#include "screen/scripted_console.h"
#include "tests/doubles/capture_printer.h"

namespace zelko::testing {

// A fresh folder under the system's temporary directory, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The score keeper without a terminal: scripted keys, a fixed clock, a captured printer
// and its own folder for YEAR.CFG and the year data files.
class Harness {
 public:
  explicit Harness(std::string date = "06-15-1991", std::string time = "10:30:00");

  TempFolder folder;
  ScriptedConsole console;
  TextScreen screen{console};
  CapturePrinter printer_sink;
  PrinterPort printer{printer_sink};
  FixedClock clock;
  Program program;

  // Queues keys: '\r' is Enter, '\b' Backspace, other bytes are code page 437 codes.
  void keys(std::string_view keys) { console.type(keys); }

  // Makes `year` the year in use: YEAR.CFG written, course table loaded, data file opened.
  void use_year(const std::string& year = "1991");

  // The screen text of `length` cells from (row, col), as UTF-8.
  std::string text(int row, int col, int length) const;
  std::string row(int row) const { return text(row, 1, 80); }
  // Whether every cell of the row from col_from to col_to has these colours.
  bool colours(int row, int col_from, int col_to, int fg, int bg, bool blink = false) const;

  std::filesystem::path year_file() const { return program.data.year_file_path(); }

  // Takes a zelko.toml text as the folder's configuration, before use_year.
  void use_config_text(std::string_view toml);
};

// A folder's zelko.toml with a golfer of 20 characters and three courses:
//   1 "Heron Lake"           par 36 36 72, yards 3360 3405 6765
//   2 "Ridgeback Country Cl" par 27 45 72 (3 a hole, then 5), yards 900 8991 9891
//                            (100 a hole, then 999)
//   3 "Étang Bleu"           par 45 45 90 (5 a hole), yards 45 126 171 (hole h is h yards)
extern const char* const kThreeCourseToml;

// A round at course 1 to 5 of the built-in table, with the given number and hole scores;
// the totals are the sums of the holes.
RoundRecord make_round(int course, int number, const std::vector<int>& holes,
                       std::string_view date = "06-14-1991");

// Writes the records straight to the file, replacing it; for fixtures.
void write_records(const std::filesystem::path& path, const std::vector<RoundRecord>& records);
std::vector<RoundRecord> read_records(const std::filesystem::path& path);
std::string file_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, std::string_view bytes);

// Whether any process runs the program file `program`.
bool some_process_runs(const std::filesystem::path& program);

}  // namespace zelko::testing
