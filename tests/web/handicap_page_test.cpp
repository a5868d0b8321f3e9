#include <gtest/gtest.h>

#include "web/pages.h"

namespace zelko::web {
namespace {

// An index of 14.5 calculated against a low index of 4.2, reached after the round of
// 04-22-1990: the hard cap holds it at 4.2 + 5.0 = 9.2, and the page says why.
TEST(HandicapPageTest, ACappedIndexSaysWhichCapAndTheLowIndexOfWhichDay) {
  std::vector<stats::PlayedRound> rounds(3);
  rounds[0].date.assign("04-22-1990");
  report::HandicapReport report;
  for (stats::PlayedRound& round : rounds) {
    stats::ScoredRound scored;
    scored.round = &round;
    scored.differential_tenths = 165;
    report.estimate.scored.push_back(scored);
  }
  report.estimate.calculated_tenths = 145;
  report.estimate.index_tenths = 92;
  report.estimate.capped = {92, stats::Cap::Hard, 115, false};
  report.estimate.low_index = stats::LowIndex{42, 0, 0, 0};
  Frame frame;
  frame.title = "Handicap";
  const std::string page = handicap_page(frame, report).str();
  EXPECT_NE(page.find("Capped to 9.2 by the hard cap: an index may not rise more than 5.0 above "
                      "the low index 4.2 (the index after the round of 04-22-1990"),
            std::string::npos)
      << page;
}

}  // namespace
}  // namespace zelko::web
