#include "app/start_options.h"

#include <sysexits.h>

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

namespace zelko {
namespace {

void write_usage(const ProgramUsage& usage, std::ostream& out) {
  out << "Usage: " << usage.name
      << (usage.offers_print_config ? " [--print-config | --help | --version]\n"
                                    : " [--help | --version]\n")
      << usage.purpose << "\n\n"
      << "Files of the data folder (the working directory):\n"
         "  YEAR.CFG     the year in use\n"
         "  <year>.GLF   the rounds of one year\n"
         "  zelko.toml   optional: the golfer, paper, printer and 1 to 99 courses\n"
         "  LPT1.PRN     where printouts go, unless zelko.toml names another printer\n"
         "  printouts/   the PDF printouts, when zelko.toml sets printer = \"pdf\"\n\n"
         "Options:\n";
  if (usage.offers_print_config)
    out << "  --print-config  print the configuration in use as a complete zelko.toml\n";
  out << "  --help          show this help and exit\n"
         "  --version       show the program's name and version and exit\n";
}

// The configuration of the folder, or the exit status after its errors were written.
std::optional<Config> checked_config(const std::filesystem::path& folder, std::ostream& err) {
  try {
    return load_config(folder);
  } catch (const ConfigError& error) {
    for (const std::string& line : error.lines()) err << line << '\n';
    return std::nullopt;
  }
}

// The status after writing to standard output: 0, or 74 when the text did not get there
// (a full disk, a closed pipe), so that a cut --print-config is never taken as a success.
int written_status(const ProgramUsage& usage, std::ostream& out, std::ostream& err) {
  out.flush();
  if (out) return EX_OK;
  err << usage.name << ": cannot write to standard output\n";
  return EX_IOERR;
}

}  // namespace

StartDecision decide_start(const ProgramUsage& usage, int argc, const char* const* argv,
                           const std::filesystem::path& folder, std::ostream& out,
                           std::ostream& err) {
  CLI::App app{std::string(usage.purpose), std::string(usage.name)};
  app.set_help_flag();
  bool help = false, version = false, print_config = false;
  // Flags only: "--help=0" and the like are wrong arguments, not a way to switch one off.
  app.add_flag("--help", help)->disable_flag_override();
  app.add_flag("--version", version)->disable_flag_override();
  if (usage.offers_print_config)
    app.add_flag("--print-config", print_config)->disable_flag_override();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    err << usage.name << ": " << error.what() << '\n';
    write_usage(usage, err);
    return {EX_USAGE, {}};
  }
  if (help) {
    write_usage(usage, out);
    return {written_status(usage, out, err), {}};
  }
  if (version) {
    out << usage.name << ' ' << ZELKO_VERSION << '\n';
    return {written_status(usage, out, err), {}};
  }
  std::optional<Config> config = checked_config(folder, err);
  if (!config) return {EX_CONFIG, {}};
  if (print_config) {
    out << config_toml(*config);
    return {written_status(usage, out, err), {}};
  }
  return {std::nullopt, std::move(*config)};
}

}  // namespace zelko
