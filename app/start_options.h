#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "data/config.h"

namespace zelko {

// What a program tells about itself in its usage.
struct ProgramUsage {
  std::string_view name;     // "zelkoprg"
  std::string_view purpose;  // one or two lines
  bool offers_print_config;  // whether --print-config is one of its options
};

// How a program starts: either it ends at once with `exit_status` (help, version, the
// printed configuration, a usage error, a bad zelko.toml), or it runs with `config`.
struct StartDecision {
  std::optional<int> exit_status;
  Config config;
};

// Reads the command line and the data folder's zelko.toml before the terminal is touched.
// Help, version and the printed configuration go to `out`; errors and the usage after a
// wrong argument go to `err`. Exit statuses: 0, 64 for a wrong argument, 78 for a bad
// zelko.toml (one "zelko.toml:LINE:COLUMN: ..." line per error), 74 when standard output
// cannot be written.
StartDecision decide_start(const ProgramUsage& usage, int argc, const char* const* argv,
                           const std::filesystem::path& folder, std::ostream& out,
                           std::ostream& err);

}  // namespace zelko
