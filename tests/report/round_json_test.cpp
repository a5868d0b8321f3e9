#include "report/round_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "report/rounds_report.h"

namespace zelko::report {
namespace {

RoundEntry front_nine_entry() {
  RoundEntry entry;
  entry.year = "1990";
  entry.round = 12;
  entry.date = "04-01-1990";
  entry.course = "\"Étang\"\\ \x01\t";
  for (std::size_t h = 0; h < 9; ++h) entry.holes[h] = static_cast<std::int16_t>(h + 3);
  entry.front = 63;
  entry.total = 63;
  return entry;
}

TEST(RoundJsonTest, TheNineNotPlayedHasNoScoresAndNoTotal) {
  const RoundEntry entry = front_nine_entry();
  const nlohmann::ordered_json json = round_json(entry, RoundForm::Full);
  EXPECT_EQ(json.dump(), R"({"year":"1990","round":12,"date":"04-01-1990","course":)"
                         R"("\"Étang\"\\ \u0001\t","scores":[3,4,5,6,7,8,9,10,11,null,null,null,)"
                         R"(null,null,null,null,null,null],"front":63,"back":null,"total":63,)"
                         R"("holes":"front"})");
  EXPECT_EQ(round_json(entry, RoundForm::Summary).dump(),
            R"({"year":"1990","round":12,"date":"04-01-1990","course":"\"Étang\"\\ \u0001\t",)"
            R"("total":63,"holes":"front"})");
}

// The round's text is the compact dump of its value, and the rounds document writes it one
// round a line.
TEST(RoundJsonTest, TheTextOfTheFormIsTheDumpOfItsValue) {
  RoundEntry entry = front_nine_entry();
  EntryDetails details{"Blue", {}};
  details.recorded.hole(2) = {1, Fairway::Left, 0, 3};
  for (const std::optional<bool> deleted : {std::optional<bool>(), std::optional<bool>(true)}) {
    entry.deleted = deleted;
    for (const std::optional<EntryDetails>& shown :
         {std::optional<EntryDetails>(), std::optional<EntryDetails>(details)}) {
      entry.details = shown;
      for (const RoundForm form : {RoundForm::Full, RoundForm::Summary}) {
        std::string text;
        append_round_json(text, entry, form);
        EXPECT_EQ(text, round_json(entry, form).dump());
      }
      RoundsReport report;
      report.golfer = "Ann";
      report.rounds = {entry, entry};
      const std::string line = round_json(entry, RoundForm::Full).dump();
      EXPECT_EQ(to_json(report),
                "{\"golfer\": \"Ann\", \"rounds\": [\n  " + line + ",\n  " + line + "\n]}\n");
    }
  }
}

TEST(RoundJsonTest, TheDetailsAreAnObjectAfterTheTee) {
  RoundEntry entry = front_nine_entry();
  entry.details = EntryDetails{"", {}};
  entry.details->recorded.hole(4) = {2, Fairway::Hit, std::nullopt, 0};
  const nlohmann::ordered_json json = round_json(entry, RoundForm::Full);
  EXPECT_EQ(json["tee"], nullptr);
  const auto n = nullptr;
  EXPECT_EQ(json["details"].dump(),
            nlohmann::ordered_json(
                {{"putts", {n, n, n, 2, n, n, n, n, n, n, n, n, n, n, n, n, n, n}},
                 {"fairways", {n, n, n, "hit", n, n, n, n, n, n, n, n, n, n, n, n, n, n}},
                 {"penalties", std::vector<std::nullptr_t>(18, n)},
                 {"bunkers", {n, n, n, 0, n, n, n, n, n, n, n, n, n, n, n, n, n, n}}})
                .dump());
  EXPECT_EQ(round_json(entry, RoundForm::Summary).count("details"), 0u);
}

}  // namespace
}  // namespace zelko::report
