#include "keeper/entry/hole_entry.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "base/numbers.h"
#include "data/entry_rules.h"
#include "data/round_holes.h"
#include "keeper/entry/date_and_course.h"
#include "keeper/entry/detail_entry.h"
#include "terminal/choices.h"

namespace zelko {

namespace {

// Where one nine stands on the screen and what its lines say.
struct NineLayout {
  int first_hole;
  int entry_col;   // the one-blank prompt; the typed text starts a column further on
  int row_offset;  // the row of hole h is h + row_offset
  int total_col;   // rows 15 and 17
  std::string_view first_total_label;
  std::string_view corrected_total_label;
};

constexpr NineLayout kFrontNine{
    1, 10, 4, 1, " Your FRONT NINE score was ", " Your corrected FRONT NINE score is "};
constexpr NineLayout kBackNine{
    10, 50, -5, 40, " Your BACK NINE score was ", " Your corrected BACK NINE score is "};

// The labels of the nine's holes at `col`; a stored round's holes are shown beside them.
void label_holes(TextScreen& screen, HoleEntry& entry, const NineLayout& nine, int col) {
  for (int h = nine.first_hole; h < nine.first_hole + 9; ++h) {
    screen.move_to(h + nine.row_offset, col);
    screen.put_text("HOLE ");
    screen.put_number(h);
    screen.put_line("");
    if (!entry.from_stored)
      entry.typed(h).clear();
    else if (!entry.typed(h).empty())
      screen.put_text_at(h + nine.row_offset, nine.entry_col + 1, entry.typed(h));
  }
}

char first_answer(const HoleEntry& entry) {
  return entry.from_stored ? 'Y' : 0;
}

// The tee of a round played from one of several, on row 2 under the header.
void draw_tee_line(TextScreen& screen, const std::string& tee) {
  if (tee.empty()) return;
  screen.set_colour(15, 4);
  screen.put_text_at(2, 1, " Tee : " + tee + " ");
}

void set_up_front_nine(Keeper& keeper, HoleEntry& entry, const EnteredRound& entered) {
  TextScreen& screen = keeper.ui.screen;
  const RoundRecord& round = entered.record;
  entry.correction_answer = first_answer(entry);
  screen.set_colour(15, 0);
  screen.clear_screen();
  screen.move_to(1, 1);
  screen.set_colour(15, 4);
  screen.put_line(blanks(kColumns));
  screen.move_to(1, 1);
  screen.put_text(" Ready to enter score from ");
  screen.put_text(round.course_text());
  screen.put_text("    Date Played : ");
  screen.put_text(round.date_text());
  screen.put_line(" ");
  draw_tee_line(screen, tee_name(keeper.data.courses(), entered.course, entered.details));
  draw_return_hint(screen);
  entry.nine_total = 0;
  screen.move_to(3, 1);
  screen.set_colour(15, 0);
  screen.put_line(" Please enter your FRONT NINE scores below ");
  label_holes(screen, entry, kFrontNine, 2);
}

// The front nine stays on the left half; only the header on row 3 is replaced.
void set_up_back_nine(Keeper& keeper, HoleEntry& entry) {
  TextScreen& screen = keeper.ui.screen;
  screen.move_to(3, 1);
  screen.set_colour(15, 0);
  screen.put_line(std::string(50, ' '));
  entry.nine_total = 0;
  entry.correction_answer = first_answer(entry);
  screen.move_to(3, 40);
  screen.set_colour(4, 0);
  screen.put_line(" Now enter your BACK NINE scores below ");
  label_holes(screen, entry, kBackNine, 41);
}

bool is_correction_pass(const HoleEntry& entry) {
  return entry.correction_answer == 'Y';
}

// A new entry shorter than the one it replaces would leave the old one's last characters
// on the screen, showing a score that does not count; they are blanked.
void blank_left_over_echo(TextScreen& screen, const NineLayout& nine, int hole,
                          const std::string& typed, const std::string& previous) {
  if (typed.size() >= previous.size()) return;
  screen.move_to(hole + nine.row_offset, nine.entry_col + 1 + static_cast<int>(typed.size()));
  screen.put_text(std::string(previous.size() - typed.size(), ' '));
}

// The colour the holes of a pass are typed in: the nine's own on black, a correction pass
// bright white on red.
void set_entry_colour(TextScreen& screen, const HoleEntry& entry, const NineLayout& nine) {
  if (is_correction_pass(entry))
    screen.set_colour(15, 4);
  else
    screen.set_colour(nine.first_hole == 1 ? 15 : 4, 0);
}

// What checked entry (where zelko.toml exists) shows beside the holes and judges: the
// course's par and stroke index of each hole, and the strokes as whole numbers 1 to 20.
struct HoleGuide {
  const CourseTable& courses;
  int course;

