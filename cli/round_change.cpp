/*
 * Opens one stored round for a command that will change it, and lays a round out as a text card.
 * open_round_to_change locks the year file, checks the round's number and state, and hands back
 * the open file with the record and details read from it. round_card opens no file and formats
 * just what it is given, so a caller can show a round as it was or as it has become. Refusals come
 * before the caller has the round, which is why they can say that nothing changed.
 */
#include "cli/round_change.h"

#include <cmath>

#include "cli/command.h"
#include "data/cp437.h"
#include "data/details_file.h"
#include "data/played_tee.h"
#include "data/round_fields.h"
#include "data/round_holes.h"
#include "data/round_text.h"
#include "data/year_folder.h"

namespace zelko::cli {
namespace {

[[noreturn]] void refuse(const std::string& why) {
  throw CommandError(Outcome::BadInput, why + "; nothing changed");
}

// Aligns to the right by bytes; text already as wide as the column is returned uncut and pushes
// the rest of the row along.
std::string padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// One row of the card: its label, a value for each hole, the nines' and the round's sums.
std::string card_row(const std::string& label, const std::array<std::string, kHoles>& holes,
                     const std::string& out, const std::string& in, const std::string& total) {
  // The size is compared first because the subtraction is unsigned: a label over 8 characters
  // would wrap round to a huge count of blanks.
  std::string row = label + std::string(label.size() < 8 ? 8 - label.size() : 0, ' ');
  for (int hole = 1; hole <= kHoles; ++hole) {
    row += padded(holes[static_cast<std::size_t>(hole - 1)], 3);
    // The front nine's sum stands between holes 9 and 10, so a full row is 8 + 27 + 6 + 27 + 10 =
    // 78 columns wide.
    if (hole == 9) row += padded(out, 5) + " ";
  }
  row += padded(in, 5) + padded(total, 5);
  // Rows without sums would otherwise end in blanks.
  return row.substr(0, row.find_last_not_of(' ') + 1) + "\n";
}

// A dash means not recorded, which keeps it apart from a count of 0.
std::string count_cell(HoleCount count) {
  return count ? std::to_string(*count) : "-";
}

}  // namespace

// The file is locked before the record is read, and it is returned open, so the caller changes the
// same record that was checked here.
RoundToChange open_round_to_change(const std::filesystem::path& folder, const std::string& year,
                                   long n, const CourseTable& courses) {
  RoundToChange round;
  round.year = year;
  round.n = n;
  round.file = YearFile::open_locked(folder / year_file_name(year), YearFile::Creation::Never);
  round.file.resolve_tees_by(tee_resolver(courses));
  const std::string name = round.file.name();
  const long count = round.file.record_count();
  // Records count from 1: with 40 of them, 1 to 40 pass. The check must precede the read.
  if (n < 1 || n > count)
    refuse(name + " has no record " + std::to_string(n) + " (it has " + std::to_string(count) +
           ")");
  round.record = round.file.read(n);
  if (!round.record.holds_round())
    refuse("record " + std::to_string(n) + " of " + name +
           (held_a_round(round.record) ? " is a deleted round (zelko undelete brings it back)"
                                       : " never held a round"));
  round.details =
      read_round_details(details_path_beside(round.file.path()), n, round.record).details;
  return round;
}

std::string round_card(const std::string& year, long n, const RoundRecord& record,
                       const std::optional<RoundDetails>& details, const CourseTable& courses) {
  std::string text =
      year + " round " + std::to_string(n) + ": " + date_utf8(record) + ", " + course_utf8(record);
  // The tee is looked up through the details, so a round without them shows none.
  const std::optional<Tee> tee =
      details ? tee_of_round(courses, record, *details) : std::optional<Tee>{};
  if (tee) {
    text +=
        ", tee " + (tee->name.empty() ? std::string("of the course") : cp437_to_utf8(tee->name));
    // Rating and slope appear only as a pair. Rounding matters because a product just under 713
    // would be cut to 712 by a plain cast.
    if (tee->rating && tee->slope)
      text += " (" + tenths_text({static_cast<int>(std::lround(*tee->rating * 10))}) + "/" +
              std::to_string(*tee->slope) + ")";
  }
  if (details && details->pcc_tenths)
    text += ", playing conditions " + tenths_text({*details->pcc_tenths}, true);
  text += "\n";
  // One array serves every row; each loop below sets all its cells, so nothing carries over from
  // the row before.
  std::array<std::string, kHoles> cells;
  for (int hole = 1; hole <= kHoles; ++hole)
    cells[static_cast<std::size_t>(hole - 1)] = std::to_string(hole);
  text += card_row("Hole", cells, "Out", "In", "Tot");
  // Holes not in play stay blank instead of showing a stored number, while the sums are the
  // record's own and aren't added up here.
  const HolesPlayed played = holes_played(record.holes);
  for (int hole = 1; hole <= kHoles; ++hole)
    cells[static_cast<std::size_t>(hole - 1)] =
        hole_in_play(played, hole) ? std::to_string(record.hole(hole)) : "";
  text += card_row("Score", cells, std::to_string(record.front_total),
                   std::to_string(record.back_total), std::to_string(record.total));
  if (!details) return text;
  // Each label is paired with a pointer to its member, so one loop prints all these counts.
  const struct {
    const char* label;
    HoleCount HoleDetails::*count;
  } rows[] = {{"Putts", &HoleDetails::putts},
              {"Pens", &HoleDetails::penalties},
              {"Sand", &HoleDetails::bunkers},
              {"1st ft", &HoleDetails::first_putt}};
  for (const auto& row : rows) {
    // A row appears once at least one hole has a count, and its other holes then show dashes.
    bool any = false;
    for (int hole = 1; hole <= kHoles; ++hole) {
      const HoleCount count = details->hole(hole).*row.count;
      any = any || count.has_value();
      cells[static_cast<std::size_t>(hole - 1)] = count_cell(count);
    }
    if (any) text += card_row(row.label, cells, "", "", "");
  }
  bool fairways = false;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const std::optional<Fairway> fairway = details->hole(hole).fairway;
    fairways = fairways || fairway.has_value();
    // The first letter of the fairway's name stands for it, as a cell is three columns wide.
    cells[static_cast<std::size_t>(hole - 1)] =
        fairway ? std::string(1, fairway_name(*fairway)[0]) : "-";
  }
  if (fairways) text += card_row("Fwy", cells, "", "", "");
  return text;
}

}  // namespace zelko::cli
