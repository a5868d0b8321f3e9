// The dashboard over HTTP: a server on a free port of 127.0.0.1, asked with cpp-httplib's
// client. The figures are those of the fixture folder, worked out in web_fixture.h.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/config.h"
#include "data/details_file.h"
#include "data/year_folder.h"
#include "tests/web/loopback_connection.h"
#include "tests/web/web_fixture.h"
#include "web/html.h"

namespace zelko::testing {
namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class DashboardHttpTest : public ::testing::Test {
 protected:
  WebFolder folder;
};

TEST_F(DashboardHttpTest, EveryPageAnswersWithTheProtectingHeaders) {
  const Served served(folder.path());
  const struct {
    const char* path;
    const char* type;
  } pages[] = {
      {"/", "text/html; charset=utf-8"},
      {"/rounds", "text/html; charset=utf-8"},
      {"/round/1990/2", "text/html; charset=utf-8"},
      {"/handicap", "text/html; charset=utf-8"},
      {"/course/1", "text/html; charset=utf-8"},
      {"/style.css", "text/css; charset=utf-8"},
      {"/favicon.svg", "image/svg+xml"},
  };
  for (const auto& page : pages) {
    const httplib::Result result = served.get(page.path);
    ASSERT_TRUE(result) << page.path;
    EXPECT_EQ(result->status, 200) << page.path << "\n" << result->body;
    EXPECT_EQ(result->get_header_value("Content-Type"), page.type) << page.path;
    EXPECT_EQ(result->get_header_value("Content-Security-Policy"), "default-src 'self'");
    EXPECT_EQ(result->get_header_value("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(result->get_header_value("Referrer-Policy"), "no-referrer");
    EXPECT_EQ(result->get_header_value("ETag").substr(0, 3), "W/\"") << page.path;
    EXPECT_FALSE(has(result->body, "<script")) << page.path;
    EXPECT_FALSE(has(result->body, "style=\"")) << page.path;
  }
}

TEST_F(DashboardHttpTest, AnUnchangedPageIsNotSentAgain) {
  const Served served(folder.path());
  const httplib::Result first = served.get("/round/1990/2");
  ASSERT_TRUE(first);
  const std::string etag = first->get_header_value("ETag");
  EXPECT_FALSE(first->get_header_value("Last-Modified").empty());
  EXPECT_EQ(first->get_header_value("Cache-Control"), "no-cache");

  const httplib::Result again = served.get("/round/1990/2", {{"If-None-Match", etag}});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 304);
  EXPECT_TRUE(again->body.empty());
  EXPECT_EQ(again->get_header_value("ETag"), etag);

  // A round saved meanwhile: the page is new.
  std::ofstream(folder.path() / "1990.GLF", std::ios::binary | std::ios::app)
      << std::string(RoundRecord::kSize, '\0');
  const httplib::Result changed = served.get("/round/1990/2", {{"If-None-Match", etag}});
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->status, 200);
  EXPECT_NE(changed->get_header_value("ETag"), etag);
}

// A tag names a page that is there: whatever tag a request holds, a page that is not there
// answers so.
TEST_F(DashboardHttpTest, APageThatIsNotThereIsNeverNotModified) {
  const Served served(folder.path());
  const std::string round_2_tag = served.get("/round/1990/2")->get_header_value("ETag");
  for (const std::string& tag : {std::string("*"), round_2_tag}) {
    for (const char* path : {"/round/1990/999", "/round/1991/1", "/api/round/1990/999",
                             "/?year=1980", "/rounds?year=1980", "/course/9"}) {
      const httplib::Result result = served.get(path, {{"If-None-Match", tag}});
      ASSERT_TRUE(result) << path;
      EXPECT_EQ(result->status, 404) << path << " " << tag;
      EXPECT_FALSE(result->body.empty()) << path;
    }
  }
}

// Two pages made from the same files have tags of their own.
TEST_F(DashboardHttpTest, EveryPageHasItsOwnTag) {
  const Served served(folder.path());
  const std::string round_2_tag = served.get("/round/1990/2")->get_header_value("ETag");
  const std::string round_3_tag = served.get("/round/1990/3")->get_header_value("ETag");
  EXPECT_NE(round_2_tag, round_3_tag);
  const httplib::Result other = served.get("/round/1990/3", {{"If-None-Match", round_2_tag}});
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 200);
  EXPECT_NE(served.get("/rounds")->get_header_value("ETag"),
            served.get("/api/rounds")->get_header_value("ETag"));
}

TEST_F(DashboardHttpTest, HeadGivesTheHeadersWithoutTheBody) {
  const Served served(folder.path());
  httplib::Client client("127.0.0.1", served.port());
  const httplib::Result head = client.Head("/");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_TRUE(head->body.empty());
  EXPECT_EQ(head->get_header_value("ETag"), served.get("/")->get_header_value("ETag"));
}

