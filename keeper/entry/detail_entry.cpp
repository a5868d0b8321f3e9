#include "keeper/entry/detail_entry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/numbers.h"
#include "terminal/choices.h"
#include "terminal/drawing.h"

namespace zelko {

namespace {

// Where one nine's detail columns stand: beside its strokes, one column of six cells a
// detail, headed on row 4.
struct DetailLayout {
  int first_hole;
  int first_col;   // the one-blank prompt of the first column; the text starts a column on
  int row_offset;  // the row of hole h is h + row_offset, as for the strokes
  int fg;          // the colour of the nine's first pass, on black
};

constexpr DetailLayout kFrontDetails{1, 14, 4, 15};
constexpr DetailLayout kBackDetails{10, 54, -5, 4};
constexpr int kColumnWidth = 6;
constexpr int kHeadingRow = 4;
constexpr int kHintRow = 19;

int column_of(const DetailLayout& nine, int index) {
  return nine.first_col + kColumnWidth * index;
}

int row_of(const DetailLayout& nine, int hole) {
  return hole + nine.row_offset;
}

bool is_correction_pass(const DetailEntry& entry) {
  return entry.correction_answer == 'Y';
}

void draw_headings(TextScreen& screen, const DetailLayout& nine, const std::vector<Detail>& asked) {
  screen.set_colour(nine.fg, 0);
  for (std::size_t i = 0; i < asked.size(); ++i)
    screen.put_text_at(kHeadingRow, column_of(nine, static_cast<int>(i)), detail_label(asked[i]));
}

// What the keys mean, on row 19 while the details of a nine are asked.
void draw_hint(TextScreen& screen, const std::vector<Detail>& asked) {
  screen.set_colour(15, 0);
  screen.put_text_at(kHintRow, 1, " <CR> alone: not recorded");
  if (std::find(asked.begin(), asked.end(), Detail::Fairways) != asked.end())
    draw_hotkey_prompt(screen, kHintRow, 26, "    Fairway: (H)it  (L)eft  (R)ight ", 15, 0, 14,
                       {39, 46, 54});
}

// A correction pass keeps a value for Enter alone; "-" takes it back to not recorded.
void draw_correction_hint(TextScreen& screen) {
  screen.set_colour(15, 0);
  screen.put_text_at(kHintRow, 1, " <CR> keeps, - not recorded ");
}

void wipe_hint(TextScreen& screen) {
  screen.set_colour(15, 0);
  screen.put_text_at(kHintRow, 1, blanks(kColumns));
}

// The strokes a hole will be stored with, within the range its details are held against.
int hole_strokes(const HoleEntry& strokes, int hole) {
  const float value = strokes.value(hole);
  if (!(value < 100.0F)) return 100;
  if (value < 0.0F) return -1;
  return static_cast<int>(round_half_even(value));
}

bool all_digits(const std::string& typed) {
  return std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What clears a detail back to "not recorded", also in a correction pass.
constexpr std::string_view kNotRecorded = "-";

// The value of a count typed at a hole: one digit (the first putt's feet: one or two); Enter
// alone (or "-") is "not recorded". False for anything else.
bool count_typed(const std::string& typed, Detail detail, HoleCount& count) {
  if (typed.empty() || typed == kNotRecorded) {
    count.reset();
    return true;
  }
  const std::size_t most_digits = detail == Detail::FirstPutt ? 2 : 1;
  if (typed.size() > most_digits || !all_digits(typed)) return false;
  count = static_cast<std::uint8_t>(std::stoi(typed));
  return true;
}

// H, L or R (either case) for hit, left or right; Enter alone (or "-") is "not recorded".
bool fairway_typed(const std::string& typed, std::optional<Fairway>& fairway) {
  if (typed.empty() || typed == kNotRecorded) {
    fairway.reset();
    return true;
  }
  if (typed.size() != 1) return false;
  switch (typed[0]) {
    case 'H':
    case 'h':
      fairway = Fairway::Hit;
      return true;
    case 'L':
    case 'l':
      fairway = Fairway::Left;
      return true;
    case 'R':
    case 'r':
      fairway = Fairway::Right;
      return true;
    default:
      return false;
  }
}

// Stores what was typed for the hole; false when it is no value of the detail, or when the
// hole's details would then hold more than its strokes (details_fit_strokes).
bool take_typed(Detail detail, const std::string& typed, int strokes, HoleDetails& hole) {
  if (detail == Detail::Fairways) return fairway_typed(typed, hole.fairway);
  HoleCount count;
  if (!count_typed(typed, detail, count)) return false;
  HoleDetails taken = hole;
  if (detail == Detail::Putts) taken.putts = count;
  if (detail == Detail::Penalties) taken.penalties = count;
  if (detail == Detail::Bunkers) taken.bunkers = count;
  if (detail == Detail::FirstPutt) taken.first_putt = count;
  if (!details_fit_strokes(taken, strokes)) return false;
  hole = taken;
  return true;
}

// The blanks over an echo from the column after `col`, up to column 80.
void blank_echo(TextScreen& screen, int row, int col, std::size_t from, std::size_t length) {
  const int start = col + 1 + static_cast<int>(from);
  if (start > kColumns || from >= length) return;
  const int room = kColumns - start + 1;
  const int left_over = static_cast<int>(std::min<std::size_t>(length - from, kColumns));
  screen.put_text_at(row, start, blanks(std::min(left_over, room)));
}

enum class CellResult { Taken, Escape };

// Reads one cell until it holds a value of the detail.
CellResult enter_cell(TextScreen& screen, const HoleEntry& strokes, Detail detail, int hole,
                      int row, int col, int fg, int bg, DetailEntry& entry, HoleDetails& details) {
  const std::string previous = entry.typed(detail, hole);
  for (;;) {
    screen.set_colour(fg, bg);
    screen.move_to(row, col);
    std::string typed = screen.read_entry(" ");
    if (detail != Detail::Fairways && is_return_entry(typed)) return CellResult::Escape;
    const std::string echoed = typed;
    if (typed.empty()) typed = previous;
    if (take_typed(detail, typed, hole_strokes(strokes, hole), details)) {
      // The cell shows the value as stored: a fairway by its capital, nothing for a value
      // taken back to not recorded.
      if (typed == kNotRecorded) typed.clear();
      if (detail == Detail::Fairways && details.fairway)
        typed = std::string(1, fairway_letter(*details.fairway));
      blank_echo(screen, row, col, 0, std::max(previous.size(), echoed.size()));
      if (!typed.empty()) screen.put_text_at(row, col + 1, typed);
      entry.typed(detail, hole) = typed;
      return CellResult::Taken;
    }
    screen.beep();
    blank_echo(screen, row, col, 0, echoed.size());
    if (!previous.empty()) screen.put_text_at(row, col + 1, previous);
  }
}

// A stored round's details in their cells, before its first correction pass.
void draw_stored_values(TextScreen& screen, const DetailLayout& nine,
                        const std::vector<Detail>& asked, DetailEntry& entry) {
  screen.set_colour(nine.fg, 0);
  for (std::size_t i = 0; i < asked.size(); ++i)
    for (int h = nine.first_hole; h < nine.first_hole + 9; ++h)
      if (!entry.typed(asked[i], h).empty())
        screen.put_text_at(row_of(nine, h), column_of(nine, static_cast<int>(i)) + 1,
                           entry.typed(asked[i], h));
}

// One pass over the nine's holes, detail after detail; false when R was typed.
bool enter_pass(TextScreen& screen, const CourseTable& courses, const HoleEntry& strokes,
                const DetailLayout& nine, const std::vector<Detail>& asked, DetailEntry& entry,
                EnteredRound& round) {
  const bool correcting = is_correction_pass(entry);
  if (correcting) {
    show_correction_line(screen);
    draw_correction_hint(screen);
  }
  const int fg = correcting ? 15 : nine.fg;
  const int bg = correcting ? 4 : 0;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    const Detail detail = asked[i];
    const int col = column_of(nine, static_cast<int>(i));
    for (int h = nine.first_hole; h < nine.first_hole + 9; ++h) {
      if (detail == Detail::Fairways &&
          !has_fairway(static_cast<int>(courses.hole_par(round.course, h)))) {
        screen.set_colour(nine.fg, 0);
        screen.put_text_at(row_of(nine, h), col + 1, "-");
        continue;
      }
      if (enter_cell(screen, strokes, detail, h, row_of(nine, h), col, fg, bg, entry,
                     round.details.hole(h)) == CellResult::Escape)
        return false;
    }
  }
  return true;
}

}  // namespace

NineResult enter_nine_details(Keeper& keeper, const HoleEntry& strokes, int first_hole,
                              DetailEntry& entry, EnteredRound& round) {
  const std::vector<Detail>& asked = keeper.data.config.details;
  if (asked.empty() || !entered_nine_played(strokes, first_hole)) return NineResult::Done;
  TextScreen& screen = keeper.ui.screen;
  const DetailLayout& nine = first_hole == 1 ? kFrontDetails : kBackDetails;
  if (!entry.from_stored)
    for (int h = first_hole; h < first_hole + 9; ++h)
      for (const Detail detail : kAllDetails) entry.typed(detail, h).clear();
  entry.correction_answer = entry.from_stored ? 'Y' : 0;
  draw_headings(screen, nine, asked);
  if (entry.from_stored) draw_stored_values(screen, nine, asked, entry);
  draw_hint(screen, asked);
  for (;;) {
    if (!enter_pass(screen, keeper.data.courses(), strokes, nine, asked, entry, round))
      return NineResult::Escape;
    wipe_correction_line(screen);
    entry.correction_answer = ask_for_corrections(screen);
    wipe_question_rows(screen);
    if (entry.correction_answer == 'N') break;
  }
  wipe_hint(screen);
  return NineResult::Done;
}

DetailEntry stored_detail_entry(const RoundDetails& details) {
  DetailEntry entry;
  entry.from_stored = true;
  for (int h = 1; h <= kHoles; ++h) {
    const HoleDetails& hole = details.hole(h);
    for (const Detail detail : kAllDetails) {
      if (detail == Detail::Fairways) {
        if (hole.fairway) entry.typed(detail, h) = std::string(1, fairway_letter(*hole.fairway));
        continue;
      }
      const HoleCount count = hole_count(hole, detail);
      if (count) entry.typed(detail, h) = std::to_string(*count);
    }
  }
  return entry;
}

std::vector<Detail> recorded_details(const RoundDetails& details) {
  std::vector<Detail> recorded;
  for (const Detail detail : kAllDetails) {
    const bool any = std::any_of(details.holes.begin(), details.holes.end(), [&](const auto& hole) {
      return detail == Detail::Fairways ? hole.fairway.has_value()
                                        : hole_count(hole, detail).has_value();
    });
    if (any) recorded.push_back(detail);
  }
  return recorded;
}

std::vector<Detail> carded_details(const RoundDetails& details) {
  std::vector<Detail> carded = recorded_details(details);
  std::erase(carded, Detail::FirstPutt);
  return carded;
}

HoleCount hole_count(const HoleDetails& hole, Detail detail) {
  switch (detail) {
    case Detail::Putts:
      return hole.putts;
    case Detail::Penalties:
      return hole.penalties;
    case Detail::Bunkers:
      return hole.bunkers;
    case Detail::FirstPutt:
      return hole.first_putt;
    case Detail::Fairways:
      break;
  }
  return std::nullopt;
}

std::string tee_name(const CourseTable& courses, int course, const RoundDetails& details) {
  if (details.played_tee) return details.played_tee->name;  // as the round was saved
  if (!details.tee || course < 1 || course > courses.course_count()) return "";
  const std::vector<Tee> tees = course_tees(courses, course);
  const auto index = static_cast<std::size_t>(*details.tee - 1);
  return *details.tee >= 1 && index < tees.size() ? tees[index].name : "";
}

const char* detail_label(Detail detail) {
  switch (detail) {
    case Detail::Putts:
      return "Putts";
    case Detail::Fairways:
      return "Fwy";
    case Detail::Penalties:
      return "Pens";
    case Detail::Bunkers:
      return "Sand";
    case Detail::FirstPutt:
      return "1stFt";
  }
  return "";
}

char fairway_letter(Fairway fairway) {
  switch (fairway) {
    case Fairway::Hit:
      return 'H';
    case Fairway::Left:
      return 'L';
    case Fairway::Right:
      return 'R';
  }
  return ' ';
}

}  // namespace zelko
