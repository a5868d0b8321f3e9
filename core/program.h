#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/error_recovery.h"
#include "data/config.h"
#include "data/course_table.h"
#include "data/data_files.h"
#include "data/round_record.h"
#include "data/year_file.h"
#include "screen/clock.h"
#include "screen/printer.h"
#include "screen/text_screen.h"

namespace zelko {

// The score keeper's program-wide state: what the screens draw on, the data folder's
// configuration (the built-in golfer and courses unless zelko.toml sets others), the year
// in use with its open data file, and the one current record through which every read and
// write of that file goes.
struct Program {
  Program(TextScreen& screen, PrinterPort& printer, const Clock& clock,
          std::filesystem::path folder);
  // Takes its error recovery out of the printer again, so no printer that outlives the
  // program is left with a handler that is gone.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  TextScreen& screen;
  PrinterPort& printer;
  const Clock& clock;
  std::filesystem::path folder;  // where YEAR.CFG and the year data files live
  ErrorRecovery recovery;

  Config config;
  CourseTable courses;
  std::string owner_name = Config{}.golfer;
  std::string year_in_use;  // 4 characters
  YearFile year_file;
  RoundRecord current;
  int selected_course = 0;  // 1 to the course count, 0 for none

  std::filesystem::path year_config_path() const { return folder / "YEAR.CFG"; }
  std::filesystem::path year_file_path() const { return folder / (year_in_use + ".GLF"); }
};

// Takes the data folder's configuration: the owner name now, the courses at
// load_course_table.
void use_config(Program& program, Config config);

// The data operations. Each goes through the error recovery: a failure shows its box and
// the operation is carried out again or the action is abandoned.
// Loads the configured courses (the built-in table unless zelko.toml names courses).
void load_course_table(Program& program);
// Reads the year in use. A missing, empty or not four-digit YEAR.CFG (a first start) is
// taken as the calendar year of the system date, which is then written to YEAR.CFG.
void read_year_in_use(Program& program);
void write_year_in_use(Program& program, std::string_view text);
void open_year_file(Program& program);
void close_year_file(Program& program);
// Closes and opens the year data file, so that its present content is seen.
void reopen_year_file(Program& program);
long record_count(const Program& program);
// Reads record n into the current record.
void read_record(Program& program, long n);
// Record n as the file holds it, read through the error recovery; the current record is
// left as it was.
RoundRecord read_record_copy(Program& program, long n);
// The record loops of the lists and reports: visits records 1 to the record count in order,
// each a record of the scan's own (the current record is not touched); `visit` returns false
// to end the scan there.
template <class Visit>
void scan_records(Program& program, Visit&& visit) {
  const long count = record_count(program);
  for (long n = 1; n <= count; ++n) {
    if (!visit(read_record_copy(program, n))) return;
  }
}
// Writes the current record in place as record n (1 to the record count).
void write_record(Program& program, long n);
// Writes the current record as a new round at the end of the file, numbering it from the
// file as it is at that moment; returns the round number.
long append_current_round(Program& program);

}  // namespace zelko