// A client that takes no compression is sent the kept text as it is: its length told, the
// text whole for GET, nothing of it for HEAD, and nothing again when the tag still holds.
TEST_F(DashboardHttpTest, AnUncompressedAnswerIsWholeAndHeadAndNotModifiedStillHold) {
  const Served served(folder.path());
  const auto ask = [&](const std::string& method, const std::string& extra = "") {
    const Connection connection(served.port(), "127.0.0.1");
    EXPECT_TRUE(connection.connected());
    EXPECT_TRUE(connection.send(method + " /api/stats HTTP/1.1\r\nHost: " + served.host() +
                                "\r\nConnection: close\r\n" + extra + "\r\n"));
    return connection.read_until_closed(std::chrono::seconds(10));
  };
  const auto split = [](const std::string& answer) {
    const std::size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::pair<std::string, std::string>{answer, ""}
                                    : std::pair<std::string, std::string>{answer.substr(0, end + 2),
                                                                          answer.substr(end + 4)};
  };
  const std::string expected = served.get("/api/stats")->body;  // compressed, then unpacked
  ASSERT_FALSE(expected.empty());
  const std::string length = "Content-Length: " + std::to_string(expected.size()) + "\r\n";

  const auto [get_head, get_body] = split(ask("GET"));
  EXPECT_TRUE(has(get_head, "HTTP/1.1 200 OK\r\n")) << get_head;
  EXPECT_TRUE(has(get_head, length)) << get_head;
  EXPECT_FALSE(has(get_head, "Content-Encoding")) << get_head;
  EXPECT_EQ(get_body, expected);

  const auto [head_head, head_body] = split(ask("HEAD"));
  EXPECT_TRUE(has(head_head, "HTTP/1.1 200 OK\r\n")) << head_head;
  EXPECT_TRUE(has(head_head, length)) << head_head;
  EXPECT_TRUE(head_body.empty());

  const std::string etag = served.get("/api/stats")->get_header_value("ETag");
  const auto [same_head, same_body] = split(ask("GET", "If-None-Match: " + etag + "\r\n"));
  EXPECT_TRUE(has(same_head, "HTTP/1.1 304 Not Modified\r\n")) << same_head;
  EXPECT_TRUE(same_body.empty());
}

TEST_F(DashboardHttpTest, OnlyGetAndHeadAreAnswered) {
  const Served served(folder.path());
  httplib::Client client("127.0.0.1", served.port());
  const httplib::Result results[] = {
      client.Post("/", "x", "text/plain"), client.Put("/rounds", "x", "text/plain"),
      client.Delete("/round/1990/1"), client.Options("/"), client.Patch("/", "x", "text/plain")};
  for (const httplib::Result& result : results) {
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 405);
    EXPECT_EQ(result->get_header_value("Allow"), "GET, HEAD");
    EXPECT_EQ(result->get_header_value("Content-Security-Policy"), "default-src 'self'");
  }
}

TEST_F(DashboardHttpTest, WhatIsNotThereIsNotFound) {
  const Served served(folder.path());
  const struct {
    const char* path;
    const char* says;
  } cases[] = {
      {"/nothing", "There is no page /nothing here."},
      {"/rounds/", "There is no page /rounds/ here."},
      {"/round/19x0/1", "There is no page"},
      {"/round/1990/9", "There is no round 9 in 1990; the year has 4 rounds."},
      {"/round/1990/0", "There is no round 0 in 1990; the year has 4 rounds."},
      {"/round/1985/1", "There are no rounds of 1985 in this folder."},
      {"/course/3", "There is no course 3; the courses are numbered 1 to 2."},
  };
  for (const auto& c : cases) {
    const httplib::Result result = served.get(c.path);
    ASSERT_TRUE(result) << c.path;
    EXPECT_EQ(result->status, 404) << c.path;
    EXPECT_TRUE(has(result->body, c.says)) << c.path << "\n" << result->body;
    EXPECT_FALSE(has(result->body, folder.path().string())) << c.path;  // never the machine's path
    EXPECT_TRUE(has(result->body, ">Back to the season</a>")) << c.path;
  }
}

TEST_F(DashboardHttpTest, AFilterValueThatIsNoneIsABadRequest) {
  const Served served(folder.path());
  const struct {
    const char* path;
    const char* says;
  } cases[] = {
      {"/?year=19", "year &quot;19&quot;: a year is four digits, such as 1990, or all"},
      {"/rounds?course=3", "course &quot;3&quot;: the courses are numbered 1 to 2"},
      {"/?course=%3Cb%3E", "course &quot;&lt;b&gt;&quot;"},
  };
  for (const auto& c : cases) {
    const httplib::Result result = served.get(c.path);
    ASSERT_TRUE(result) << c.path;
    EXPECT_EQ(result->status, 400) << c.path;
    EXPECT_TRUE(has(result->body, c.says)) << c.path << "\n" << result->body;
  }
}

TEST_F(DashboardHttpTest, TheHostMustNameTheServedAddress) {
  const Served served(folder.path());
  const std::string port = std::to_string(served.port());
  const struct {
    std::string host;
    int status;
  } cases[] = {
      {"127.0.0.1:" + port, 200},
      {"localhost:" + port, 200},
      {"LOCALHOST:" + port, 200},
      {"rebound.example:" + port, 421},
      {"127.0.0.1:1", 421},
      {"127.0.0.1", 421},
      {"", 421},
  };
  for (const auto& c : cases) {
    const httplib::Result result = served.get("/", {{"Host", c.host}});
    ASSERT_TRUE(result) << c.host;
    EXPECT_EQ(result->status, c.status) << c.host;
    if (c.status == 421) {
      EXPECT_FALSE(has(result->body, "Ann")) << c.host;
    }
  }
}

TEST_F(DashboardHttpTest, WithATokenEveryRequestNeedsIt) {
  const Served served(folder.path(), true);
  ASSERT_TRUE(served.token());
  const std::string token = *served.token();
  for (const char* path : {"/", "/style.css", "/round/1990/1", "/nothing"}) {
    const httplib::Result result = served.get(path);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 403) << path;
    EXPECT_FALSE(has(result->body, "Ann")) << path;
  }
  EXPECT_EQ(served.get("/?token=" + token.substr(1) + "x")->status, 403);

  // The first visit brings the token in the address; the answer keeps it in a cookie and
  // leads to the same page without it.
  const httplib::Result first = served.get("/rounds?year=1990&token=" + token);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 303);
  EXPECT_EQ(first->get_header_value("Location"), "/rounds?year=1990");
  EXPECT_EQ(first->get_header_value("Set-Cookie"),
            "zelko_token=" + token + "; Path=/; HttpOnly; SameSite=Strict");

  const httplib::Headers cookie = {{"Cookie", "zelko_token=" + token}};
  for (const char* path : {"/rounds?year=1990", "/style.css", "/round/1990/1"})
    EXPECT_EQ(served.get(path, cookie)->status, 200) << path;
  EXPECT_EQ(served.get("/", {{"Cookie", "zelko_token=" + token + "x"}})->status, 403);
  EXPECT_EQ(
      served.get("/", {{"Cookie", "zelko_token=" + token}, {"Host", "rebound.example"}})->status,
      421);
}

