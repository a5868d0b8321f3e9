// The HTTP server under clients that do not play fair: ranges, two hosts, pipelined
// requests, headers sent slowly and many connections from one address. Each server answers
// on a free port of 127.0.0.1 with the request's path as a 1,000-byte body.
#include "web/http_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <thread>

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
  explicit TestServer(web::ServerSettings settings = {})
      : server_(with_defaults(std::move(settings)), path_answer),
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

}  // namespace
}  // namespace zelko::testing
