#include "web/qr_code.h"

#include <gtest/gtest.h>

#include "stats/chart.h"

namespace zelko::web {
namespace {

TEST(QrCode, ASquareOfModulesInAQuietZone) {
  // 61 bytes fit a version 4 code at the lowest correction: 33 modules, 37 with the zone.
  const std::string address = "http://192.168.1.20:8080/?token=0123456789abcdefABCDEF0123456789";
  const std::vector<std::string> lines = qr_lines(address);
  ASSERT_EQ(lines.size(), 19u);  // 37 rows, two a line
  for (const std::string& line : lines) EXPECT_EQ(stats::display_width(line), 37u) << line;
  // The two rows of the quiet zone are light: full blocks.
  EXPECT_EQ(lines[0].substr(0, 6), "\xE2\x96\x88\xE2\x96\x88");
  // Rows 2 and 3: the top left finder's dark edge over its light ring, from column 2.
  EXPECT_EQ(lines[1].substr(0, 6), "\xE2\x96\x88\xE2\x96\x88");  // the zone's columns
  EXPECT_EQ(lines[1].substr(6, 1), " ");                         // dark over dark
  EXPECT_EQ(lines[1].substr(7, 3), "\xE2\x96\x84");              // dark over light
}

}  // namespace
}  // namespace zelko::web