  int par(int hole) const { return static_cast<int>(courses.hole_par(course, hole)); }
};

constexpr int kGuideRow = 18;
constexpr int kFaultRow = 21;

std::string to_par_text(int difference) {
  if (difference == 0) return "E";
  return (difference > 0 ? "+" : "") + std::to_string(difference);
}

// The strokes against par of the holes scored so far, both nines.
int to_par_so_far(const HoleEntry& entry, const HoleGuide& guide) {
  int difference = 0;
  for (int h = 1; h <= kHoles; ++h)
    if (!entry.typed_score.at(static_cast<std::size_t>(h - 1)).empty())
      difference += static_cast<int>(entry.value(h)) - guide.par(h);
  return difference;
}

// Row 18 while a hole is entered: its par (and stroke index when the course has one) and the
// score against par so far.
void draw_hole_guide(TextScreen& screen, const HoleEntry& entry, const HoleGuide& guide, int hole) {
  std::string line = " Hole " + std::to_string(hole) + ": par " + std::to_string(guide.par(hole));
  const std::optional<StrokeIndex>& index = guide.courses.stroke_index(guide.course);
  if (index)
    line += ", stroke index " + std::to_string(index->at(static_cast<std::size_t>(hole - 1)));
  line += "    Against par so far: " + to_par_text(to_par_so_far(entry, guide)) + " ";
  line.resize(kColumns, ' ');
  screen.set_colour(11, 0);
  screen.put_text_at(kGuideRow, 1, line);
}

void wipe_hole_guide(TextScreen& screen) {
  screen.set_colour(15, 0);
  screen.put_text_at(kGuideRow, 1, blanks(kColumns));
  screen.put_text_at(kFaultRow, 1, blanks(kColumns));
}

// Reads the hole's entry until it is one checked entry takes: Enter alone (the previous
// entry kept), R, or strokes from 1 to 20. Anything else rings the bell and is asked again
// with the previous entry shown.
std::string read_checked_hole(TextScreen& screen, const HoleEntry& entry, const NineLayout& nine,
                              int hole, const std::string& previous) {
  for (;;) {
    set_entry_colour(screen, entry, nine);
    screen.move_to(hole + nine.row_offset, nine.entry_col);
    std::string typed = screen.read_entry(" ");
    if (typed.empty() || is_return_entry(typed) || typed_hole_strokes(typed)) return typed;
    screen.beep();
    blank_left_over_echo(screen, nine, hole, "", typed);
    if (!previous.empty()) screen.put_text_at(hole + nine.row_offset, nine.entry_col + 1, previous);
  }
}

// One pass over the nine holes; false when R was typed at a hole.
bool enter_pass(TextScreen& screen, HoleEntry& entry, const NineLayout& nine,
                const HoleGuide* guide) {
  if (is_correction_pass(entry)) show_correction_line(screen);
  for (int h = nine.first_hole; h < nine.first_hole + 9; ++h) {
    const std::string previous = entry.typed(h);
    std::string typed;
    if (guide) {
      draw_hole_guide(screen, entry, *guide, h);
      typed = read_checked_hole(screen, entry, nine, h, previous);
    } else {
      screen.move_to(h + nine.row_offset, nine.entry_col);
      typed = screen.read_entry(" ");
    }
    if (is_return_entry(typed)) return false;
    if (typed.empty())
      typed = previous;
    else
      blank_left_over_echo(screen, nine, h, typed, previous);
    entry.typed(h) = typed;
    entry.value(h) = number_value(typed);
    entry.nine_total = checked_sum(entry.nine_total, entry.value(h));
  }
  return true;
}

// The nine as checked entry judges it, from its holes as typed.
NineEntry judged_nine(const HoleEntry& entry, int first_hole) {
  std::array<std::optional<int>, 9> holes{};
  for (int h = first_hole; h < first_hole + 9; ++h)
    if (!entry.typed_score.at(static_cast<std::size_t>(h - 1)).empty())
      holes.at(static_cast<std::size_t>(h - first_hole)) = static_cast<int>(entry.value(h));
  return nine_entry(holes);
}

// Why a nine cannot stand as entered, or empty when it can: a nine scored only in part, or
// a round left without any nine.
std::string nine_fault(const HoleEntry& entry, int first_hole) {
  const NineEntry nine = judged_nine(entry, first_hole);
  if (nine == NineEntry::Partial)
    return " Score every hole of the nine (1 to 20), or leave all nine empty ";
  if (first_hole == 10 && nine == NineEntry::NotPlayed &&
      judged_nine(entry, 1) == NineEntry::NotPlayed)
    return " A round needs at least one nine: score the nine holes ";
  return "";
}

void show_nine_total(TextScreen& screen, const HoleEntry& entry, const NineLayout& nine) {
  if (!is_correction_pass(entry)) {
    screen.move_to(15, nine.total_col);
    screen.set_colour(15, 0);
    screen.put_text(nine.first_total_label);
    screen.put_number(entry.nine_total);
    screen.put_line("");
  } else {
    screen.move_to(17, nine.total_col);
    screen.set_colour(4, 0);
    screen.put_text(nine.corrected_total_label);
    screen.put_number(entry.nine_total);
    screen.put_line(" ");
  }
}

}  // namespace

void show_correction_line(TextScreen& screen) {
  screen.move_to(22, 10);
  screen.set_colour(15, 4);
  screen.put_line(" Press <CR> to accept value or enter new value and press <CR>  ");
}

char ask_for_corrections(TextScreen& screen) {
  return ask_for_choice(screen, "YN", [&] {
    screen.move_to(20, 22);
    screen.set_colour(15, 0);
    screen.put_line(" Do you wish to make corrections (Y/N) ? ");
  });
}

void wipe_correction_line(TextScreen& screen) {
  screen.set_colour(15, 0);
  screen.put_text_at(22, 10, std::string(70, ' '));
}

void wipe_question_rows(TextScreen& screen) {
  screen.move_to(20, 20);
  screen.set_colour(15, 0);
  screen.put_line(std::string(50, ' '));
  screen.move_to(22, 10);
  screen.put_line(std::string(70, ' '));
}

NineResult enter_nine(Keeper& keeper, HoleEntry& entry, int first_hole, const EnteredRound& round) {
  TextScreen& screen = keeper.ui.screen;
  const NineLayout& nine = first_hole == 1 ? kFrontNine : kBackNine;
  if (first_hole == 1)
    set_up_front_nine(keeper, entry, round);
  else
    set_up_back_nine(keeper, entry);
  const HoleGuide guide{keeper.data.courses(), round.course};
  const HoleGuide* checked = keeper.data.checks_entries ? &guide : nullptr;

  for (;;) {
    if (!enter_pass(screen, entry, nine, checked)) return NineResult::Escape;
    show_nine_total(screen, entry, nine);
    const std::string fault = checked ? nine_fault(entry, first_hole) : "";
    if (checked) {
      wipe_hole_guide(screen);
      wipe_correction_line(screen);
    }
    if (fault.empty()) {
      entry.correction_answer = ask_for_corrections(screen);
    } else {
      // The nine cannot be kept as it is: straight into a correction pass, saying why (the
      // line stays until the nine is done).
      screen.beep();
      screen.set_colour(14, 0);
      screen.put_text_at(kFaultRow, 1, fault);
      entry.correction_answer = 'Y';
    }
    entry.nine_total = 0;
    wipe_question_rows(screen);
    if (entry.correction_answer == 'N') return NineResult::Done;
  }
}

HoleEntry stored_hole_entry(const RoundRecord& round) {
  HoleEntry entry;
  entry.from_stored = true;
  for (int h = 1; h <= kHoles; ++h) {
    entry.value(h) = round.hole(h);
    if (round.hole(h) != 0) entry.typed(h) = std::to_string(round.hole(h));
  }
  return entry;
}

bool entered_nine_played(const HoleEntry& entry, int first_hole) {
  for (int h = first_hole; h < first_hole + 9; ++h)
    if (std::fabs(entry.value(h)) > 0.5F) return true;  // rounds to a score other than 0
  return false;
}

void store_hole_scores(const HoleEntry& entry, RoundRecord& round) {
  store_entered_scores(round, entry.score_value);
}

}  // namespace zelko