TEST_F(DashboardHttpTest, DataTextsAreEscaped) {
  const Served served(folder.path());
  for (const char* path : {"/", "/rounds", "/round/1990/1", "/course/1", "/handicap"}) {
    const std::string body = served.get(path)->body;
    EXPECT_FALSE(has(body, "<b>Pine</b>")) << path;
    EXPECT_TRUE(has(body, "Ann &amp; Co")) << path;
  }
  EXPECT_TRUE(has(served.get("/rounds")->body, "<td>&lt;b&gt;Pine&lt;/b&gt;</td>"));
  EXPECT_TRUE(has(served.get("/course/1")->body, "<h1>&lt;b&gt;Pine&lt;/b&gt;, 1990</h1>"));
}

TEST_F(DashboardHttpTest, TheSeasonAndItsRounds) {
  const Served served(folder.path());
  const std::string season = served.get("/")->body;
  EXPECT_TRUE(has(season, "<h1>Season 1990</h1>"));
  EXPECT_TRUE(has(season, "data-figure=\"rounds\">3</p>"));
  EXPECT_TRUE(has(season, "data-figure=\"average\">77.67</p>"));
  EXPECT_TRUE(has(season, "data-figure=\"best\"><a href=\"/round/1990/2\">71</a>"));
  EXPECT_TRUE(has(season, "<svg class=\"chart\"")) << season;

  // Newest first; the deleted round is not there.
  const std::string rounds = served.get("/rounds")->body;
  const std::size_t third = rounds.find("href=\"/round/1990/3\"");
  const std::size_t second = rounds.find("href=\"/round/1990/2\"");
  const std::size_t first = rounds.find("href=\"/round/1990/1\"");
  ASSERT_NE(first, std::string::npos);
  EXPECT_LT(third, second);
  EXPECT_LT(second, first);
  EXPECT_FALSE(has(rounds, "href=\"/round/1990/4\""));
  EXPECT_TRUE(has(rounds, "3 rounds, the newest first."));

  const std::string maple = served.get("/rounds?course=2")->body;
  EXPECT_TRUE(has(maple, "1 round, the newest first."));
  EXPECT_TRUE(has(maple, "<h1>Rounds 1990, Maple Hollow</h1>"));
}

// A 1989 of one round at Pine, 5 on the first eight holes and 4 on the rest: 80. Against
// it 1990 has 2 more rounds, an average 80.00 - 77.67 = 2.33 better and a best 80 - 71 = 9
// better; 1989 is the folder's first season.
TEST_F(DashboardHttpTest, EachSeasonAgainstTheOneBefore) {
  std::vector<int> holes = every_hole(4);
  for (int h = 0; h < 8; ++h) holes[static_cast<std::size_t>(h)] = 5;
  write_records(folder.path() / "1989.GLF", {round_at("<b>Pine</b>", 1, holes, "05-01-1989")});
  const Served served(folder.path());
  const std::string season = served.get("/?year=1990")->body;
  EXPECT_TRUE(
      has(season, "data-figure=\"rounds\">3</p><p class=\"card-note\">2 more than 1989</p>"));
  EXPECT_TRUE(
      has(season, "data-figure=\"average\">77.67</p><p class=\"card-note\">2.33 better than 1989"));
  EXPECT_TRUE(has(season, "; 9 better than 1989</p>"));
  EXPECT_TRUE(has(season, "<h2>Year against year</h2>"));
  EXPECT_TRUE(has(season, "data-figure=\"year-1989-average\">80.00</td>"));
  EXPECT_TRUE(has(served.get("/?year=1989")->body,
                  "data-figure=\"rounds\">1</p><p class=\"card-note\">first season</p>"));

  const nlohmann::json years = nlohmann::json::parse(served.get("/api/years")->body);
  ASSERT_EQ(years["years"].size(), 2U);
  EXPECT_EQ(years["years"][0]["year"], "1989");
  EXPECT_EQ(years["years"][0]["average"], 80.0);
  EXPECT_EQ(years["years"][1]["rounds"], 3);
  EXPECT_EQ(years["years"][1]["best"], 71);
}

// Pine: par 4 on every hole, stroke indexes 1 to 18 in hole order, rating 72.0, slope 113,
// so a differential is the adjusted score less 72.
constexpr const char* kRatedPineToml =
    "[[course]]\nname = \"Pine\"\npar = [4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4]\n"
    "yards = [400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400]\n"
    "stroke_index = [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18]\n"
    "rating = 72.0\nslope = 113\n";

// Pine, par 4 on every hole, stroke indexes 1 to 18, rated 72.0 at 113: three rounds of 90
// give differentials of 18.0 and an index of 18.0 - 2.0 = 16.0, in force on 04-10-1990. So
// round 4's 90 there has a course handicap of 16: a stroke on stroke indexes 1 to 16, net 4
// (2 points) on those holes and net 5 (1 point) on 17 and 18: net 36 out, 38 in, 74; points
// 18 out, 16 in, 34.
TEST_F(DashboardHttpTest, AScorecardWithAnIndexShowsStrokesReceivedNetAndPoints) {
  write_bytes(folder.path() / "zelko.toml", kRatedPineToml);
  write_records(folder.path() / "1990.GLF", {round_at("Pine", 1, every_hole(5), "04-01-1990"),
                                             round_at("Pine", 2, every_hole(5), "04-02-1990"),
                                             round_at("Pine", 3, every_hole(5), "04-03-1990"),
                                             round_at("Pine", 4, every_hole(5), "04-10-1990")});
  const Served served(folder.path());
  const std::string card = served.get("/round/1990/4")->body;
  EXPECT_TRUE(has(card, "<th scope=\"row\">Strokes received</th>")) << card;
  EXPECT_TRUE(has(card,
                  "<td class=\"num\"></td><td class=\"num sum\">7</td><td class=\"num "
                  "sum\">16</td></tr>"));
  EXPECT_TRUE(has(card,
                  "<td class=\"num\">5</td><td class=\"num sum\">38</td><td class=\"num "
                  "sum\">74</td></tr>"));
  EXPECT_TRUE(has(card,
                  "<td class=\"num\">1</td><td class=\"num sum\">16</td><td class=\"num "
                  "sum\">34</td></tr>"));
  // The first round has no index before it.
  EXPECT_TRUE(has(served.get("/round/1990/1")->body, "No net score or Stableford points: "));
}

