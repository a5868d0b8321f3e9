// zelko serve as a program: the address it prints, the JSON documents it serves, the token
// of --listen, and the stop on a signal. The server listens on a free port of 127.0.0.1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "data/details_file.h"
#include "tests/cli/cli_fixture.h"
#include "tests/cli/zelko_run.h"

namespace zelko::testing {
namespace {

// zelko started with these arguments, its standard output read through a pipe and its
// standard error kept in a file; killed if it still runs at the end.
class ServeRun {
 public:
  explicit ServeRun(std::vector<std::string> args, const std::string& path_first = {}) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) throw std::runtime_error("pipe failed");
    std::string program = ZELKO_PATH;
    std::vector<char*> argv = {program.data()};
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string err_path = (capture_.path() / "err").string();
    child_ = ::fork();
    if (child_ < 0) throw std::runtime_error("fork failed");
    if (child_ == 0) {
      const int in = ::open("/dev/null", O_RDONLY);
      const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(in, 0);
      ::dup2(pipe_ends[1], 1);
      ::dup2(err, 2);
      ::close(pipe_ends[0]);
      if (!path_first.empty())
        ::setenv("PATH", (path_first + ":" + std::getenv("PATH")).c_str(), 1);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(pipe_ends[1]);
    out_ = pipe_ends[0];
  }
  ~ServeRun() {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    ::close(out_);
  }
  ServeRun(const ServeRun&) = delete;
  ServeRun& operator=(const ServeRun&) = delete;

  // The first line of standard output, without its end; empty when none came in 10 s.
  std::string first_line() {
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      pollfd ready{out_, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      char c = 0;
      if (::read(out_, &c, 1) != 1) break;
      if (c == '\n') return line;
      line += c;
    }
    return {};
  }

