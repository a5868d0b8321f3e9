#pragma once

#include <httplib.h>

#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/round_record.h"
#include "tests/support/files.h"
#include "web/dashboard_server.h"

namespace zelko::testing {

// A round at a course of any name, with its sums as score entry stores them.
inline RoundRecord round_at(std::string_view course, int number, const std::vector<int>& holes,
                            std::string_view date) {
  RoundRecord record;
  record.set_course_name(course);
  record.round_number = static_cast<std::int16_t>(number);
  for (std::size_t h = 0; h < holes.size() && h < 18; ++h)
    record.holes[h] = static_cast<std::int16_t>(holes[h]);
  record.front_total =
      static_cast<std::int16_t>(std::accumulate(holes.begin(), holes.begin() + 9, 0));
  record.back_total = static_cast<std::int16_t>(std::accumulate(holes.begin() + 9, holes.end(), 0));
  record.total = static_cast<std::int16_t>(record.front_total + record.back_total);
  record.set_date_played(date);
  return record;
}

// The par of "Maple Hollow" as the fixture's zelko.toml gives it: 36 out, 36 in.
inline std::vector<int> maple_par() {
  return {4, 5, 3, 4, 3, 4, 4, 5, 4, 5, 3, 4, 4, 4, 5, 3, 4, 4};
}

// A folder of two configured courses, "<b>Pine</b>" (par 4 on every hole, 400 yards each)
// and "Maple Hollow", with YEAR.CFG at 1990 and four rounds of 1990:
//   1 Pine   04-01-1990  5 on every hole: 45 45 90
//   2 Pine   04-08-1990  4 on every hole, 3 on hole 1: 35 36 71
//   3 Maple  04-15-1990  par: 36 36 72
//   4 Pine   04-20-1990  deleted, 6 on every hole: 108
// So the season has 3 rounds, average 233 / 3 = 77.67, best 71 (round 2), worst 90.
class WebFolder {
 public:
  WebFolder() {
    write_bytes(path() / "YEAR.CFG", "1990");
    write_bytes(path() / "zelko.toml", kToml);
    write_records(path() / "1990.GLF",
                  {round_at("<b>Pine</b>", 1, every_hole(5), "04-01-1990"),
                   round_at("<b>Pine</b>", 2, holes_with_first(3), "04-08-1990"),
                   round_at("Maple Hollow", 3, maple_par(), "04-15-1990"),
                   round_at("<b>Pine</b>", 0, every_hole(6), "04-20-1990")});
  }
  const std::filesystem::path& path() const { return folder_.path(); }

  static constexpr const char* kToml =
      "golfer = \"Ann & Co\"\n"
      "[[course]]\nname = \"<b>Pine</b>\"\n"
      "par = [4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4]\n"
      "yards = [400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400,400]\n"
      "[[course]]\nname = \"Maple Hollow\"\n"
      "par = [4,5,3,4,3,4,4,5,4,5,3,4,4,4,5,3,4,4]\n"
      "yards = [350,480,160,390,170,400,380,500,410,520,150,360,400,420,510,140,370,390]\n";

 private:
  static std::vector<int> holes_with_first(int strokes) {
    std::vector<int> holes = every_hole(4);
    holes[0] = strokes;
    return holes;
  }
  TempFolder folder_;
};

// The dashboard of a folder served on a free port of 127.0.0.1 while the value lives.
class Served {
 public:
  explicit Served(const std::filesystem::path& folder, bool with_token = false,
                  bool read_only = false)
      : server_(settings(folder, with_token, read_only)), thread_([this] { server_.run(); }) {}
  ~Served() {
    server_.stop();
    thread_.join();
  }
  Served(const Served&) = delete;
  Served& operator=(const Served&) = delete;

  int port() const { return server_.port(); }
  const std::optional<std::string>& token() const { return server_.token(); }
  std::string host() const { return "127.0.0.1:" + std::to_string(port()); }

  httplib::Result get(const std::string& path, const httplib::Headers& headers = {}) const {
    httplib::Client client("127.0.0.1", port());
    return client.Get(path, headers);
  }

 private:
  static web::ServeSettings settings(const std::filesystem::path& folder, bool with_token,
                                     bool read_only) {
    web::ServeSettings settings;
    settings.read_only = read_only;
    settings.folder = folder;
    settings.port = 0;
    settings.with_token = with_token;
    settings.threads = 2;
    return settings;
  }
  web::DashboardServer server_;
  std::thread thread_;
};

}  // namespace zelko::testing