// Pine as above; 1989 three rounds of 90, so 16.0 at its end; 1990 one more 90 on 04-10-1990,
// a fourth 18.0: 18.0 - 1.0 = 17.0 at its end, 1.0 worse. That round's net 74 and 34 points
// are 1990's averages; 1989's rounds have no index before them.
TEST_F(DashboardHttpTest, TheCardsGiveTheIndexChangeAndTheNetAverages) {
  write_bytes(folder.path() / "zelko.toml", kRatedPineToml);
  write_records(folder.path() / "1989.GLF", {round_at("Pine", 1, every_hole(5), "05-01-1989"),
                                             round_at("Pine", 2, every_hole(5), "05-02-1989"),
                                             round_at("Pine", 3, every_hole(5), "05-03-1989")});
  write_records(folder.path() / "1990.GLF", {round_at("Pine", 1, every_hole(5), "04-10-1990")});
  const Served served(folder.path());
  const std::string season = served.get("/?year=1990")->body;
  EXPECT_TRUE(has(season,
                  "an estimate from every year; 17.0 at the end of 1990, 1.0 worse than "
                  "1989</p>"))
      << season;
  const std::string over = "over 1 of 1 round, with the index in force on the day</p>";
  EXPECT_TRUE(has(season, "data-figure=\"net-average\">74.0</p><p class=\"card-note\">" + over));
  EXPECT_TRUE(has(season, "data-figure=\"points\">34.0</p><p class=\"card-note\">" + over));
  const std::string first = served.get("/?year=1989")->body;
  EXPECT_TRUE(has(first, "an estimate from every year; first season</p>"));
  EXPECT_FALSE(has(first, "data-figure=\"net-average\""));
  EXPECT_TRUE(has(first, "No net score for 3 rounds: no handicap index in force on the day."));
  EXPECT_TRUE(has(served.get("/?year=all")->body, "an estimate from every year</p>"));

  const nlohmann::ordered_json years =
      nlohmann::ordered_json::parse(served.get("/api/years")->body)["years"];
  EXPECT_EQ(years[1]["net_rounds"], 1);
  EXPECT_EQ(years[1]["average_net"], 74.0);
  EXPECT_EQ(years[1]["average_points"], 34.0);
  EXPECT_TRUE(years[0]["average_net"].is_null());
  EXPECT_EQ(std::prev(years[1].end()).key(), "average_points");
  const nlohmann::ordered_json course =
      nlohmann::ordered_json::parse(served.get("/api/course/1")->body);
  EXPECT_EQ(std::prev(course.end()).key(), "net_scores");
  EXPECT_EQ(course["net_scores"]["eighteen_holes"]["average_points"], 34.0);
}

TEST_F(DashboardHttpTest, TheScorecardMarksEachHoleAgainstPar) {
  const Served served(folder.path());
  const std::string card = served.get("/round/1990/2")->body;
  // Hole 1: 3 on a par 4, a birdie, in red and circled; the others at par.
  EXPECT_TRUE(has(card,
                  "<td class=\"num stroke under birdie\"><span class=\"mark\">3</span>"
                  "<span class=\"visually-hidden\"> (birdie)</span></td>"));
  EXPECT_TRUE(has(card,
                  "<td class=\"num stroke level\"><span class=\"mark\">4</span>"
                  "<span class=\"visually-hidden\"> (par)"));
  EXPECT_TRUE(has(card, "<td class=\"num under\">-1</td>"));
  EXPECT_TRUE(has(card, "<td class=\"num sum\">35</td>"));  // out, as stored
  EXPECT_TRUE(has(card, "<dd data-figure=\"total\">71</dd>"));
  EXPECT_TRUE(has(card, "<dd>-1 (par 72, 7200 yards)</dd>"));
  EXPECT_FALSE(has(card, "deleted"));

  const std::string deleted = served.get("/round/1990/4")->body;
  EXPECT_TRUE(has(deleted, "This round is deleted"));
  EXPECT_TRUE(has(deleted, "<code>zelko undelete 4 --year 1990</code>"));
  EXPECT_TRUE(has(deleted, "<dd data-figure=\"total\">108</dd>"));
}

// Maple Hollow with two tees, Blue (its own yards) and Gold (300 yards a hole); round 3
// (Maple, par on every hole) played from Gold with some details recorded, and a round 5: a
// front nine of 5 a hole at Pine.
class DashboardDetailsTest : public DashboardHttpTest {
 protected:
  void SetUp() override {
    std::string yards = "[";
    for (int h = 0; h < 18; ++h) yards += h ? ",300" : "300";
    write_bytes(folder.path() / "zelko.toml",
                std::string(WebFolder::kToml) +
                    "[[course.tee]]\nname = \"Blue\"\nrating = 71.0\nslope = 120\n"
                    "[[course.tee]]\nname = \"Gold\"\nrating = 73.5\nslope = 131\nyards = " +
                    yards + "]\n");
    std::vector<RoundRecord> records = read_records(year_file());
    std::vector<int> front(18, 0);
    for (std::size_t h = 0; h < 9; ++h) front[h] = 5;
    records.push_back(round_at("<b>Pine</b>", 5, front, "04-22-1990"));
    write_records(year_file(), records);
    RoundDetails details;
    details.tee = 2;
    details.hole(1).putts = 2;
    details.hole(1).fairway = Fairway::Hit;
    details.hole(2).bunkers = 1;
    details.hole(3).putts = 1;
    write_round_details(folder.path() / "1990.GLX", 3, records[2], details);
  }
  std::filesystem::path year_file() const { return folder.path() / "1990.GLF"; }
};

