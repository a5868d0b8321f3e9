#include "keeper/menu/keeper.h"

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

void use_config(Keeper& keeper, Config config, bool from_file) {
  keeper.data.config = std::move(config);
  keeper.data.checks_entries = from_file;
}

void read_year_in_use(Keeper& keeper) {
  const std::string year =
      keeper.ui.recovery.attempt([&] { return read_year_text(keeper.data.year_config_path()); });
  if (is_four_digit_year(year)) {
    keeper.data.year_in_use = year;
    return;
  }
  // The calendar year is the year in use even when it cannot be stored. A damaged
  // YEAR.CFG is kept as YEAR.CFG.bad before it is overwritten.
  keeper.data.year_in_use = keeper.ui.clock.year_text();
  keeper.ui.recovery.attempt([&] {
    keep_copy_of_file(keeper.data.year_config_path(), bad_year_config_path(keeper.data.folder));
  });
  keeper.ui.recovery.attempt(
      [&] { write_year_text(keeper.data.year_config_path(), keeper.data.year_in_use); });
}

void write_year_in_use(Keeper& keeper, std::string_view text) {
  keeper.ui.recovery.attempt([&] { write_year_text(keeper.data.year_config_path(), text); });
}

void open_year_file(Keeper& keeper) {
  keeper.ui.recovery.attempt([&] {
    // No year in use (YEAR.CFG could not be read): there is no data file to open, and
    // none named ".GLF" is made.
    if (keeper.data.year_in_use.empty())
      throw Failure(FailureKind::FileNotFound, "no year in use to name the data file");
    keeper.data.year_file.close();  // a file that fails to open stays closed
    keeper.data.year_file = YearFile::open_to_write(keeper.data.year_file_path());
    keeper.data.year_file.resolve_tees_by(tee_resolver(keeper.data.courses()));
  });
}

void close_year_file(Keeper& keeper) {
  keeper.data.year_file.close();
}

void reopen_year_file(Keeper& keeper) {
  close_year_file(keeper);
  open_year_file(keeper);
}

long record_count(const Keeper& keeper) {
  return keeper.data.year_file.record_count();
}

RoundRecord read_record(Keeper& keeper, long n) {
  return keeper.ui.recovery.attempt([&] { return keeper.data.year_file.read(n); });
}

void write_record(Keeper& keeper, long n, const RoundRecord& record, ChangeKind kind) {
  // A folder without zelko.toml keeps its files exactly as they always were: no history.
  keeper.ui.recovery.attempt([&] {
    if (keeper.data.checks_entries)
      change_round(keeper.data.year_file, n, kind, record, SideChange{});
    else
      keeper.data.year_file.rewrite(n, record);
  });
}

long append_round(Keeper& keeper, RoundRecord& round) {
  return keeper.ui.recovery.attempt([&] { return keeper.data.year_file.append({&round, 1}); });
}

void change_stored_round(Keeper& keeper, long n, const RoundRecord& record,
                         const RoundDetails& details) {
  keeper.ui.recovery.attempt([&] {
    edit_round(keeper.data.year_file, n, record,
               records_anything(details) ? std::optional<RoundDetails>(details) : std::nullopt);
  });
}

std::optional<RoundDetails> round_details_of(const Keeper& keeper, long n,
                                             const RoundRecord& round) {
  return read_round_details(details_path_beside(keeper.data.year_file_path()), n, round).details;
}

bool append_round_with_details(Keeper& keeper, RoundRecord& round, const RoundDetails& details) {
  bool written = true;
  // The tee is saved as it stands in zelko.toml now, so that a later change there never
  // changes the round.
  RoundDetails saved = details;
  store_tee_played(saved, keeper.data.courses(), round);
  keeper.ui.recovery.attempt([&] {
    YearFile& file = keeper.data.year_file;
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
