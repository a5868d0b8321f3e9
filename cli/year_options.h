#pragma once

#include "data/year_folder.h"

namespace CLI {
class App;
}

namespace zelko::cli {

// --year YYYY (repeatable) and --all, which exclude each other; neither: the year in YEAR.CFG.
void add_year_options(CLI::App& command, YearChoice& choice);
// --year YYYY once, described as `help`.
// --year YYYY once; `new_files` for a command that may make the year's file, which takes
// only the years the keeper can switch to.
enum class YearUse { Existing, NewFiles };
void add_single_year_option(CLI::App& command, std::string& year, const std::string& help,
                            YearUse use = YearUse::Existing);

}  // namespace zelko::cli
