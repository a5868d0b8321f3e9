// Entering a round through the dashboard over HTTP: the save and what it writes, a save sent
// twice, the keeper holding the year file, refused values and refused requests.
#include <gtest/gtest.h>

#include "data/details_file.h"
#include "data/history_file.h"
#include "data/year_file.h"
#include "tests/web/web_fixture.h"

namespace zelko::testing {
namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The fixture's 1990 file holds four records; an entered round is record 5.
constexpr std::uintmax_t kFixtureBytes = std::uintmax_t{4} * 74;

class RoundEntryHttpTest : public ::testing::Test {
 protected:
  RoundEntryHttpTest() : served(folder.path()) {}

  std::filesystem::path year_file() const { return folder.path() / "1990.GLF"; }
  std::string origin() const { return "http://" + served.host(); }

  // The anti-forgery token as the entry page holds it.
  std::string form_token() const {
    const httplib::Result page = served.get("/enter");
    const std::string lead = "name=\"form_token\" value=\"";
    const std::size_t at = page ? page->body.find(lead) : std::string::npos;
    if (at == std::string::npos) return {};
    const std::size_t begin = at + lead.size();
    return page->body.substr(begin, page->body.find('"', begin) - begin);
  }

  // A round at Pine (course 1, par 4 on every hole) of 05-06-1990, 5 on every hole, but for
  // the fields of `changed` ("hole_1=3&putts_1=2").
  static std::string round_body(const std::string& token, const std::string& changed = {}) {
    std::vector<std::string> fields = {"form_token=" + token, "date=1990-05-06", "course=1"};
    for (int hole = 1; hole <= 18; ++hole) fields.push_back("hole_" + std::to_string(hole) + "=5");
    std::string body;
    for (const std::string& field : fields) {
      const std::string name = field.substr(0, field.find('=') + 1);
      if (("&" + changed).find("&" + name) == std::string::npos) body += "&" + field;
    }
    return body.substr(1) + (changed.empty() ? "" : "&" + changed);
  }

  httplib::Result post(const std::string& body, httplib::Headers headers = {},
                       const std::string& type = "application/x-www-form-urlencoded") const {
    if (headers.find("Origin") == headers.end()) headers.emplace("Origin", origin());
    httplib::Client client("127.0.0.1", served.port());
    return client.Post("/enter", headers, body, type);
  }

  WebFolder folder;
  Served served;
};

TEST_F(RoundEntryHttpTest, TheEntryPageHasAFormOfEveryHole) {
  const httplib::Result page = served.get("/enter");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Cache-Control"), "no-store");
  EXPECT_TRUE(has(page->body, "method=\"post\" action=\"/enter\""));
  EXPECT_TRUE(has(page->body, "name=\"hole_18\""));
  EXPECT_FALSE(form_token().empty());
  // The course last played (round 3) comes first.
  EXPECT_LT(page->body.find("Maple Hollow"), page->body.find("&lt;b&gt;Pine"));
}

TEST_F(RoundEntryHttpTest, ASaveAppendsTheRoundAndNamesIt) {
  const httplib::Result saved = post(round_body(form_token(), "hole_1=3"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->status, 201);
  // 3 + 17 * 5 = 88 over par 72: +16.
  EXPECT_TRUE(has(saved->body, "Round 5 of 1990: 88, +16 against par.")) << saved->body;
  EXPECT_TRUE(has(saved->body, "href=\"/round/1990/5\""));
  const std::vector<RoundRecord> records = read_records(year_file());
  ASSERT_EQ(records.size(), 5U);
  std::vector<int> holes = every_hole(5);
  holes[0] = 3;
  EXPECT_EQ(records[4], round_at("<b>Pine</b>", 5, holes, "05-06-1990"));
}

TEST_F(RoundEntryHttpTest, TheDetailsGoToTheSideFile) {
  const httplib::Result saved = post(round_body(form_token(), "putts_2=2&fairway_2=left"));
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->status, 201) << saved->body;
  const std::vector<RoundRecord> records = read_records(year_file());
  ASSERT_EQ(records.size(), 5U);
  const DetailsLookup found = DetailsReader(details_path_beside(year_file())).lookup(5, records[4]);
  ASSERT_EQ(found.status, DetailsStatus::Found);
  EXPECT_EQ(found.details->hole(2).putts, HoleCount(2));
  EXPECT_EQ(found.details->hole(2).fairway, Fairway::Left);
  EXPECT_EQ(found.details->hole(1), HoleDetails{});
}

TEST_F(RoundEntryHttpTest, ASaveSentTwiceAddsTheRoundOnce) {
  const std::string body = round_body(form_token());
  ASSERT_EQ(post(body)->status, 201);
  const httplib::Result again = post(body);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200);
  EXPECT_TRUE(has(again->body, "already saved. Round 5 of 1990: 90, +18 against par."));
  EXPECT_EQ(read_records(year_file()).size(), 5U);
}