TEST_F(DashboardDetailsTest, TheScorecardShowsTheTeeAndTheRecordedDetails) {
  const Served served(folder.path());
  const std::string card = served.get("/round/1990/3")->body;
  EXPECT_TRUE(has(card, "<dd data-figure=\"tee\">Gold (rating 73.5, slope 131)</dd>")) << card;
  // The tee's yards: 9 holes of 300 out, 18 in all.
  EXPECT_TRUE(has(card, "<td class=\"num sum\">2700</td>"));
  EXPECT_TRUE(has(card, "<dd>0 (par 72, 5400 yards)</dd>"));
  const std::string not_recorded =
      "<td class=\"num unplayed\"><span class=\"visually-hidden\">not recorded</span></td>";
  // Putts on holes 1 and 3, 3 on the front nine; a fairway hit on hole 1 of 1 recorded; a
  // bunker shot on hole 2. Nothing of penalties, so no row for them.
  EXPECT_TRUE(has(card, "<tr><th scope=\"row\">Putts</th><td class=\"num\">2</td>" + not_recorded +
                            "<td class=\"num\">1</td>"));
  EXPECT_TRUE(has(card, "<td class=\"num sum\">3</td></tr>"));
  // Hole 3 is a par 3: no fairway there.
  EXPECT_TRUE(has(card, "<tr><th scope=\"row\">Fairway</th><td class=\"num\">hit</td>" +
                            not_recorded +
                            "<td class=\"num unplayed\"><span class=\"visually-hidden\">no "
                            "fairway</span></td>"));
  EXPECT_TRUE(has(card, "<td class=\"num sum\">1 of 1</td></tr>"));
  EXPECT_TRUE(has(
      card, "<tr><th scope=\"row\">Bunker shots</th>" + not_recorded + "<td class=\"num\">1</td>"));
  EXPECT_FALSE(has(card, "Penalties"));

  // A round without details looks as it did: no tee, no detail rows.
  const std::string plain = served.get("/round/1990/2")->body;
  EXPECT_FALSE(has(plain, "data-figure=\"tee\""));
  EXPECT_FALSE(has(plain, "Putts"));
}

TEST_F(DashboardDetailsTest, AScorecardAndACourseAsJson) {
  const Served served(folder.path());
  const httplib::Result card = served.get("/api/round/1990/3");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->status, 200);
  EXPECT_EQ(card->get_header_value("Content-Type"), "application/json; charset=utf-8");
  const nlohmann::json round = nlohmann::json::parse(card->body);
  EXPECT_EQ(round["course"], "Maple Hollow");
  EXPECT_EQ(round["total"], 72);
  EXPECT_EQ(round["tee"], "Gold");
  EXPECT_EQ(round["details"]["putts"][0], 2);
  EXPECT_TRUE(round["details"]["putts"][1].is_null());
  EXPECT_EQ(round["details"]["putts"][2], 1);
  EXPECT_EQ(round["details"]["fairways"][0], "hit");
  EXPECT_EQ(round["details"]["bunkers"][1], 1);
  EXPECT_TRUE(nlohmann::json::parse(served.get("/api/round/1990/2")->body)["details"].is_null());
  EXPECT_EQ(served.get("/api/round/1990/9")->status, 404);

  // Maple Hollow in 1990: round 3 at par, so every hole level.
  const nlohmann::json course = nlohmann::json::parse(served.get("/api/course/2")->body);
  EXPECT_EQ(course["course"], "Maple Hollow");
  EXPECT_EQ(course["rounds"], 1);
  EXPECT_EQ(course["par"], 72);
  ASSERT_EQ(course["holes"].size(), 18u);
  EXPECT_EQ(course["holes"][1]["average"], 5.0);
  EXPECT_EQ(course["holes"][1]["over_par"], 0.0);
  EXPECT_EQ(served.get("/api/course/3")->status, 404);
  EXPECT_EQ(served.get("/api/rounds/1")->status, 404);
}

TEST_F(DashboardDetailsTest, ANineHoleRoundLeavesTheOtherNineEmpty) {
  const Served served(folder.path());
  const std::string card = served.get("/round/1990/5")->body;
  EXPECT_TRUE(has(card, "<dd data-figure=\"holes\">front nine</dd>"));
  // Across: the front nine's 5s and their 45 out, the back nine's holes not played, no sum
  // in, and 45 in all.
  std::string strokes = "<tr><th scope=\"row\">Strokes</th>";
  for (int h = 0; h < 9; ++h)
    strokes +=
        "<td class=\"num stroke over bogey\"><span class=\"mark\">5</span>"
        "<span class=\"visually-hidden\"> (bogey)</span></td>";
  strokes += "<td class=\"num sum\">45</td>";
  for (int h = 0; h < 9; ++h)
    strokes +=
        "<td class=\"num unplayed\">-<span class=\"visually-hidden\"> not played</span></td>";
  EXPECT_TRUE(has(card, strokes + "<td class=\"num sum\"></td><td class=\"num sum\">45</td></tr>"));
  // 45 on a par 36 nine of 3,600 yards.
  EXPECT_TRUE(has(card, "<dd>+9 (par 36, 3600 yards of the nine played)</dd>"));

  // The season counts it apart, in a section of its own; the rounds list has it.
  const std::string season = served.get("/")->body;
  EXPECT_TRUE(has(season, "data-figure=\"rounds\">3</p>"));
  EXPECT_TRUE(has(season, "<h2>Nine-hole rounds</h2>"));
  EXPECT_TRUE(has(season,
                  "data-figure=\"nine-front-rounds\">1</td><td class=\"num\">45.00</td>"
                  "<td class=\"num\">45</td>"));
  const std::string rounds = served.get("/rounds")->body;
  EXPECT_TRUE(has(rounds, "4 rounds, the newest first."));
  EXPECT_TRUE(has(rounds, "<td class=\"num\">45</td><td class=\"num\">+9</td>"));
}

