#include "keeper/menu/program.h"

#include <utility>

#include "data/data_file_error.h"
#include "data/details_file.h"
#include "data/played_tee.h"
#include "data/round_edit.h"

namespace zelko {

KeeperUi::KeeperUi(TextScreen& screen_in, PrinterPort& printer_in, const Clock& clock_in)
    : screen(screen_in), printer(printer_in), clock(clock_in), recovery(screen_in) {
  printer.set_failure_handler(&recovery);
}

KeeperUi::~KeeperUi() {
  if (printer.failure_handler() == &recovery) printer.set_failure_handler(nullptr);
}

void use_config(Program& program, Config config) {
  program.data.config = std::move(config);
  program.data.owner_name = program.data.config.golfer;
}

void load_course_table(Program& program) {
  program.data.courses = program.data.config.courses;
}

void read_year_in_use(Program& program) {
  const std::string year =
      program.ui.recovery.attempt([&] { return read_year_text(program.data.year_config_path()); });
  if (is_four_digit_year(year)) {
    program.data.year_in_use = year;
    return;
  }
  // The calendar year is the year in use even when it cannot be stored. A damaged
  // YEAR.CFG is kept as YEAR.CFG.bad before it is overwritten.
  program.data.year_in_use = program.ui.clock.year_text();
  program.ui.recovery.attempt([&] {
    keep_copy_of_file(program.data.year_config_path(), program.data.folder / "YEAR.CFG.bad");
  });
  program.ui.recovery.attempt(
      [&] { write_year_text(program.data.year_config_path(), program.data.year_in_use); });
}

void write_year_in_use(Program& program, std::string_view text) {
  program.ui.recovery.attempt([&] { write_year_text(program.data.year_config_path(), text); });
}

void open_year_file(Program& program) {
  program.ui.recovery.attempt([&] {
    // No year in use (YEAR.CFG could not be read): there is no data file to open, and
    // none named ".GLF" is made.
    if (program.data.year_in_use.empty())
      throw Failure(FailureKind::FileNotFound, "no year in use to name the data file");
    program.data.year_file.close();  // a file that fails to open stays closed
    program.data.year_file = YearFile::open_to_write(program.data.year_file_path());
    program.data.year_file.resolve_tees_by(tee_resolver(program.data.courses));
  });
}

void close_year_file(Program& program) {
  program.data.year_file.close();
}

void reopen_year_file(Program& program) {
  close_year_file(program);
  open_year_file(program);
}

long record_count(const Program& program) {
  return program.data.year_file.record_count();
}

RoundRecord read_record(Program& program, long n) {
  return program.ui.recovery.attempt([&] { return program.data.year_file.read(n); });
}

void write_record(Program& program, long n, const RoundRecord& record, ChangeKind kind) {
  // A folder without zelko.toml keeps its files exactly as they always were: no history.
  const bool with_history = std::filesystem::exists(program.data.folder / kConfigFileName);
  program.ui.recovery.attempt([&] {
    if (with_history)
      change_round(program.data.year_file, n, kind, record, SideChange{});
    else
      program.data.year_file.rewrite(n, record);
  });
}

long append_round(Program& program, RoundRecord& round) {
  return program.ui.recovery.attempt([&] { return program.data.year_file.append({&round, 1}); });
}

std::optional<RoundDetails> round_details_of(const Program& program, long n,
                                             const RoundRecord& round) {
  return read_round_details(details_path_beside(program.data.year_file_path()), n, round).details;
}

bool append_round_with_details(Program& program, RoundRecord& round, const RoundDetails& details) {
  bool written = true;
  // The tee is saved as it stands in zelko.toml now, so that a later change there never
  // changes the round.
  RoundDetails saved = details;
  store_tee_played(saved, program.data.courses, round);
  program.ui.recovery.attempt([&] {
    YearFile& file = program.data.year_file;
    try {
      return file.append({&round, 1}, {saved});
    } catch (const DataFileError& error) {
      // A side file that cannot take the details (damaged, or not writable) never keeps the
      // round from being saved: the append was taken back whole, so it is made again alone.
      if (error.path() != details_path_beside(file.path())) throw;
      written = false;
      return file.append({&round, 1});
    }
  });
  return written;
}

}  // namespace zelko
