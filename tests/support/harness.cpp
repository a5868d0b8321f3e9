#include "tests/support/harness.h"

#include <utility>

#include "data/cp437.h"

namespace zelko::testing {

Harness::Harness(std::string date, std::string time)
    : clock(std::move(date), std::move(time)), keeper(screen, printer, clock, folder.path()) {}

void Harness::use_year(const std::string& year) {
  write_bytes(folder.path() / "YEAR.CFG", year);
  read_year_in_use(keeper);
  open_year_file(keeper);
}

void Harness::keys_at_menu_then_quit(std::string keys) {
  console.on_pause = [this, keys = std::move(keys)](int pause) {
    if (pause == 1) console.type(keys);
    if (pause == 2) console.type("q");
  };
}

void Harness::use_config_text(std::string_view toml) {
  use_config(keeper, parse_config(toml), false);
}

void Harness::use_config_file(std::string_view toml) {
  write_bytes(folder.path() / std::string(kConfigFileName), toml);
  use_config(keeper, load_config(folder.path()), true);
}

std::string Harness::text(int row, int col, int length) const {
  return cp437_to_utf8(screen.text_at(row, col, length));
}

bool Harness::colours(int row, int col_from, int col_to, int fg, int bg, bool blink) const {
  for (int col = col_from; col <= col_to; ++col) {
    const Cell& cell = screen.cell(row, col);
    if (cell.fg != fg || cell.bg != bg || cell.blink != blink) return false;
  }
  return true;
}

void use_records(Harness& h, const std::vector<RoundRecord>& records) {
  write_records(h.folder.path() / "1991.GLF", records);
  h.use_year("1991");
}

std::string number_field(long value) {
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " ";
}

}  // namespace zelko::testing
