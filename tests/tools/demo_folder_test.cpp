#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/config.h"
#include "data/details_file.h"
#include "tests/cli/zelko_run.h"
#include "tests/support/files.h"
#include "tools/generated_rounds.h"

namespace zelko::tools {
namespace {

using testing::file_bytes;
using testing::read_records;
using testing::run_zelko;
using testing::TempFolder;
using testing::write_bytes;
using testing::write_records;

// Round 24, the demo's back nine, is the one nine-hole round among those with details.
constexpr long kBackNineRound = 24;

TEST(DemoFolder, GivesAnEstimatedIndexFromItsOwnRounds) {
  TempFolder folder;
  write_demo_folder(folder.path());

  const testing::ZelkoRun text = run_zelko({"-C", folder.path().string(), "handicap"});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_TRUE(text.out.starts_with("Estimated Handicap Index: ")) << text.out;

  const testing::ZelkoRun json = run_zelko({"-C", folder.path().string(), "handicap", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json index = nlohmann::json::parse(json.out)["index"];
  ASSERT_TRUE(index.is_number()) << json.out;
  EXPECT_GT(index.get<double>(), 0.0);
  EXPECT_LE(index.get<double>(), 54.0);
}

TEST(DemoFolder, ConfiguresTheBuiltInCoursesWithHandicapFiguresAndEveryDetail) {
  TempFolder folder;
  write_demo_folder(folder.path());
  const Config config = load_config(folder.path());
  const CourseTable built_in = built_in_course_table();

  ASSERT_EQ(config.courses.course_count(), kBuiltInCourses);
  for (int course = 1; course <= kBuiltInCourses; ++course) {
    SCOPED_TRACE(course);
    EXPECT_EQ(config.courses.name(course), built_in.name(course));
    for (int hole = 1; hole <= kHoles; ++hole)
      EXPECT_EQ(config.courses.hole_par(course, hole), built_in.hole_par(course, hole));
    EXPECT_TRUE(config.courses.stroke_index(course).has_value());
    EXPECT_TRUE(config.courses.rating(course).has_value());
    EXPECT_TRUE(config.courses.slope(course).has_value());
  }
  EXPECT_EQ(config.details, std::vector<Detail>(kAllDetails.begin(), kAllDetails.end()));
}

// The details of the rounds of June and July belong to their rounds, and hold what a golfer
// could have played: fewer putts than strokes, a fairway only on a par 4 or 5, nothing on
// the nine a nine-hole round left out.
TEST(DemoFolder, KeepsPlausibleHoleDetailsOfTheRoundsOfJuneAndJuly) {
  TempFolder folder;
  write_demo_folder(folder.path());
  const std::vector<RoundRecord> rounds = read_records(folder.path() / "1990.GLF");
  const CourseTable courses = built_in_course_table();
  const std::vector<DetailsLookup> lookups =
      DetailsReader(folder.path() / "1990.GLX").lookup_all(rounds);

  ASSERT_EQ(lookups.size(), 30u);
  for (long n = 1; n <= 30; ++n) {
    SCOPED_TRACE(n);
    const DetailsLookup& lookup = lookups[static_cast<std::size_t>(n - 1)];
    if (n < 19) {
      EXPECT_EQ(lookup.status, DetailsStatus::NotWritten);
      continue;
    }
    ASSERT_EQ(lookup.status, DetailsStatus::Found);
    EXPECT_EQ(lookup.details->tee, 1);
    const RoundRecord& round = rounds[static_cast<std::size_t>(n - 1)];
    const int course = course_of_round(courses, round.course_text());
    for (int hole = 1; hole <= kHoles; ++hole) {
      SCOPED_TRACE(hole);
      const HoleDetails& details = lookup.details->hole(hole);
      const int strokes = round.holes[static_cast<std::size_t>(hole - 1)];
      if (n == kBackNineRound && hole <= 9) {
        EXPECT_EQ(details, HoleDetails{});
        continue;
      }
      ASSERT_TRUE(details.putts && details.penalties && details.bunkers);
      EXPECT_LT(*details.putts, strokes);
      EXPECT_EQ(details.fairway.has_value(), courses.hole_par(course, hole) >= 4);
    }
  }
}

// A folder tried before keeps its files; details go only to rounds the year file still holds
// as the demo wrote them.
TEST(DemoFolder, LeavesFilesThatExistAndChangedRoundsAlone) {
  TempFolder folder;
  write_demo_rounds(folder.path());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "zelko.toml"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "1990.GLX"));

  const auto year_file = folder.path() / "1990.GLF";
  std::vector<RoundRecord> rounds = read_records(year_file);
  rounds[19].holes[0] = static_cast<std::int16_t>(rounds[19].holes[0] + 1);  // round 20
  write_records(year_file, rounds);
  write_bytes(folder.path() / "zelko.toml", "golfer = \"Own Name\"\n");
  const std::string year_bytes = file_bytes(year_file);

  write_demo_folder(folder.path());
  EXPECT_EQ(file_bytes(folder.path() / "zelko.toml"), "golfer = \"Own Name\"\n");
  EXPECT_EQ(file_bytes(year_file), year_bytes);
  const DetailsReader details(folder.path() / "1990.GLX");
  EXPECT_EQ(details.lookup(19, rounds[18]).status, DetailsStatus::Found);
  EXPECT_EQ(details.lookup(20, rounds[19]).status, DetailsStatus::NotWritten);
  EXPECT_EQ(details.lookup(21, rounds[20]).status, DetailsStatus::Found);

  const std::string details_bytes = file_bytes(folder.path() / "1990.GLX");
  write_demo_folder(folder.path());
  EXPECT_EQ(file_bytes(folder.path() / "1990.GLX"), details_bytes);
}

}  // namespace
}  // namespace zelko::tools
