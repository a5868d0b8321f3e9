#pragma once

#include <filesystem>
#include <string>

#include "data/year_folder.h"

namespace CLI {
class App;
}

namespace zelko::cli {

// --year YYYY (repeatable) and --all, which exclude each other; neither: the year in YEAR.CFG.
void add_year_options(CLI::App& command, YearChoice& choice);
// --year YYYY once; `new_files` for a command that may make the year's file, which takes
// only the years the keeper can switch to.
enum class YearUse { Existing, NewFiles };
void add_single_year_option(CLI::App& command, std::string& year, const std::string& help,
                            YearUse use = YearUse::Existing);

// For a command that always takes every year: --year and --all, not in its help, refused
// as a usage error with `why`.
void refuse_year_options(CLI::App& command, const std::string& why);

// The years that have a year file in the folder, for a message about one that has none:
// "the years there: 1990, 1992-1995", or "there are no year files there".
std::string years_there_text(const std::filesystem::path& folder);

}  // namespace zelko::cli