TEST_F(RoundEntryHttpTest, WhileTheKeeperHoldsTheYearFileNothingIsWritten) {
  const std::chrono::milliseconds before = lock_limit();
  set_lock_limit(std::chrono::milliseconds(50));
  {
    YearFile keeper = YearFile::open_locked(year_file(), YearFile::Creation::Never);
    const httplib::Result refused = post(round_body(form_token()));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503);
    EXPECT_TRUE(has(refused->body, "The keeper is open on 1990.GLF")) << refused->body;
    // The form comes back with what was sent.
    EXPECT_TRUE(has(refused->body, "name=\"hole_1\" value=\"5\""));
  }
  set_lock_limit(before);
  EXPECT_EQ(std::filesystem::file_size(year_file()), kFixtureBytes);
}

TEST_F(RoundEntryHttpTest, ARefusedValueNamesItsHole) {
  const struct {
    const char* changed;
    const char* problem;
  } cases[] = {
      {"hole_3=x", "hole_3 &quot;x&quot; is not"},
      {"hole_7=21", "hole_7 &quot;21&quot; is not a whole number of strokes from 1 to 20"},
      {"hole_4=", "holes 1 to 9"},
      {"hole_5=2&putts_5=3", "hole 5 holds 3 putts"},
      {"hole_6=4&fairway_6=over", "fairway_6 &quot;over&quot; is not"},
      {"date=1990-02-30", "date"},
  };
  const std::string token = form_token();
  for (const auto& c : cases) {
    const httplib::Result refused = post(round_body(token, c.changed));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 422) << c.changed;
    EXPECT_TRUE(has(refused->body, c.problem)) << c.changed << "\n" << refused->body;
  }
  EXPECT_EQ(std::filesystem::file_size(year_file()), kFixtureBytes);
}

TEST_F(RoundEntryHttpTest, AWriteFromElsewhereIsRefused) {
  const std::string token = form_token();
  const std::string body = round_body(token);
  const struct {
    std::string body;
    httplib::Headers headers;
    std::string type;
    int status;
  } cases[] = {
      {round_body(""), {}, "application/x-www-form-urlencoded", 403},
      {round_body(std::string(token.size(), 'A')), {}, "application/x-www-form-urlencoded", 403},
      {body, {{"Origin", "http://evil.example"}}, "application/x-www-form-urlencoded", 403},
      {body, {{"Origin", "null"}}, "application/x-www-form-urlencoded", 403},
      {body, {{"Origin", origin() + "0"}}, "application/x-www-form-urlencoded", 403},
      {body,
       {{"Origin", ""}, {"Referer", "http://evil.example/enter"}},
       "application/x-www-form-urlencoded",
       403},
      {body, {}, "text/plain", 415},
      {body, {}, "multipart/form-data; boundary=x", 415},
      {body + "&pad=" + std::string(web::kMostBodyBytes, 'a'),
       {},
       "application/x-www-form-urlencoded",
       413},
  };
  for (const auto& c : cases) {
    const httplib::Result refused = post(c.body, c.headers, c.type);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, c.status) << c.type;
    EXPECT_EQ(refused->get_header_value("Cache-Control"), "no-store");
  }
  EXPECT_EQ(std::filesystem::file_size(year_file()), kFixtureBytes);
  // The token may come in its header instead of the form.
  std::string without = body.substr(body.find('&'));
  const httplib::Result saved = post(without, {{"X-Zelko-Form-Token", token}});
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->status, 201);
}

