#include "data/round_edit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/data_file_error.h"
#include "data/details_file.h"
#include "data/history_file.h"
#include "data/played_tee.h"
#include "data/year_file.h"
#include "tests/support/files.h"

namespace zelko {
namespace {

namespace fs = std::filesystem;
using testing::file_bytes;
using testing::make_round;
using testing::TempFolder;
using testing::write_bytes;
using testing::write_records;

const std::vector<int> kFours(18, 4);
const std::vector<int> kFives(18, 5);

RoundDetails putts_of(int putts) {
  RoundDetails details;
  for (int hole = 1; hole <= kHoles; ++hole)
    details.hole(hole).putts = static_cast<std::uint8_t>(putts);
  details.played_tee = PlayedTee{"Blue", 712, 127, 72};
  return details;
}

// 1990.GLF with two rounds of fours, each with details in 1990.GLX.
class RoundEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rounds = {make_round(1, 1, kFours, "06-05-1990"), make_round(1, 2, kFours, "06-06-1990")};
    write_records(year_path(), rounds);
    write_round_details(side_path(), 1, rounds[0], putts_of(2));
    write_round_details(side_path(), 2, rounds[1], putts_of(1));
  }

  fs::path year_path() const { return folder.path() / "1990.GLF"; }
  fs::path side_path() const { return folder.path() / "1990.GLX"; }
  fs::path history_path() const { return folder.path() / "1990.GLH"; }
  std::string state() const { return file_bytes(year_path()) + "|" + file_bytes(side_path()); }

  // Round 1 changed to fives with 3 putts a hole.
  long edit_first(const ChangeStepDone& step_done = {}) {
    YearFile file = YearFile::open_locked(year_path(), YearFile::Creation::Never);
    return edit_round(file, 1, make_round(1, 1, kFives, "06-05-1990"), putts_of(3), step_done);
  }

  TempFolder folder;
  std::vector<RoundRecord> rounds;
};

TEST_F(RoundEditTest, AnEditAndItsRestoreGiveBackTheSameBytes) {
  const std::string before = state();
  EXPECT_EQ(edit_first(), 1);
  EXPECT_NE(state(), before);
  const RoundRecord edited = make_round(1, 1, kFives, "06-05-1990");
  EXPECT_EQ(read_round_details(side_path(), 1, edited).details, putts_of(3));
  EXPECT_EQ(read_round_details(side_path(), 2, rounds[1]).details, putts_of(1));

  const std::vector<RoundChangeRecord> history = read_history(history_path());
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].kind, ChangeKind::Edit);
  EXPECT_EQ(history[0].round, 1);
  EXPECT_EQ(history[0].record_before, encode_record(rounds[0]));
  EXPECT_EQ(history[0].details_before, encode_details(putts_of(2), round_fingerprint(rounds[0])));
  EXPECT_EQ(history[0].side_length_before, 32 + 2 * 128);

  const std::string after_edit = state();
  YearFile file = YearFile::open_locked(year_path(), YearFile::Creation::Never);
  EXPECT_EQ(restore_round(file, 1, 1), 2);
  EXPECT_EQ(state(), before);
  EXPECT_FALSE(fs::exists(edit_marker_beside(year_path())));
  // the restore is itself a change, and restoring before it gives the edit back
  EXPECT_EQ(read_history(history_path()).at(1).kind, ChangeKind::Restore);
  EXPECT_EQ(restore_round(file, 1, 2), 3);
  EXPECT_EQ(state(), after_edit);
  EXPECT_THROW(restore_round(file, 2, 1), std::invalid_argument);  // a change of round 1
  EXPECT_THROW(restore_round(file, 1, 9), std::invalid_argument);
}

TEST_F(RoundEditTest, ARestoreTakesBackASideFileTheEditMade) {
  fs::remove(side_path());
  const std::string before = file_bytes(year_path());
  edit_first();
  EXPECT_TRUE(fs::exists(side_path()));
  YearFile file = YearFile::open_locked(year_path(), YearFile::Creation::Never);
  restore_round(file, 1, 1);
  EXPECT_EQ(file_bytes(year_path()), before);
  EXPECT_FALSE(fs::exists(side_path()));
}

