#pragma once

#include "data/year_folder.h"

namespace CLI {
class App;
}

namespace zelko::cli {

// --year YYYY (repeatable) and --all, which exclude each other; neither: the year in YEAR.CFG.
void add_year_options(CLI::App& command, YearChoice& choice);
// --year YYYY once, for the commands that work on one year file.
void add_single_year_option(CLI::App& command, std::string& year);

}  // namespace zelko::cli
