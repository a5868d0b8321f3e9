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

  // Makes `year` the year in use: YEAR.CFG written, course table loaded, data file opened.
  void use_year(const std::string& year = "1991");

  // The screen text of `length` cells from (row, col), as UTF-8.
  std::string text(int row, int col, int length) const;
  std::string row(int row) const { return text(row, 1, 80); }
  // Whether every cell of the row from col_from to col_to has these colours.
  bool colours(int row, int col_from, int col_to, int fg, int bg, bool blink = false) const;

  std::filesystem::path year_file() const { return keeper.data.year_file_path(); }

  // Takes a zelko.toml text as the folder's configuration, before use_year.
  void use_config_text(std::string_view toml);
  // Writes the zelko.toml text into the folder and takes it as the keeper does at its start,
  // before use_year: its entries are then checked.
  void use_config_file(std::string_view toml);
};

}  // namespace zelko::testing
