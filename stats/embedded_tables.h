#pragma once

#include <string_view>

// The text of the project's data files, compiled in at build time (stats/tables/).
namespace zelko::stats::embedded {

extern const std::string_view kPuttsTour;
extern const std::string_view kPuttsScratch;
extern const std::string_view kPuttsNinety;
extern const std::string_view kHandicapAverages;

}  // namespace zelko::stats::embedded
