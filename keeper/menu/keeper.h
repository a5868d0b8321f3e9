#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/clock.h"
#include "data/config.h"
#include "data/course_table.h"
#include "data/data_files.h"
#include "data/data_paths.h"
#include "data/history_file.h"
#include "data/round_details.h"
#include "data/round_record.h"
#include "data/year_file.h"
#include "keeper/menu/error_recovery.h"
#include "printer/printer_port.h"
#include "terminal/text_screen.h"

namespace zelko {

// The keeper's user interface: the screen and keyboard, the printer, the clock, and the
// error recovery that shows a failure's box and decides whether the operation is tried again.
struct KeeperUi {
  KeeperUi(TextScreen& screen, PrinterPort& printer, const Clock& clock);
  // Takes its error recovery out of the printer again, so no printer that outlives the
  // keeper is left with a handler that is gone.
  ~KeeperUi();
  KeeperUi(const KeeperUi&) = delete;
  KeeperUi& operator=(const KeeperUi&) = delete;

  TextScreen& screen;
  PrinterPort& printer;
  const Clock& clock;
  ErrorRecovery recovery;
};

// The keeper's data: the data folder's configuration (the built-in golfer and courses
// unless zelko.toml sets others) and the year in use with its open data file.
struct KeeperData {
  explicit KeeperData(std::filesystem::path data_folder) : folder(std::move(data_folder)) {}

  std::filesystem::path folder;  // where YEAR.CFG and the year data files live
  Config config;
  // Whether the folder has a zelko.toml: only then are entries checked and the golfer asked
  // more; without it every screen and file stays as the keeper always had it.
  bool checks_entries = false;
  std::string year_in_use;  // 4 characters
  YearFile year_file;

  const CourseTable& courses() const { return config.courses; }
  const std::string& owner_name() const { return config.golfer; }

  std::filesystem::path year_config_path() const { return zelko::year_config_path(folder); }
  std::filesystem::path year_file_path() const {
    return zelko::year_file_path(folder, year_in_use);
  }
};

// The score keeper: its user interface and its data. The round being entered or shown is
// not part of it; each action holds its own and hands it on.
struct Keeper {
  Keeper(TextScreen& screen, PrinterPort& printer, const Clock& clock, std::filesystem::path folder)
      : ui(screen, printer, clock), data(std::move(folder)) {}

  KeeperUi ui;
  KeeperData data;
};

// Takes the data folder's configuration; `from_file` tells that the folder has a zelko.toml.
void use_config(Keeper& keeper, Config config, bool from_file);

// The data operations. Each goes through the error recovery: a failure shows its box and
// the operation is carried out again or the action is abandoned.
// Reads the year in use. A missing, empty or not four-digit YEAR.CFG (a first start) is
// taken as the calendar year of the system date, which is then written to YEAR.CFG.
void read_year_in_use(Keeper& keeper);
void write_year_in_use(Keeper& keeper, std::string_view text);
void open_year_file(Keeper& keeper);
void close_year_file(Keeper& keeper);
// Closes and opens the year data file, so that its present content is seen.
void reopen_year_file(Keeper& keeper);
long record_count(const Keeper& keeper);
// Record n as the file holds it, read through the error recovery.
RoundRecord read_record(Keeper& keeper, long n);
// The record loops of the lists and reports: visits records 1 to the record count in order;
// `visit` returns false to end the scan there.
template <class Visit>
void scan_records(Keeper& keeper, Visit&& visit) {
  const long count = record_count(keeper);
  for (long n = 1; n <= count; ++n) {
    if (!visit(read_record(keeper, n))) return;
  }
}
// Writes the record in place as record n (1 to the record count), a change of that `kind`:
// where zelko.toml exists, the round as it was goes to the year's history file first.
void write_record(Keeper& keeper, long n, const RoundRecord& record, ChangeKind kind);
// Changes round n (1 to the record count) in place to `record` with `details`, whole or not
// at all, under the year file's lock, after its state before the change was appended to the
// year's history file.
void change_stored_round(Keeper& keeper, long n, const RoundRecord& record,
                         const RoundDetails& details);
// Writes the round as a new record at the end of the file, numbering it from the file as it
// is at that moment (the number is stored into `round`); returns the round number.
long append_round(Keeper& keeper, RoundRecord& round);
// The details of round n (`round` being record n as read) when the year's side file holds
// details that belong to it; nothing for a missing, damaged or foreign record, which is
// never a failure.
std::optional<RoundDetails> round_details_of(const Keeper& keeper, long n,
                                             const RoundRecord& round);
// Writes the round as append_round does, then its details into the year's side file under
// the same hold of the year file's lock. The round is saved whatever becomes of its
// details: false when they could not be written (a damaged or unwritable side file), which
// leaves a round without details and shows no failure.
bool append_round_with_details(Keeper& keeper, RoundRecord& round, const RoundDetails& details);

}  // namespace zelko
