#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "report/detail_figures.h"

namespace zelko::cli {

// Writes a command's data to standard output, or (a path given) to that file, created or
// replaced whole: written to a temporary file in its folder and renamed over it, so a link
// by that name is replaced, never written through. An output that is, or leads through
// links to, a data file of the folder (a year file, its side file or marker, YEAR.CFG,
// zelko.toml) is refused, as is a folder, FIFO or device by that name.
void write_output(const CommandContext& context, const std::filesystem::path& file,
                  std::string_view bytes);

// The text in bold red / bold green / bold when colour is on.
std::string alert_text(const CommandContext& context, std::string_view text);
std::string good_text(const CommandContext& context, std::string_view text);
std::string bold_text(const CommandContext& context, std::string_view text);

// A count with its noun in agreement: "1 round", "2 rounds"; `many` for a plural that is
// not the noun and an s ("1 match", "2 matches").
using report::count_text;

}  // namespace zelko::cli
