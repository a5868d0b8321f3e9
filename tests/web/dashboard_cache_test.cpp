// The pages the dashboard keeps between requests, asked of the dashboard itself.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>

#include "tests/web/web_fixture.h"
#include "web/dashboard.h"

namespace zelko::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHost = "zelko.test";

web::Request get(const std::string& path, const std::string& etag = "") {
  web::Request request;
  request.method = "GET";
  request.path = path;
  request.headers = {{"Host", kHost}};
  if (!etag.empty()) request.headers.emplace_back("If-None-Match", etag);
  return request;
}

// Sets the time of a file (or folder) an hour back, or `minutes` back.
void age(const fs::path& path, int minutes = 60) {
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
}

// Every file of the folder, and the folder itself, last changed an hour ago: long settled.
void settle(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) age(entry.path());
  age(folder);
}

web::DashboardSettings settings_of(const fs::path& folder, web::CacheLimits kept = {}) {
  return {.folder = folder, .served_hosts = {kHost}, .token = {}, .kept = kept};
}

// The fixture's folder, settled: its pages are kept.
class DashboardCacheTest : public ::testing::Test {
 protected:
  DashboardCacheTest() { settle(); }

  void settle() const { testing::settle(folder.path()); }
  std::size_t made() const { return dashboard.kept_counts().made; }

  WebFolder folder;
  web::Dashboard dashboard{settings_of(folder.path())};
};

TEST_F(DashboardCacheTest, ARepeatedRequestIsAnsweredFromTheKeptPage) {
  for (const char* path : {"/", "/round/1990/2", "/api/stats", "/rounds", "/handicap"}) {
    const std::size_t before = made();
    const web::Response first = dashboard.answer(get(path));
    ASSERT_EQ(first.status, 200) << path;
    const web::Response again = dashboard.answer(get(path));
    EXPECT_EQ(again.text(), first.text()) << path;
    EXPECT_EQ(again.headers, first.headers) << path;
    const web::Response unchanged = dashboard.answer(get(path, first.header("ETag")));
    EXPECT_EQ(unchanged.status, 304) << path;
    EXPECT_EQ(made(), before + 1) << path;
  }
  EXPECT_EQ(dashboard.kept_counts().entries, 5u);
}

// A kept page's answers share its text: however large, it is not copied for each of them.
TEST_F(DashboardCacheTest, AKeptPageIsAnsweredWithItsTextShared) {
  const web::Response first = dashboard.answer(get("/api/stats"));
  const web::Response again = dashboard.answer(get("/api/stats"));
  ASSERT_TRUE(first.shared_body && again.shared_body);
  EXPECT_EQ(again.shared_body->data(), first.shared_body->data());
  EXPECT_TRUE(again.body.empty());
  EXPECT_FALSE(again.text().empty());
  EXPECT_EQ(made(), 1u);
}

// Each change is made after the page was kept; the next request gets the new page.
TEST_F(DashboardCacheTest, AChangedFileGivesTheNewPage) {
  const fs::path year_file = folder.path() / "1990.GLF";
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a round added",
       [&] {
         std::ofstream(year_file, std::ios::binary | std::ios::app)
             << std::string(RoundRecord::kSize, '\0');
       }},
      {"the time alone", [&] { age(year_file, 30); }},
      {"the configuration",
       [&] {
         std::string toml = WebFolder::kToml;
         toml.replace(toml.find("Ann & Co"), 8, "Bea");
         write_bytes(folder.path() / "zelko.toml", toml);
       }},
  };
  for (const char* path : {"/", "/round/1990/2", "/api/rounds"}) {
    for (const auto& change : changes) {
      settle();
      const web::Response before = dashboard.answer(get(path));
      const std::size_t made_before = made();
      change.change();
      const web::Response after = dashboard.answer(get(path, before.header("ETag")));
      EXPECT_EQ(after.status, 200) << path << ", " << change.what;
      EXPECT_NE(after.header("ETag"), before.header("ETag")) << path << ", " << change.what;
      EXPECT_EQ(made(), made_before + 1) << path << ", " << change.what;
    }
  }
  EXPECT_NE(dashboard.answer(get("/")).text().find("Bea"), std::string::npos);
}