  // The exit status after the signal (128 + the signal that ended it, if one did).
  int stop(int signal) {
    ::kill(child_, signal);
    int status = 0;
    ::waitpid(child_, &status, 0);
    child_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  // The exit status of a run that ends by itself.
  int wait() {
    int status = 0;
    ::waitpid(child_, &status, 0);
    child_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  std::string err() const { return file_bytes(capture_.path() / "err"); }

 private:
  TempFolder capture_;
  pid_t child_ = -1;
  int out_ = -1;
};

struct Address {
  int port = 0;
  std::string token;
};

Address address_of(const std::string& line) {
  static const std::regex kAddress(R"(http://127\.0\.0\.1:(\d+)/(\?token=([A-Za-z0-9_-]+))?)");
  std::smatch match;
  if (!std::regex_match(line, match, kAddress)) return {};
  return {std::stoi(match[1]), match[3]};
}

class ServeCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<int> maple = maple_hollow_par();
    folder.write_year("1990",
                      {make_round(1, 1, maple, "04-01-1990"), even_round(2, 2, 5, "04-08-1990"),
                       even_round(1, 0, 6, "04-20-1990")});  // deleted
    folder.write_year("1989", {even_round(3, 1, 4, "09-01-1989")});
  }
  std::string body_of(int port, const std::string& path) const {
    httplib::Client client("127.0.0.1", port);
    const httplib::Result result = client.Get(path);
    return result && result->status == 200
               ? result->body
               : "status " + std::to_string(result ? result->status : -1);
  }
  // A served path and the zelko command whose output it must equal byte for byte.
  struct SameDocument {
    const char* path;
    std::vector<std::string> command;
  };
  void expect_the_commands_own(int port, const std::vector<SameDocument>& cases) const {
    for (const SameDocument& c : cases) {
      std::vector<std::string> args = {"-C", folder.dir()};
      args.insert(args.end(), c.command.begin(), c.command.end());
      const ZelkoRun run = run_zelko(args);
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(body_of(port, c.path), run.out) << c.path;
    }
  }
  CliFolder folder;
};

TEST_F(ServeCommandTest, PrintsTheAddressAndStopsAtASignalWithStatusZero) {
  for (const int signal : {SIGTERM, SIGINT}) {
    ServeRun serve({"-C", folder.dir(), "serve", "--port", "0"});
    const std::string line = serve.first_line();
    const Address address = address_of(line);
    ASSERT_GT(address.port, 0) << line << serve.err();
    EXPECT_TRUE(address.token.empty());
    EXPECT_EQ(body_of(address.port, "/").substr(0, 15), "<!DOCTYPE html>");
    EXPECT_EQ(serve.stop(signal), 0) << serve.err();
    EXPECT_NE(serve.err().find("zelko serve: stopped"), std::string::npos) << serve.err();
  }
}

TEST_F(ServeCommandTest, TheJsonDocumentsAreTheCommandsOwn) {
  ServeRun serve({"-C", folder.dir(), "serve", "--port", "0"});
  const Address address = address_of(serve.first_line());
  ASSERT_GT(address.port, 0) << serve.err();
  expect_the_commands_own(
      address.port,
      {
          {"/api/stats", {"stats", "--json"}},
          {"/api/stats?year=all&course=1", {"stats", "--all", "--course", "1", "--json"}},
          {"/api/stats?year=1989", {"stats", "--year", "1989", "--json"}},
          {"/api/handicap", {"handicap", "--json"}},
          {"/api/rounds", {"export", "--format", "json"}},
          {"/api/rounds?year=all", {"export", "--all", "--format", "json"}},
      });
  // A course chosen keeps the export's rounds at that course.
  const nlohmann::json maple = nlohmann::json::parse(body_of(address.port, "/api/rounds?course=1"));
  ASSERT_EQ(maple["rounds"].size(), 1u);
  EXPECT_EQ(maple["rounds"][0]["course"], "Maple Hollow");
  EXPECT_EQ(serve.stop(SIGTERM), 0);
}

// A folder that keeps hole details only in a side file (no zelko.toml): 1990's first round
// has two putts on hole 1; 1989's side file is not one, so its round comes without details.
TEST_F(ServeCommandTest, TheRoundsDocumentWithHoleDetailsIsTheExportsOwn) {
  RoundDetails details;
  details.hole(1).putts = 2;
  write_round_details(folder.path() / "1990.GLX", 1,
                      make_round(1, 1, maple_hollow_par(), "04-01-1990"), details);
  write_bytes(folder.path() / "1989.GLX", std::string(40, 'x'));
  ServeRun serve({"-C", folder.dir(), "serve", "--port", "0"});
  const Address address = address_of(serve.first_line());
  ASSERT_GT(address.port, 0) << serve.err();
  expect_the_commands_own(
      address.port, {
                        {"/api/rounds", {"export", "--format", "json"}},
                        {"/api/rounds?year=1989", {"export", "--year", "1989", "--format", "json"}},
                        {"/api/rounds?year=all", {"export", "--all", "--format", "json"}},
                    });
  const nlohmann::json season = nlohmann::json::parse(body_of(address.port, "/api/rounds"));
  ASSERT_EQ(season["rounds"].size(), 2u);
  EXPECT_EQ(season["rounds"][0]["details"]["putts"][0], 2);
  EXPECT_TRUE(season["rounds"][1]["details"]["putts"][0].is_null());
  EXPECT_TRUE(season["rounds"][1]["tee"].is_null());
  const nlohmann::json before =
      nlohmann::json::parse(body_of(address.port, "/api/rounds?year=1989"));
  ASSERT_EQ(before["rounds"].size(), 1u);
  EXPECT_FALSE(before["rounds"][0].contains("details"));
  EXPECT_FALSE(before["rounds"][0].contains("tee"));
  EXPECT_EQ(serve.stop(SIGTERM), 0);
}

// A rated course, so that the estimate has differentials, an index and course handicaps to
// write, and a nine-hole round, which the season counts apart.
TEST_F(ServeCommandTest, TheJsonDocumentsOfARatedCourseAreTheCommandsOwn) {
  write_bytes(folder.path() / "zelko.toml", kFlatlandToml);
  std::vector<RoundRecord> rounds;
  for (int n = 1; n <= 6; ++n) {
    RoundRecord round = even_round(1, n, 4 + n % 2, "05-0" + std::to_string(n) + "-1990");
    round.set_course_name("Flatland");
    rounds.push_back(round);
  }
  std::vector<int> front(18, 0);
  for (int h = 0; h < 9; ++h) front[static_cast<std::size_t>(h)] = 5;
  RoundRecord nine = make_round(1, 7, front, "05-09-1990");
  nine.set_course_name("Flatland");
  rounds.push_back(nine);
  folder.write_year("1990", rounds);

  ServeRun serve({"-C", folder.dir(), "serve", "--port", "0"});
  const Address address = address_of(serve.first_line());
  ASSERT_GT(address.port, 0) << serve.err();
  expect_the_commands_own(address.port,
                          {
                              {"/api/stats", {"stats", "--json"}},
                              {"/api/stats?course=1", {"stats", "--course", "1", "--json"}},
                              {"/api/handicap", {"handicap", "--json"}},
                              {"/api/rounds", {"export", "--format", "json"}},
                          });
  const nlohmann::json handicap = nlohmann::json::parse(body_of(address.port, "/api/handicap"));
  EXPECT_FALSE(handicap["index"].is_null());
  EXPECT_EQ(handicap["course_handicaps"].size(), 1u);
  const nlohmann::json stats = nlohmann::json::parse(body_of(address.port, "/api/stats"));
  EXPECT_EQ(stats["nine_hole_rounds"]["front"]["rounds"], 1);
  EXPECT_EQ(serve.stop(SIGTERM), 0);
}

TEST_F(ServeCommandTest, ListenAsksForTheTokenOfTheAddress) {
  ServeRun serve({"-C", folder.dir(), "serve", "--port", "0", "--listen", "127.0.0.1"});
  const std::string line = serve.first_line();
  const Address address = address_of(line);
  ASSERT_GT(address.port, 0) << line << serve.err();
  EXPECT_EQ(address.token.size(), 32u) << line;
  httplib::Client client("127.0.0.1", address.port);
  EXPECT_EQ(client.Get("/")->status, 403);
  const httplib::Result first = client.Get("/?token=" + address.token);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 303);
  EXPECT_EQ(serve.stop(SIGTERM), 0);
}

