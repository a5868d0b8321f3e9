#include "data/round_fields.h"

#include <gtest/gtest.h>

namespace zelko {
namespace {

TEST(RoundFieldsTest, APerHoleFieldHasAHeaderForEachHole) {
  EXPECT_EQ(csv_header(RoundFieldId::Scores, 7), "hole_7");
}

}  // namespace
}  // namespace zelko