// However often a page was answered unchanged, the first request after a change gets the
// new page, whether the file was written in place, replaced by another renamed over it or
// only given another time.
TEST_F(DashboardCacheTest, AChangeAfterManyUnchangedAnswersGivesTheNewPage) {
  const fs::path year_file = folder.path() / "1990.GLF";
  const auto add_round = [](const fs::path& file) {
    std::ofstream(file, std::ios::binary | std::ios::app) << std::string(RoundRecord::kSize, '\0');
  };
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"written in place", [&] { add_round(year_file); }},
      {"renamed over",
       [&] {
         const fs::path other = folder.path() / "1990.new";
         fs::copy_file(year_file, other);
         add_round(other);
         fs::rename(other, year_file);
       }},
      {"the time alone", [&] { age(year_file, 30); }},
  };
  for (const auto& change : changes) {
    settle();
    const std::string before = dashboard.answer(get("/api/rounds")).header("ETag");
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(dashboard.answer(get("/api/rounds")).header("ETag"), before) << change.what;
    change.change();
    EXPECT_NE(dashboard.answer(get("/api/rounds")).header("ETag"), before) << change.what;
  }
}

// The kept answer is the page as answer() gives it, while its files are as they were.
TEST_F(DashboardCacheTest, AKeptAnswerIsGivenOnlyWhileItsFilesAreAsTheyWere) {
  EXPECT_FALSE(dashboard.kept_answer(get("/api/stats")));
  const web::Response page = dashboard.answer(get("/api/stats"));
  const std::optional<web::Response> kept = dashboard.kept_answer(get("/api/stats"));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->text(), page.text());
  EXPECT_EQ(kept->headers, page.headers);
  age(folder.path() / "1990.GLF", 30);
  EXPECT_FALSE(dashboard.kept_answer(get("/api/stats")));
  EXPECT_EQ(made(), 1u);
}

// A file changed moments ago may change again within its clock's tick without its stamp
// changing: its pages are answered and not kept until it has settled.
TEST_F(DashboardCacheTest, APageOfAFileJustChangedIsNotKept) {
  write_bytes(folder.path() / "YEAR.CFG", "1990");
  dashboard.answer(get("/"));
  dashboard.answer(get("/"));
  EXPECT_EQ(made(), 2u);
  settle();
  dashboard.answer(get("/"));
  dashboard.answer(get("/"));
  EXPECT_EQ(made(), 3u);
}

TEST_F(DashboardCacheTest, ErrorsAndRedirectionsAreNotKept) {
  const struct {
    const char* path;
    web::Field query;
  } requests[] = {{"/round/1990/999", {}}, {"/", {"year", "x"}}, {"/course/1", {"course", "2"}}};
  for (const auto& asked : requests) {
    web::Request request = get(asked.path);
    if (!asked.query.first.empty()) request.query = {asked.query};
    const std::size_t before = made();
    const int status = dashboard.answer(request).status;
    EXPECT_NE(status, 200) << asked.path;
    EXPECT_EQ(dashboard.answer(request).status, status) << asked.path;
    EXPECT_EQ(made(), before + 2) << asked.path;
  }
  EXPECT_EQ(dashboard.kept_counts().entries, 0u);
}

TEST(DashboardCacheCap, NoMoreThanTheCapIsKept) {
  WebFolder folder;
  settle(folder.path());
  const web::Dashboard dashboard{
      settings_of(folder.path(), {.entries = 2, .bytes = std::size_t{1} << 20})};
  for (const char* path : {"/", "/round/1990/1", "/round/1990/2", "/round/1990/3"})
    EXPECT_EQ(dashboard.answer(get(path)).status, 200) << path;
  EXPECT_EQ(dashboard.kept_counts().entries, 2u);
  EXPECT_EQ(dashboard.kept_counts().made, 4u);
}

}  // namespace
}  // namespace zelko::testing