// A writer stopped after step k of an edit (or while writing its marker) leaves a state the
// next writer to take the lock finishes: the round as it was, or as it was changed to.
TEST_F(RoundEditTest, AWriterStoppedDuringAnEditLeavesEitherState) {
  const std::string before = state();
  const std::string history_before = file_bytes(history_path());
  edit_first();
  const std::string after = state();
  const std::string history_after = file_bytes(history_path());
  struct StopCase {
    int step;  // 0: the marker written only in part
    bool changed;
  };
  for (const StopCase stop : {StopCase{0, false}, StopCase{1, true}, StopCase{2, true},
                              StopCase{3, true}, StopCase{4, true}}) {
    SetUp();
    fs::remove(history_path());
    ASSERT_EQ(state(), before);
    try {
      edit_first([&](int step) {
        if (step != std::max(stop.step, 1)) return;
        if (stop.step == 0) {  // the marker's last bytes never reached the disk
          const fs::path marker = edit_marker_beside(year_path());
          const std::string bytes = file_bytes(marker);
          write_bytes(marker, bytes.substr(0, bytes.size() - 10));
        }
        throw std::runtime_error("stopped");
      });
      ADD_FAILURE() << "not stopped at step " << stop.step;
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(fs::exists(edit_marker_beside(year_path()))) << stop.step;
    YearFile::open_locked(year_path(), YearFile::Creation::Never).close();  // the next writer
    EXPECT_FALSE(fs::exists(edit_marker_beside(year_path()))) << stop.step;
    EXPECT_EQ(state(), stop.changed ? after : before) << stop.step;
    // the history holds the change exactly once when it was made, and never when not
    const std::string history = fs::exists(history_path()) ? file_bytes(history_path()) : "";
    EXPECT_EQ(history.size(), stop.changed ? history_after.size() : history_before.size())
        << stop.step;
  }
}

// 1990.GLX of version 1, byte by byte: round 1 with tee 2 and 2 putts on hole 1.
std::string v1_side_file(const RoundRecord& round) {
  std::string bytes =
      std::string("ZELKO hole details\r\n\x01\x00\x60\x00", 24) + std::string(8, '\0');
  const std::uint64_t fingerprint = round_fingerprint(round);
  for (int at = 0; at < 8; ++at) bytes += static_cast<char>((fingerprint >> (8 * at)) & 0xFF);
  bytes += std::string("\x01\x02", 2) + std::string(6, '\0');
  bytes += std::string("\x02\xFF\xFF\xFF", 4);
  for (int hole = 2; hole <= kHoles; ++hole) bytes += std::string(4, '\xFF');
  return bytes + std::string(8, '\0');
}

// The same record as version 2 holds it once upgraded: tee 2 of the course, White 69.5 118,
// stored by name with its rating, slope and the par of 72.
std::string v2_side_file(const RoundRecord& round) {
  std::string bytes =
      std::string("ZELKO hole details\r\n\x02\x00\x80\x00", 24) + std::string(8, '\0');
  const std::uint64_t fingerprint = round_fingerprint(round);
  for (int at = 0; at < 8; ++at) bytes += static_cast<char>((fingerprint >> (8 * at)) & 0xFF);
  bytes += std::string("\x01\x00\x01\x80", 4);
  bytes += std::string("\xB7\x02\x76\x48", 4) + "White" + std::string(15, '\0');  // 695 is 0x2B7
  bytes += std::string("\x02\xFF\xFF\xFF\xFF", 5);
  for (int hole = 2; hole <= kHoles; ++hole) bytes += std::string(5, '\xFF');
  return bytes + std::string(2, '\0');
}

CourseTable two_tee_course() {
  CourseDefinition course{"Maple Hollow", {}, {}, {}, {}, {}, {}};
  course.par = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
  course.yards.fill(400);
  course.tees = {{"Blue", 71.2, 127, {}}, {"White", 69.5, 118, {}}};
  return make_course_table({course});
}

class SideFileUpgradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    round = make_round(1, 1, kFours, "06-05-1990");
    round.set_course_name("Maple Hollow");
    write_records(year_path(), {round});
    write_bytes(side_path(), v1_side_file(round));
  }
  fs::path year_path() const { return folder.path() / "1990.GLF"; }
  fs::path side_path() const { return folder.path() / "1990.GLX"; }

  void append_one() {
    YearFile file = YearFile::open_locked(year_path(), YearFile::Creation::Never);
    file.resolve_tees_by(tee_resolver(two_tee_course()));
    RoundRecord next = make_round(1, 2, kFives, "06-06-1990");
    file.append({&next, 1});
  }

  TempFolder folder;
  RoundRecord round;
};

TEST_F(SideFileUpgradeTest, TheNextWriterUpgradesTheWholeFileAndKeepsTheOldOne) {
  const DetailsReader v1(side_path());
  EXPECT_EQ(v1.version(), 1);
  EXPECT_EQ(v1.lookup(1, round).details->tee, 2);  // read as it is, by number
  append_one();
  EXPECT_EQ(file_bytes(side_path().string() + ".v1"), v1_side_file(round));
  EXPECT_EQ(file_bytes(side_path()), v2_side_file(round));
  EXPECT_EQ(DetailsReader(side_path()).lookup(1, round).details->played_tee,
            (PlayedTee{"White", 695, 118, 72}));
}

TEST_F(SideFileUpgradeTest, AFailedUpgradeLeavesTheOldFileAndNoRound) {
  fs::create_directory(side_path().string() + ".v1");  // the copy cannot be written
  const std::string year_before = file_bytes(year_path());
  EXPECT_THROW(append_one(), DataFileError);
  EXPECT_EQ(file_bytes(side_path()), v1_side_file(round));
  EXPECT_EQ(file_bytes(year_path()), year_before);
}

TEST_F(SideFileUpgradeTest, ANumberNoTeeNamesIsKeptAsANumber) {
  YearFile file = YearFile::open_locked(year_path(), YearFile::Creation::Never);
  file.resolve_tees_by(tee_resolver(make_course_table({course_definition(two_tee_course(), 1)})));
  std::string bytes = v1_side_file(round);
  bytes[32 + 9] = 5;  // tee 5 of a course of two tees
  write_bytes(side_path(), bytes);
  EXPECT_TRUE(file.upgrade_side_file());
  const std::optional<RoundDetails> details = DetailsReader(side_path()).lookup(1, round).details;
  ASSERT_TRUE(details);
  EXPECT_EQ(details->tee, 5);
  EXPECT_FALSE(details->played_tee);
  EXPECT_FALSE(file.upgrade_side_file());  // version 2 already
}

}  // namespace
}  // namespace zelko
