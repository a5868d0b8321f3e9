#include "web/file_stamp.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/files.h"

namespace zelko::web {
namespace {

TEST(FileStamp, IfNoneMatchComparesTagsWeakly) {
  const struct {
    const char* header;
    bool names;
  } cases[] = {
      {"W/\"abc\"", true},    {"\"abc\"", true}, {"W/\"abd\"", false}, {"\"x\", W/\"abc\"", true},
      {"\"x\",\"y\"", false}, {"*", true},       {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(names_tag(c.header, "W/\"abc\""), c.names) << c.header;
}

TEST(FileStamp, HttpDates) {
  EXPECT_EQ(http_date(0), "Thu, 01 Jan 1970 00:00:00 GMT");
  EXPECT_EQ(http_date(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
}

TEST(FileStamp, ChangesWithTheFilesAndOnlyThen) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.path() / "1990.GLF";
  const FileStamp missing = stamp_of({file}, "v");
  EXPECT_TRUE(missing.last_modified.empty());
  testing::write_bytes(file, std::string(74, 'x'));
  const FileStamp written = stamp_of({file}, "v");
  EXPECT_NE(written.etag, missing.etag);
  EXPECT_EQ(stamp_of({file}, "v").etag, written.etag);
  EXPECT_NE(stamp_of({file}, "w").etag, written.etag);
  testing::write_bytes(file, std::string(148, 'x'));
  EXPECT_NE(stamp_of({file}, "v").etag, written.etag);
  EXPECT_EQ(written.etag.substr(0, 3), "W/\"");
  EXPECT_FALSE(written.last_modified.empty());
}

TEST(FileStamp, SettledOnceEveryFileIsSomeSecondsOld) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.path() / "1990.GLF";
  const auto settled = [&] { return settled_before({report::file_seen(file)}, moment_now()); };
  EXPECT_TRUE(settled());  // missing: its coming shows in the stamp
  testing::write_bytes(file, "x");
  EXPECT_FALSE(settled());
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() -
                                             std::chrono::seconds(kSettlingSeconds + 1));
  EXPECT_TRUE(settled());
}

}  // namespace
}  // namespace zelko::web
