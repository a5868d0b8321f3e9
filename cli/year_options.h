#pragma once

#include "data/year_folder.h"

namespace CLI {
class App;
}

namespace zelko::cli {

// --year YYYY (repeatable) and --all, which exclude each other; neither: the year in YEAR.CFG.
void add_year_options(CLI::App& command, YearChoice& choice);
// --year YYYY once, described as `help`.
void add_single_year_option(CLI::App& command, std::string& year, const std::string& help);

}  // namespace zelko::cli
