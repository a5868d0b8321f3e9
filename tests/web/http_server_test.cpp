// The HTTP server under clients that do not play fair: ranges, two hosts, pipelined
// requests, headers sent slowly and many connections from one address; and its answers
// that are ready. Each server answers
// on a free port of 127.0.0.1 with the request's path as a 1,000-byte body.
#include "web/http_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/web/loopback_connection.h"

namespace zelko::testing {
namespace {

using std::chrono::milliseconds;

constexpr std::size_t kBodySize = 1000;
const char* const kRefusal = "refused";

// The request's path, padded with dots to the body's size.
web::Response path_answer(const web::Request& request) {
  web::Response response;
  response.content_type = "text/plain";
  response.body = request.path;
  response.body.resize(kBodySize, '.');
  return response;
}

class TestServer {
 public:
  explicit TestServer(web::ServerSettings settings = {}, web::Handler handler = path_answer)
      : server_(with_defaults(std::move(settings)), std::move(handler)),
        port_(server_.bind()),
        thread_([this] { server_.run(); }) {}
  ~TestServer() {
    server_.stop();
    thread_.join();
  }
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  int port() const { return port_; }

 private:
  static web::ServerSettings with_defaults(web::ServerSettings settings) {
    settings.port = 0;
    settings.refusal = [](int) {
      web::Response refusal;
      refusal.content_type = "text/plain";
      refusal.body = kRefusal;
      return refusal;
    };
    return settings;
  }
  web::HttpServer server_;
  int port_;
  std::thread thread_;
};

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

std::string many_ranges(int count) {
  std::string ranges = "bytes=0-";
  for (int i = 1; i < count; ++i) ranges += ",0-";
  return ranges;
}

TEST(HttpServerTest, ARangeIsIgnoredAndTheAnswerIsWhole) {
  const TestServer server;
  httplib::Client client("127.0.0.1", server.port());
  const httplib::Result plain = client.Get("/page");
  ASSERT_TRUE(plain);
  ASSERT_EQ(plain->body.size(), kBodySize);
  for (const std::string& range : {std::string("bytes=0-10"), many_ranges(1000)}) {
    const httplib::Result result = client.Get("/page", {{"Range", range}});
    ASSERT_TRUE(result) << range.substr(0, 20);
    EXPECT_EQ(result->status, 200) << range.substr(0, 20);
    EXPECT_EQ(result->body, plain->body) << range.substr(0, 20);
    EXPECT_FALSE(result->has_header("Content-Range"));
  }
  // A Range the library cannot read is refused by it; its refusal is not cut into parts.
  for (const std::string& range : {std::string("bytes=0-,5-1"), many_ranges(1000) + ",5-1"}) {
    const httplib::Result result = client.Get("/page", {{"Range", range}});
    ASSERT_TRUE(result) << range.substr(0, 20);
    EXPECT_EQ(result->status, 416);
    EXPECT_EQ(result->body, kRefusal);
    EXPECT_FALSE(result->has_header("Content-Range"));
  }
}

TEST(HttpServerTest, TwoHostHeadersAreABadRequest) {
  const TestServer server;
  const struct {
    const char* hosts;
    const char* status_line;
  } cases[] = {
      {"Host: a\r\n", "HTTP/1.1 200 OK\r\n"},
      {"Host: a\r\nHost: b\r\n", "HTTP/1.1 400 Bad Request\r\n"},
      {"Host: a\r\nhost: a\r\n", "HTTP/1.1 400 Bad Request\r\n"},
  };
  for (const auto& c : cases) {
    const Connection connection(server.port(), "127.0.0.1");
    ASSERT_TRUE(connection.connected());
    ASSERT_TRUE(
        connection.send(std::string("GET / HTTP/1.1\r\n") + c.hosts + "Connection: close\r\n\r\n"));
    const std::string answer = connection.read_until_closed(milliseconds(5000));
    EXPECT_EQ(answer.substr(0, std::string(c.status_line).size()), c.status_line) << c.hosts;
  }
}

TEST(HttpServerTest, PipelinedRequestsAreAnsweredInTurn) {
  const TestServer server;
  const Connection connection(server.port(), "127.0.0.1");
  ASSERT_TRUE(connection.connected());
  ASSERT_TRUE(
      connection.send("GET /one HTTP/1.1\r\nHost: a\r\n\r\n"
                      "HEAD /two HTTP/1.1\r\nHost: a\r\n\r\n"
                      "GET /three HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n"));
  const std::string answers = connection.read_until_closed(milliseconds(5000));
  EXPECT_EQ(count_of(answers, "HTTP/1.1 200 OK\r\n"), 3u) << answers.substr(0, 400);
  const std::size_t one = answers.find("\r\n\r\n/one.");
  const std::size_t three = answers.find("\r\n\r\n/three.");
  ASSERT_NE(one, std::string::npos);
  ASSERT_NE(three, std::string::npos);
  EXPECT_LT(one, three);
  EXPECT_EQ(count_of(answers, "/two"), 0u);  // HEAD: no body
}

// Headers that come a line at a time, each well within any wait for one read, are cut off
// once the whole has taken longer than its deadline.
TEST(HttpServerTest, ARequestsHeadersHaveADeadline) {
  web::ServerSettings settings;
  settings.header_time = milliseconds(500);
  const TestServer server(settings);
  const Connection connection(server.port(), "127.0.0.1");
  ASSERT_TRUE(connection.connected());
  ASSERT_TRUE(connection.send("GET / HTTP/1.1\r\n"));
  bool cut_off = false;
  for (int line = 0; line < 50 && !cut_off; ++line) {
    connection.send("X-Slow-" + std::to_string(line) + ": 1\r\n");
    cut_off = connection.answered_within(milliseconds(100));
  }
  EXPECT_TRUE(cut_off);
  EXPECT_EQ(connection.read_until_closed(milliseconds(5000)).find("HTTP/1.1 200"),
            std::string::npos);
}

// One address may hold a few of the threads; the rest answer the others at once.
TEST(HttpServerTest, ManyConnectionsOfOneAddressLeaveThreadsForOthers) {
  web::ServerSettings settings;
  settings.threads = 8;
  settings.connections_per_address = 4;
  const TestServer server(settings);
  std::vector<std::unique_ptr<Connection>> slow;
  for (int i = 0; i < 200; ++i) {
    slow.push_back(std::make_unique<Connection>(server.port(), "127.0.0.1"));
    ASSERT_TRUE(slow.back()->connected());
    ASSERT_TRUE(slow.back()->send("GET / HTTP/1.1\r\nX-Slow: 1\r\n"));
  }
  const Connection other(server.port(), "127.0.0.2");
  ASSERT_TRUE(other.connected());
  ASSERT_TRUE(other.send("GET /other HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n"));
  const std::string answer = other.read_until_closed(milliseconds(5000));
  EXPECT_EQ(answer.substr(0, 17), "HTTP/1.1 200 OK\r\n") << answer.substr(0, 200);
}

// The answer of a kept text, the same each time it is given.
web::Response kept_answer() {
  static const auto kept = std::make_shared<const std::string>(kBodySize, 'k');
  web::Response response;
  response.content_type = "text/plain";
  response.set_header("ETag", "W/\"k\"");
  response.shared_body = kept;
  return response;
}

// The answers in what a connection received, each from its status line on.
std::vector<std::string> answers_in(const std::string& received) {
  std::vector<std::string> answers;
  for (std::size_t at = received.find("HTTP/1.1 "); at != std::string::npos;) {
    const std::size_t next = received.find("HTTP/1.1 ", at + 1);
    answers.push_back(received.substr(at, next - at));
    at = next;
  }
  return answers;
}

// A ready answer is sent byte for byte as the library writes it the first time, and as it
// writes the handler's same answer to a request it reads itself (one with a query).
TEST(HttpServerTest, ReadyAnswersAreSentAsTheLibraryWritesThem) {
  std::atomic<int> handled = 0;
  web::ServerSettings settings;
  settings.ready = [](const web::Request& request) -> std::optional<web::Response> {
    if (request.path != "/kept") return std::nullopt;
    return kept_answer();
  };
  const TestServer server(settings, [&handled](const web::Request&) {
    ++handled;
    return kept_answer();
  });
  const Connection connection(server.port(), "127.0.0.1");
  ASSERT_TRUE(connection.connected());
  ASSERT_TRUE(
      connection.send("GET /kept HTTP/1.1\r\nHost: a\r\n\r\n"
                      "GET /kept HTTP/1.1\r\nHost: a\r\n\r\n"
                      "HEAD /kept HTTP/1.1\r\nHost: a\r\n\r\n"
                      "HEAD /kept HTTP/1.1\r\nHost: a\r\n\r\n"
                      "GET /kept?x=1 HTTP/1.1\r\nHost: a\r\n\r\n"
                      "GET /kept HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n"));
  const std::vector<std::string> answers =
      answers_in(connection.read_until_closed(milliseconds(5000)));
  ASSERT_EQ(answers.size(), 6u);
  const std::string body(kBodySize, 'k');
  EXPECT_TRUE(answers[0].ends_with("\r\n\r\n" + body)) << answers[0].substr(0, 300);
  EXPECT_EQ(answers[1], answers[0]);
  EXPECT_TRUE(answers[2].ends_with("\r\n\r\n")) << answers[2];
  EXPECT_EQ(answers[3], answers[2]);
  EXPECT_EQ(answers[4], answers[0]);
  EXPECT_NE(answers[5].find("Connection: close\r\n"), std::string::npos) << answers[5];
  EXPECT_TRUE(answers[5].ends_with(body));
  EXPECT_EQ(handled, 1);
}

// A ready answer takes no turn at the handler: it is sent while every turn is taken.
TEST(HttpServerTest, ReadyAnswersWaitForNoTurn) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  web::ServerSettings settings;
  settings.answers_at_once = 1;
  settings.ready = [](const web::Request& request) -> std::optional<web::Response> {
    if (request.path != "/kept") return std::nullopt;
    return kept_answer();
  };
  const TestServer server(settings, [released](const web::Request& request) {
    released.wait();
    return path_answer(request);
  });
  // Before the server stops, whatever the test found: it waits for the answer held.
  struct Releaser {
    std::promise<void>& release;
    bool done = false;
    void now() {
      if (!done) release.set_value();
      done = true;
    }
    ~Releaser() { now(); }
  } releaser{release};
  const Connection slow(server.port(), "127.0.0.1");
  ASSERT_TRUE(slow.connected());
  ASSERT_TRUE(slow.send("GET /slow HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n"));
  const Connection kept(server.port(), "127.0.0.2");
  ASSERT_TRUE(kept.connected());
  ASSERT_TRUE(kept.send("GET /kept HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n"));
  const std::string answer = kept.read_until_closed(milliseconds(5000));
  const bool slow_answered = slow.answered_within(milliseconds(0));
  releaser.now();
  EXPECT_EQ(answer.substr(0, 17), "HTTP/1.1 200 OK\r\n") << answer.substr(0, 200);
  EXPECT_FALSE(slow_answered);
  EXPECT_EQ(slow.read_until_closed(milliseconds(5000)).substr(0, 17), "HTTP/1.1 200 OK\r\n");
}

}  // namespace
}  // namespace zelko::testing
