/*
 * Runs view_scores on scripted keys and checks what its change key does to a stored round. Each
 * test writes a year file through the Harness, queues the whole key script, lets the action run to
 * its end, then compares the files and the final screen. Screens that are drawn over later are
 * caught in the on_read_key callback while the action waits for a key. The year file, the history
 * file and the details file beside it must agree with each other after a change.
 */
#include "keeper/view/change_round.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/details_file.h"
#include "data/history_file.h"
#include "keeper/view/view_scores.h"
#include "tests/support/harness.h"
#include "tests/support/keys.h"

namespace zelko {
namespace {

using testing::entries;
using testing::every_hole;
using testing::file_bytes;
using testing::Harness;
using testing::make_round;
using testing::nine_of;
using testing::read_records;
using testing::use_records;
using testing::view_round_keys;

// Asks for no details, so a correction pass under this configuration takes eighteen score entries
// and nothing else.
const std::string kGolferOnlyToml = "golfer = \"Ann Putter\"\n";

// Round 1 at Maple Hollow (par 72), 4 on every hole: 72.
void with_round_of_fours(Harness& h) {
  use_records(h, {make_round(1, 1, every_hole(4), "06-14-1991")});
}

// The keys of a correction pass that keeps every hole but the first, given anew.
std::string nine_keeping_all_but_first(const std::string& first) {
  // Nine entries and a closing n: the given one for the first hole, then eight empty ones that
  // leave holes 2 to 9 of that nine as stored.
  return first + "\r" + entries(8, "") + "n";
}

// From the view's course prompt to the change of round 1 of course 1.
const std::string kChangeRoundOne = view_round_keys(1, 1) + "C";

TEST(ChangeRoundTest, TheChangeKeyEntersTheRoundAgainFromItsStoredScores) {
  Harness h;
  h.use_config_file(kGolferOnlyToml);
  with_round_of_fours(h);
  std::string bar;
  std::string hole_two_before;
  // Must be set before view_scores runs. The empty() tests keep the first match, so later redraws
  // cannot replace it.
  h.console.on_read_key = [&](const ScreenGrid&) {
    if (bar.empty() && h.text(25, 2, 3) == "(V)" && h.text(25, 24, 3) == "(C)") bar = h.row(25);
    if (hole_two_before.empty() && h.screen.cursor_row() == 5 && h.text(1, 2, 5) == "Ready")
      hole_two_before = h.text(6, 2, 12);
  };
  // Course 1, round 1, C; hole 1 becomes 5, the rest kept; E; then R at the bar.
  h.keys(kChangeRoundOne + nine_keeping_all_but_first("5") + nine_of("") + "ER");
  view_scores(h.keeper);

  EXPECT_EQ(bar,
            " (V)iew another score  (C)hange round  (P)rint scorecard  (R)eturn to Main Menu ");
  // The stored 4 already stands at hole 2 when its entry is asked for, which is why a bare Enter
  // can keep it.
  EXPECT_EQ(hole_two_before, "HOLE  2  4  ");
  const std::vector<RoundRecord> rounds = read_records(h.year_file());
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].hole(1), 5);
  // 5 + 8 x 4 = 37 for the front nine, and 37 + 36 = 73 for the round, one over the par of 72.
  EXPECT_EQ(rounds[0].front_total, 37);
  EXPECT_EQ(rounds[0].total, 73);
  EXPECT_EQ(rounds[0].round_number, 1);
  const std::vector<RoundChangeRecord> history = read_history(h.folder.path() / "1991.GLH");
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].round, 1);
  // The history keeps the record as it was before the change, byte for byte, so the old scores
  // stay recoverable.
  EXPECT_EQ(history[0].record_before, encode_record(make_round(1, 1, every_hole(4), "06-14-1991")));
  EXPECT_EQ(h.text(24, 1, 43), " Round 1 changed: total 73, +1 against par ");
  EXPECT_EQ(h.text(20, 11, 29), "Maple Hollow        Scorecard");  // the scorecard again
  EXPECT_EQ(h.text(8, 16, 4), " 1  ");                             // hole 1 now one over par
}

TEST(ChangeRoundTest, AbortOrRChangesNothing) {
  // Two ways out: A after all eighteen holes were kept, and R typed as the very first entry. The
  // last R of each script leaves the scorecard bar.
  for (const std::string& keys :
       {kChangeRoundOne + nine_of("") + nine_of("") + "AR", kChangeRoundOne + "R\rR"}) {
    Harness h;
    h.use_config_file(kGolferOnlyToml);
    with_round_of_fours(h);
    const std::string before = file_bytes(h.year_file());
    h.keys(keys);
    view_scores(h.keeper);
    EXPECT_EQ(file_bytes(h.year_file()), before);
    EXPECT_FALSE(std::filesystem::exists(h.folder.path() / "1991.GLH"));
  }
}

TEST(ChangeRoundTest, WithoutZelkoTomlTheBarHasNoChangeKey) {
  Harness h;
  with_round_of_fours(h);
  // C is not on this bar, so it rings the bell once and the bar goes on waiting for the R.
  h.keys(kChangeRoundOne + "R");
  view_scores(h.keeper);
  EXPECT_EQ(h.console.beeps(), 1);
  EXPECT_EQ(h.text(25, 1, 80),
            " (V)iew another score          (P)rint scorecard         (R)eturn to Main Menu  ");
}

// The details start from their stored values too: Enter keeps a count, "-" takes it back to
// not recorded.
TEST(ChangeRoundTest, StoredDetailsAreKeptOrTakenBack) {
  Harness h;
  h.use_config_file("details = [\"putts\"]\n");
  with_round_of_fours(h);
  // Details are stored for a particular round, so they are written with the record as read back
  // from the file.
  const RoundRecord round = read_records(h.year_file()).at(0);
  RoundDetails details;
  for (int hole = 1; hole <= 18; ++hole) details.hole(hole).putts = 2;
  const std::filesystem::path side_file = details_path_beside(h.year_file());
  write_round_details(side_file, 1, round, details);
  // With putts configured each nine has a second group of entries. The second group here is the
  // front nine's putts, where "-" clears hole 1 and Enter keeps the other eight.
  h.keys(kChangeRoundOne + nine_of("") + nine_keeping_all_but_first("-") + nine_of("") +
         nine_of("") + "ER");
  view_scores(h.keeper);

  const DetailsLookup lookup = read_round_details(side_file, 1, read_records(h.year_file()).at(0));
  ASSERT_TRUE(lookup.details.has_value()) << lookup.problem;
  RoundDetails expected = details;
  expected.hole(1).putts.reset();
  EXPECT_EQ(lookup.details->holes, expected.holes);
}

}  // namespace
}  // namespace zelko