TEST_F(ServeCommandTest, OpenGivesTheAddressToXdgOpenAsOneArgument) {
  TempFolder bin;
  const std::filesystem::path opened = bin.path() / "opened";
  write_bytes(bin.path() / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" +
                                           opened.string() + ".part'\nmv '" + opened.string() +
                                           ".part' '" + opened.string() + "'\n");
  std::filesystem::permissions(bin.path() / "xdg-open", std::filesystem::perms::owner_all);
  ServeRun serve({"-C", folder.dir(), "serve", "--port", "0", "--open"}, bin.path().string());
  const std::string line = serve.first_line();
  ASSERT_GT(address_of(line).port, 0) << serve.err();
  for (int i = 0; i < 100 && !std::filesystem::exists(opened); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(file_bytes(opened), "1|" + line + "|");
  EXPECT_EQ(serve.stop(SIGTERM), 0);
}

TEST_F(ServeCommandTest, WhatCannotBeServedEndsWithItsStatus) {
  ServeRun first({"-C", folder.dir(), "serve", "--port", "0"});
  const Address taken = address_of(first.first_line());
  ASSERT_GT(taken.port, 0);
  const std::string port = std::to_string(taken.port);
  // 192.0.2.1 is of a block kept for documentation, which no machine is given.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string says;
    std::string not_said;
  } cases[] = {
      {{"--listen", "localhost"}, 64, "--listen localhost: not an IP address", ""},
      {{"--listen", ""}, 64, "--listen: no address given; give one of this machine's", ""},
      {{"--port", "70000"}, 64, "--port: 70000 is beyond the highest port, 65535", "range"},
      {{"--port", "abc"}, 64, "--port: \"abc\" is not a port number", "range"},
      {{"--port", port}, 74, "cannot listen on 127.0.0.1 port " + port, ""},
      {{"--port", port}, 74, "another program uses the port: choose another --port", ""},
      {{"--listen", "192.0.2.1", "--port", "0"},
       74,
       "192.0.2.1 is not an address of this machine: give one of this machine's",
       "--port"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"-C", folder.dir(), "serve"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ServeRun serve(args);
    EXPECT_EQ(serve.wait(), c.status) << serve.err();
    EXPECT_NE(serve.err().find(c.says), std::string::npos) << serve.err();
    if (!c.not_said.empty()) {
      EXPECT_EQ(serve.err().find(c.not_said), std::string::npos) << serve.err();
    }
  }
  EXPECT_EQ(first.stop(SIGTERM), 0);
}

}  // namespace
}  // namespace zelko::testing