// The rounds' JSON carries the details: a detail changed in the side file alone (the year
// file and the folder as they were) is a new document.
TEST_F(DashboardDetailsTest, TheRoundsJsonIsNewWhenOnlyTheSideFileChanges) {
  const Served served(folder.path());
  auto putts_on_hole_1_of_round_3 = [](const std::string& body) {
    const nlohmann::json document = nlohmann::json::parse(body);
    for (const nlohmann::json& round : document["rounds"])
      if (round["round"] == 3) return round["details"]["putts"][0];
    return nlohmann::json();
  };
  const httplib::Result first = served.get("/api/rounds");
  ASSERT_TRUE(first);
  EXPECT_EQ(putts_on_hole_1_of_round_3(first->body), 2);
  RoundDetails details;
  details.tee = 2;
  details.hole(1).putts = 3;
  write_round_details(folder.path() / "1990.GLX", 3, read_records(year_file())[2], details);
  const httplib::Result again =
      served.get("/api/rounds", {{"If-None-Match", first->get_header_value("ETag")}});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200);
  EXPECT_EQ(putts_on_hole_1_of_round_3(again->body), 3);
}

TEST_F(DashboardDetailsTest, ADamagedSideFileLeavesTheScorecardWithoutDetails) {
  write_bytes(folder.path() / "1990.GLX", "not a side file of hole details at all");
  const Served served(folder.path());
  const httplib::Result card = served.get("/round/1990/3");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->status, 200);
  EXPECT_TRUE(has(card->body, "The hole details of this round cannot be read: "));
  EXPECT_FALSE(has(card->body, "Putts"));
  EXPECT_TRUE(has(card->body, "<dd data-figure=\"total\">72</dd>"));
  // The side file is one of the files the scorecard is made from: a new one is a new page.
  std::filesystem::remove(folder.path() / "1990.GLX");
  const httplib::Result again =
      served.get("/round/1990/3", {{"If-None-Match", card->get_header_value("ETag")}});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200);
}

// Round 3's details, by hand. Holes whose putts are recorded: 1 (4 on a par 4 with 2 putts:
// 4 - 2 <= 4 - 2, a green in regulation) and 3 (3 on a par 3 with 1 putt: 3 - 1 > 3 - 2,
// missed, but par: scrambled). So greens 1 of 2, 2 putts on the one green, scrambling 1 of 1.
// A fairway hit on hole 1, the one par 4 or 5 recorded; a bunker shot on hole 2, a par 5 in
// 5: a sand save. No round has putts or penalties on every hole: nothing per round.
TEST_F(DashboardDetailsTest, TheSeasonShowsEveryDetailFigureWithWhatItIsOver) {
  const Served served(folder.path());
  const std::string season = served.get("/")->body;
  EXPECT_TRUE(has(season, "<h2>Hole details</h2>\n<p>From 1 round that records hole details."));
  const auto row = [](const char* label, const char* name, const char* value, const char* over) {
    return std::string("<tr><th scope=\"row\">") + label + "</th><td class=\"num\" data-figure=\"" +
           name + "\">" + value + "</td><td>" + over + "</td></tr>";
  };
  for (const std::string& line : {
           row("Putts per round", "details-putts", "-", "0 rounds"),
           row("Three-putts per round", "details-three-putts", "-", "0 rounds"),
           row("Putts per green in regulation", "details-putts-per-green", "2.00", "1 green"),
           row("Greens in regulation", "details-greens", "50.0%", "1 of 2 holes"),
           row("Fairways hit", "details-fairways", "100.0%", "1 of 1 par 4 and longer holes"),
           row("Fairways missed left", "details-left", "0.0%", "0 of 1 par 4 and longer holes"),
           row("Scrambling", "details-scrambling", "100.0%", "1 of 1 greens missed"),
           row("Par or better after a bunker", "details-sand-saves", "100.0%",
               "1 of 1 holes with a bunker shot"),
           row("Penalty strokes per round", "details-penalties", "-", "0 rounds"),
       })
    EXPECT_TRUE(has(season, line)) << line << "\n" << season;
  // One bar of 50% on an axis from 0 to 50, over the whole width; no round to chart putts.
  EXPECT_TRUE(has(season,
                  "<rect class=\"bar\" x=\"105.6\" y=\"64\" width=\"460.8\" height=\"168\">"
                  "<title>04-15-1990: 50.0%</title></rect>"));
  EXPECT_TRUE(has(season, "No 18-hole round records putts on every hole."));
  // Every hole apart only for one course.
  EXPECT_FALSE(has(season, "Every hole's details"));

  const nlohmann::json json = nlohmann::json::parse(served.get("/api/stats")->body);
  EXPECT_EQ(json["details"]["greens_in_regulation"],
            nlohmann::json::parse(R"({"count": 1, "holes": 2, "percent": 50.0})"));
}

