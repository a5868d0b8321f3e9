#include "web/stylesheet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace zelko::web {
namespace {

// The stylesheet built in is web/style.css byte for byte: nothing lost to the build (a
// semicolon, a backslash, the last newline).
TEST(Stylesheet, IsTheCssFileAsWritten) {
  std::ifstream file(ZELKO_STYLE_CSS, std::ios::binary);
  ASSERT_TRUE(file) << ZELKO_STYLE_CSS;
  const std::string written{std::istreambuf_iterator<char>(file), {}};
  EXPECT_FALSE(written.empty());
  EXPECT_EQ(stylesheet(), written);
}

}  // namespace
}  // namespace zelko::web
