/*
 * Makes round records with chosen totals and runs the report menu on scripted keys, turning an
 * exhausted key script into a false result.
 */
#include "tests/keeper/ytd/report_fixtures.h"

#include <cstdio>

#include "keeper/ytd/report_menu.h"

namespace zelko::testing {

RoundRecord round_of(int course, int number, int front, int back, std::string_view date) {
  // No strokes are given for the holes and the totals are set directly, so these records suit
  // reports that read stored totals.
  RoundRecord round = make_round(course, number, {}, date);
  round.front_total = static_cast<std::int16_t>(front);
  round.back_total = static_cast<std::int16_t>(back);
  round.total = static_cast<std::int16_t>(front + back);
  return round;
}

RoundRecord deleted(RoundRecord round) {
  // Totals and date stay, so a report that fails to skip the record shows wrong figures.
  round.round_number = 0;
  return round;
}

std::vector<RoundRecord> varied_rounds(int count) {
  std::vector<RoundRecord> rounds;
  for (int i = 1; i <= count; ++i) {
    char date[16];
    // Days stay within 1 to 28, valid in each month used. Round 1 gets 05-02-1991 and 39 + 41 =
    // 80.
    std::snprintf(date, sizeof date, "%02d-%02d-1991", 4 + i % 6, 1 + i % 28);
    rounds.push_back(round_of(1 + (i - 1) % 5, i, 38 + i % 9, 40 + i % 7, date));
  }
  return rounds;
}

void place(std::string& line, int col, std::string_view text) {
  const std::size_t at = static_cast<std::size_t>(col - 1);
  if (line.size() < at) line.resize(at, ' ');
  // Overwrites in place, so an 80-character row keeps its length unless the text runs past its
  // end.
  line.replace(at, std::min(text.size(), line.size() - at), text);
}

bool run_report_menu(Harness& h, std::string_view keys) {
  h.keys(keys);
  try {
    report_menu(h.keeper);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

}  // namespace zelko::testing