TEST_F(RoundEntryHttpTest, AChangeRewritesTheRoundInPlaceWithItsHistory) {
  const httplib::Result form = served.get("/enter?year=1990&round=2");
  ASSERT_TRUE(form);
  ASSERT_EQ(form->status, 200);
  // Round 2 as stored: 3 on hole 1, 4 on the others, at Pine, on 04-08-1990.
  EXPECT_TRUE(has(form->body, "name=\"hole_1\" value=\"3\""));
  EXPECT_TRUE(has(form->body, "name=\"round\" value=\"2\""));
  std::string body = "form_token=" + form_token() + "&year=1990&round=2&date=04-08-1990&course=1";
  for (int hole = 1; hole <= 18; ++hole) body += "&hole_" + std::to_string(hole) + "=4";
  const httplib::Result changed = post(body);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->status, 200);
  // 18 fours on par 4 holes: 72, level; the history's first change.
  EXPECT_TRUE(has(changed->body, "Round 2 of 1990: 72, level par. Changed;")) << changed->body;
  EXPECT_TRUE(has(changed->body, "zelko restore 1990 2 1 brings it back"));
  const std::vector<RoundRecord> records = read_records(year_file());
  ASSERT_EQ(records.size(), 4U);
  EXPECT_EQ(records[1], round_at("<b>Pine</b>", 2, every_hole(4), "04-08-1990"));
  const std::vector<RoundChangeRecord> history = read_history(history_path_beside(year_file()));
  ASSERT_EQ(history.size(), 1U);
  EXPECT_EQ(history[0].kind, ChangeKind::Edit);
  // The same change sent again changes nothing more.
  const httplib::Result again = post(body);
  ASSERT_TRUE(again);
  EXPECT_TRUE(has(again->body, "It was already so: nothing changed."));
  EXPECT_EQ(read_history(history_path_beside(year_file())).size(), 1U);
}

TEST_F(RoundEntryHttpTest, ADeletionAsksFirstAndUndeleteBringsTheRoundBack) {
  const httplib::Result question = served.get("/round/1990/1/delete");
  ASSERT_TRUE(question);
  EXPECT_TRUE(has(question->body, "Delete round 1, 04-01-1990, &lt;b&gt;Pine&lt;/b&gt;, 90?"));
  EXPECT_TRUE(has(question->body, "zelko undelete 1 --year 1990"));
  EXPECT_EQ(read_records(year_file())[0].round_number, 1);
  const std::string token = "form_token=" + form_token();
  httplib::Client client("127.0.0.1", served.port());
  const httplib::Headers from_here = {{"Origin", origin()}};
  EXPECT_EQ(client
                .Post("/round/1990/1/delete", from_here, "form_token=wrong",
                      "application/x-www-form-urlencoded")
                ->status,
            403);
  const httplib::Result deleted =
      client.Post("/round/1990/1/delete", from_here, token, "application/x-www-form-urlencoded");
  ASSERT_TRUE(deleted);
  EXPECT_EQ(deleted->status, 200);
  EXPECT_EQ(read_records(year_file())[0].round_number, 0);
  EXPECT_TRUE(has(served.get("/round/1990/1")->body, "href=\"/round/1990/1/undelete\""));
  const httplib::Result back =
      client.Post("/round/1990/1/undelete", from_here, token, "application/x-www-form-urlencoded");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->status, 200);
  EXPECT_EQ(read_records(year_file())[0], round_at("<b>Pine</b>", 1, every_hole(5), "04-01-1990"));
  const std::vector<RoundChangeRecord> history = read_history(history_path_beside(year_file()));
  ASSERT_EQ(history.size(), 2U);
  EXPECT_EQ(history[0].kind, ChangeKind::Delete);
  EXPECT_EQ(history[1].kind, ChangeKind::Undelete);
}

TEST(RoundEntryReadOnlyTest, AReadOnlyServerTakesNoRound) {
  const WebFolder folder;
  const Served served(folder.path(), false, true);
  httplib::Client client("127.0.0.1", served.port());
  const httplib::Result posted =
      client.Post("/enter", "hole_1=5", "application/x-www-form-urlencoded");
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->status, 405);
  EXPECT_EQ(posted->get_header_value("Allow"), "GET, HEAD");
  const httplib::Result page = served.get("/enter");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 405);
  EXPECT_EQ(std::filesystem::file_size(folder.path() / "1990.GLF"), kFixtureBytes);
}

}  // namespace
}  // namespace zelko::testing