TEST_F(DashboardDetailsTest, OneCourseShowsEveryHolesDetails) {
  const Served served(folder.path());
  const std::string hole_1 =
      "<tr><th scope=\"row\">1</th><td class=\"num\">4</td><td class=\"num\">2.00 (1)</td>"
      "<td class=\"num\">100.0% (1)</td><td class=\"num\">100.0% (1)</td>"
      "<td class=\"num\">- (0)</td><td class=\"num\">- (0)</td><td class=\"num\">- (0)</td></tr>";
  const std::string hole_2 =
      "<tr><th scope=\"row\">2</th><td class=\"num\">5</td><td class=\"num\">- (0)</td>"
      "<td class=\"num\">- (0)</td><td class=\"num\">- (0)</td><td class=\"num\">- (0)</td>"
      "<td class=\"num\">100.0% (1)</td><td class=\"num\">- (0)</td></tr>";
  const std::string hole_3 =
      "<tr><th scope=\"row\">3</th><td class=\"num\">3</td><td class=\"num\">1.00 (1)</td>"
      "<td class=\"num\">0.0% (1)</td><td class=\"num\">- (0)</td>"
      "<td class=\"num\">100.0% (1)</td><td class=\"num\">- (0)</td><td class=\"num\">- (0)</td>"
      "</tr>";
  for (const char* path : {"/?course=2", "/course/2"}) {
    const std::string page = served.get(path)->body;
    EXPECT_TRUE(has(page, "<h2>Hole details</h2>")) << path;
    EXPECT_TRUE(has(page, "Every hole's details (in brackets: over how many holes)")) << path;
    EXPECT_TRUE(has(page, hole_1 + "\n" + hole_2 + "\n" + hole_3)) << path << "\n" << page;
  }
  // No round at Pine records a detail.
  for (const char* path : {"/?course=1", "/course/1"})
    EXPECT_FALSE(has(served.get(path)->body, "Hole details")) << path;
}

TEST_F(DashboardHttpTest, WithoutDetailsTheSeasonHasNoDetailSection) {
  const Served served(folder.path());
  const std::string season = served.get("/")->body;
  EXPECT_EQ(served.get("/")->status, 200);
  EXPECT_FALSE(has(season, "Hole details"));
  EXPECT_FALSE(has(season, "Greens in regulation"));
  EXPECT_FALSE(has(served.get("/course/2")->body, "Hole details"));
}

TEST_F(DashboardDetailsTest, TheSideFileIsOneOfTheFilesOfTheSeason) {
  const Served served(folder.path());
  const httplib::Result first = served.get("/");
  ASSERT_TRUE(first);
  std::filesystem::remove(folder.path() / "1990.GLX");
  const httplib::Result again =
      served.get("/", {{"If-None-Match", first->get_header_value("ETag")}});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200);
  EXPECT_FALSE(has(again->body, "Hole details"));
}

TEST_F(DashboardDetailsTest, ADamagedSideFileLeavesTheSeasonWithoutDetails) {
  write_bytes(folder.path() / "1990.GLX", "not a side file of hole details at all");
  const Served served(folder.path());
  const httplib::Result season = served.get("/");
  ASSERT_TRUE(season);
  EXPECT_EQ(season->status, 200) << season->body;
  EXPECT_TRUE(has(season->body, "data-figure=\"rounds\">3</p>"));
  EXPECT_FALSE(has(season->body, "Hole details"));
}

// Flatland, at Maple Hollow's par of 72, from Back (74.0, slope 113) or Front (70.0, slope
// 113), and three rounds of 70 without details, so from the first tee, Back: differentials
// of 70 - 74.0 = -4.0; the lowest of three less 2.0 is an index of -6.0, "+6.0". Course
// handicaps: -6.0 + (74.0 - 72) = -4, "+4", from Back; -6.0 + (70.0 - 72) = -8, "+8", from
// Front.
TEST_F(DashboardHttpTest, TheHandicapGivesTheCourseHandicapOfEveryTee) {
  std::string flat = "[400";
  for (int h = 1; h < 18; ++h) flat += ",400";
  write_bytes(folder.path() / "zelko.toml",
              "[[course]]\nname = \"Flatland\"\npar = [4,5,3,4,3,4,4,5,4,5,3,4,4,4,5,3,4,4]\n"
              "yards = " +
                  flat +
                  "]\n"
                  "stroke_index = [7,15,11,1,17,5,13,3,9,8,16,12,2,18,6,14,4,10]\n"
                  "[[course.tee]]\nname = \"Back\"\nrating = 74.0\nslope = 113\n"
                  "[[course.tee]]\nname = \"Front\"\nrating = 70.0\nslope = 113\n");
  std::vector<int> seventy = maple_par();
  seventy[1] = 4;
  seventy[7] = 4;
  write_records(folder.path() / "1990.GLF", {round_at("Flatland", 1, seventy, "05-01-1990"),
                                             round_at("Flatland", 2, seventy, "05-02-1990"),
                                             round_at("Flatland", 3, seventy, "05-03-1990")});
  const Served served(folder.path());
  const std::string page = served.get("/handicap")->body;
  EXPECT_TRUE(has(page, "data-figure=\"index\">+6.0</p>")) << page;
  EXPECT_TRUE(has(page, "<caption>At the index +6.0, on every tee</caption>"));
  EXPECT_TRUE(has(page, "<th scope=\"col\">Course</th><th scope=\"col\">Tee</th>"));
  EXPECT_TRUE(has(page,
                  "<tr><th scope=\"row\">Flatland</th><td>Back</td><td class=\"num\">74.0</td>"
                  "<td class=\"num\">113</td><td class=\"num\">+4</td></tr>\n"
                  "<tr><th scope=\"row\">Flatland</th><td>Front</td><td class=\"num\">70.0</td>"
                  "<td class=\"num\">113</td><td class=\"num\">+8</td></tr>"))
      << page;
}

