#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "keeper/menu/keeper.h"
#include "terminal/scripted_console.h"
#include "tests/doubles/capture_printer.h"
#include "tests/support/files.h"

namespace zelko::testing {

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
  Keeper keeper;

  // Queues keys: '\r' is Enter, '\b' Backspace, other bytes are code page 437 codes.
  void keys(std::string_view keys) { console.type(keys); }
  // Types `keys` at the main menu once its marquee has taken a step, and Q at the next step.
  void keys_at_menu_then_quit(std::string keys);

  // Makes `year` the year in use: YEAR.CFG written, course table loaded, data file opened.
  void use_year(const std::string& year = "1991");

  // The screen text of `length` cells from (row, col), as UTF-8.
  std::string text(int row, int col, int length) const;
  std::string row(int row) const { return text(row, 1, 80); }
  // Whether every cell of the row from col_from to col_to has these colours.
  bool colours(int row, int col_from, int col_to, int fg, int bg, bool blink = false) const;

  // Whether the error box shows, and the line of the box that names the failure.
  bool shows_error_box() const { return text(12, 25, 31) == "       *** E R R O R ***       "; }
  std::string error_box_message() const { return text(13, 25, 31); }

  std::filesystem::path year_file() const { return keeper.data.year_file_path(); }

  // Takes a zelko.toml text as the folder's configuration, before use_year.
  void use_config_text(std::string_view toml);
  // Writes the zelko.toml text into the folder and takes it as the keeper does at its start,
  // before use_year: its entries are then checked.
  void use_config_file(std::string_view toml);
};

// A harness whose year in use, 1991, holds exactly these records.
void use_records(Harness& h, const std::vector<RoundRecord>& records);

// A number as put_number writes it: its sign position (a blank or a minus), the digits and
// a blank.
std::string number_field(long value);

}  // namespace zelko::testing
