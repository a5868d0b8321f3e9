#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/course_table.h"

// The courses the tests of every layer play: one course with two tees, written out once as
// zelko.toml text and once as the definition the configuration reads from it.
namespace zelko::testing {

// Heron Lake: par 4 4 3 5 4 4 3 5 4 on both nines (36 36 72), yards 3360 3405 6765.
inline constexpr std::string_view kHeronLakeToml = R"([[course]]
name = "Heron Lake"
par = [4,4,3,5,4,4,3,5,4, 4,4,3,5,4,4,3,5,4]
yards = [400,410,150,520,380,390,160,530,420, 405,415,155,525,385,395,165,535,425]
)";

// Heron Lake's two tees: 1 White (rating 69.5, slope 118) and 2 Blue (71.2, slope 127).
inline constexpr std::string_view kHeronLakeTeesToml = R"([[course.tee]]
name = "White"
rating = 69.5
slope = 118

[[course.tee]]
name = "Blue"
rating = 71.2
slope = 127
)";

// Heron Lake with its two tees, as zelko.toml text.
inline std::string heron_lake_with_tees_toml() {
  return std::string(kHeronLakeToml) + "\n" + std::string(kHeronLakeTeesToml);
}

// Heron Lake's par with its two tees as a definition (without its yards).
inline CourseDefinition heron_lake_with_tees() {
  const std::array<int, 18> par{4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4};
  CourseDefinition heron{"Heron Lake", par, {}, {}, {}, {}, {}};
  heron.tees = {{"White", 69.5, 118, {}}, {"Blue", 71.2, 127, {}}};
  return heron;
}

}  // namespace zelko::testing