TEST_F(DashboardHttpTest, ADamagedFileGivesAnErrorPageAndTheOthersStillWork) {
  std::filesystem::create_directory(folder.path() / "1991.GLF");
  const Served served(folder.path());
  const httplib::Result damaged = served.get("/?year=1991");
  ASSERT_TRUE(damaged);
  EXPECT_EQ(damaged->status, 500);
  EXPECT_TRUE(has(damaged->body, "<h1>Cannot show this page</h1>"));
  // The words zelko gives for the same fault.
  std::string message;
  try {
    scan_year_file(folder.path(), "1991");
  } catch (const DataFileError& error) {
    message = error.what();
  }
  ASSERT_NE(message.find("1991.GLF is not a regular file"), std::string::npos) << message;
  EXPECT_TRUE(has(damaged->body, web::Html(message).str())) << damaged->body;
  EXPECT_EQ(damaged->get_header_value("Cache-Control"), "no-store");
  const httplib::Result json = served.get("/api/stats?year=1991");
  EXPECT_EQ(json->status, 500);
  EXPECT_EQ(json->get_header_value("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(json->body, "{\n  \"status\": 500,\n  \"error\": [\n    " +
                            nlohmann::json(message).dump() + "\n  ]\n}\n");
  EXPECT_EQ(served.get("/round/1990/1")->status, 200) << served.get("/round/1990/1")->body;
  EXPECT_EQ(served.get("/api/stats?year=1990")->status, 200);
  const httplib::Result season = served.get("/?year=1990");
  EXPECT_EQ(season->status, 200);
  // The estimate needs every year: the net scores say why they are not there.
  EXPECT_TRUE(has(season->body, "<h2>Net scores and Stableford points</h2>\n<p>Not shown: " +
                                    web::Html(message).str()))
      << season->body;
  EXPECT_EQ(served.get("/rounds?year=1990")->status, 200);
}

TEST_F(DashboardHttpTest, AYearCfgWithoutAYearStopsOnlyThePagesOfThatYear) {
  write_bytes(folder.path() / "YEAR.CFG", "next");
  std::string message;
  try {
    year_in_use(folder.path());
  } catch (const DataFileError& error) {
    message = error.what();
  }
  ASSERT_FALSE(message.empty());
  const Served served(folder.path());
  const httplib::Result season = served.get("/");
  EXPECT_EQ(season->status, 500);
  EXPECT_TRUE(has(season->body, web::Html(message).str())) << season->body;
  EXPECT_EQ(served.get("/?year=1990")->status, 200);
  EXPECT_EQ(served.get("/handicap")->status, 200);
  EXPECT_EQ(served.get("/round/1990/1")->status, 200);
}

// Without YEAR.CFG no year is in use: the page of it says so in the golfer's words, without
// the command line's flags or the folder's path; a year chosen is shown.
TEST_F(DashboardHttpTest, WithoutAYearCfgThePageAsksForAYear) {
  std::filesystem::remove(folder.path() / "YEAR.CFG");
  const Served served(folder.path());
  const httplib::Result season = served.get("/");
  EXPECT_EQ(season->status, 404);
  EXPECT_TRUE(has(season->body, "No year is in use: the data folder has no YEAR.CFG."))
      << season->body;
  EXPECT_FALSE(has(season->body, "--year"));
  EXPECT_FALSE(has(season->body, folder.path().string()));
  EXPECT_EQ(served.get("/?year=1990")->status, 200);
}

TEST_F(DashboardHttpTest, ABadConfigurationSaysWhatAndWhere) {
  write_bytes(folder.path() / "zelko.toml", "golfer = \"Ann\"\npaper = \"a5\"\n");
  std::vector<std::string> lines;
  try {
    load_config(folder.path());
  } catch (const ConfigError& error) {
    lines = error.lines();
  }
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].substr(0, 13), "zelko.toml:2:");
  const Served served(folder.path());
  for (const char* path : {"/", "/round/1990/1", "/handicap"}) {
    const httplib::Result result = served.get(path);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 500) << path;
    EXPECT_TRUE(has(result->body, web::Html(lines[0]).str())) << result->body;
  }
  EXPECT_EQ(served.get("/style.css")->status, 200);
  write_bytes(folder.path() / "zelko.toml", WebFolder::kToml);
  EXPECT_EQ(served.get("/")->status, 200);
}

TEST_F(DashboardHttpTest, RequestsBeyondTheBoundsAreRefused) {
  const Served served(folder.path());
  httplib::Headers many;
  for (int i = 0; i < 80; ++i) many.emplace("X-Field-" + std::to_string(i), "1");
  const httplib::Result headers = served.get("/", many);
  ASSERT_TRUE(headers);
  EXPECT_EQ(headers->status, 431);
  EXPECT_EQ(headers->get_header_value("Content-Security-Policy"), "default-src 'self'");

  const httplib::Result long_line = served.get("/?year=" + std::string(9000, '1'));
  ASSERT_TRUE(long_line);
  EXPECT_EQ(long_line->status, 414);
  EXPECT_EQ(long_line->get_header_value("Content-Security-Policy"), "default-src 'self'");
}

// The server as zelko serve sizes it: two hundred connections of one client that send their
// headers slowly leave the dashboard answering another client.
TEST_F(DashboardHttpTest, SlowConnectionsOfOneClientLeaveTheDashboardToOthers) {
  web::ServeSettings settings;
  settings.folder = folder.path();
  settings.port = 0;
  web::DashboardServer server(settings);
  std::thread serving([&server] { server.run(); });
  {
    std::vector<std::unique_ptr<Connection>> slow;
    for (int i = 0; i < 200; ++i) {
      slow.push_back(std::make_unique<Connection>(server.port(), "127.0.0.1"));
      slow.back()->send("GET / HTTP/1.1\r\nX-Slow: 1\r\n");
    }
    const Connection other(server.port(), "127.0.0.2");
    other.send("GET /style.css HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port()) +
               "\r\nConnection: close\r\n\r\n");
    const std::string answer = other.read_until_closed(std::chrono::milliseconds(5000));
    EXPECT_EQ(answer.substr(0, 17), "HTTP/1.1 200 OK\r\n") << answer.substr(0, 200);
  }
  server.stop();
  serving.join();
}

}  // namespace
}  // namespace zelko::testing
