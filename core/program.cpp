#include "core/program.h"

#include <utility>

namespace zelko {

Program::Program(TextScreen& screen_in, PrinterPort& printer_in, const Clock& clock_in,
                 std::filesystem::path folder_in)
    : screen(screen_in),
      printer(printer_in),
      clock(clock_in),
      folder(std::move(folder_in)),
      recovery(screen_in) {
  printer.set_failure_handler(&recovery);
}

Program::~Program() {
  if (printer.failure_handler() == &recovery) printer.set_failure_handler(nullptr);
}

void use_config(Program& program, Config config) {
  program.config = std::move(config);
  program.owner_name = program.config.golfer;
}

void load_course_table(Program& program) {
  program.courses = program.config.courses;
}

void read_year_in_use(Program& program) {
  const std::string year =
      program.recovery.attempt([&] { return read_year_text(program.year_config_path()); });
  if (is_four_digit_year(year)) {
    program.year_in_use = year;
    return;
  }
  // The calendar year is the year in use even when it cannot be stored. A damaged
  // YEAR.CFG is kept as YEAR.CFG.bad before it is overwritten.
  program.year_in_use = program.clock.year_text();
  program.recovery.attempt(
      [&] { keep_copy_of_file(program.year_config_path(), program.folder / "YEAR.CFG.bad"); });
  program.recovery.attempt(
      [&] { write_year_text(program.year_config_path(), program.year_in_use); });
}

void write_year_in_use(Program& program, std::string_view text) {
  program.recovery.attempt([&] { write_year_text(program.year_config_path(), text); });
}

void open_year_file(Program& program) {
  program.recovery.attempt([&] {
    // No year in use (YEAR.CFG could not be read): there is no data file to open, and
    // none named ".GLF" is made.
    if (program.year_in_use.empty())
      throw Failure(FailureKind::FileNotFound, "no year in use to name the data file");
    program.year_file.close();  // a file that fails to open stays closed
    program.year_file = YearFile::open_to_write(program.year_file_path());
  });
}

void close_year_file(Program& program) {
  program.year_file.close();
}

void reopen_year_file(Program& program) {
  close_year_file(program);
  open_year_file(program);
}

long record_count(const Program& program) {
  return program.year_file.record_count();
}

void read_record(Program& program, long n) {
  program.current = read_record_copy(program, n);
}

RoundRecord read_record_copy(Program& program, long n) {
  return program.recovery.attempt([&] { return program.year_file.read(n); });
}

void write_record(Program& program, long n) {
  program.recovery.attempt([&] { program.year_file.rewrite(n, program.current); });
}

long append_current_round(Program& program) {
  return program.recovery.attempt([&] { return program.year_file.append({&program.current, 1}); });
}

}  // namespace zelko
