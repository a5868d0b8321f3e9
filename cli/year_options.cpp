#include "cli/year_options.h"

#include <CLI/CLI.hpp>

#include "data/data_files.h"

namespace zelko::cli {
namespace {

std::string four_digit_year(const std::string& text) {
  return is_four_digit_year(text) ? std::string{} : "a year is four digits, such as 1990";
}

std::string keeper_year(const std::string& text) {
  if (!is_four_digit_year(text)) return four_digit_year(text);
  return is_keeper_year(text) ? std::string{}
                              : "the keeper's years begin at " + std::to_string(kFirstYear);
}

}  // namespace

void add_year_options(CLI::App& command, YearChoice& choice) {
  auto* year = command.add_option("--year", choice.years, "a year to work on (repeatable)")
                   ->check(four_digit_year)
                   ->type_name("YYYY");
  auto* all = command.add_flag("--all", choice.all, "every year file NNNN.GLF of the folder");
  year->excludes(all);
}

void add_single_year_option(CLI::App& command, std::string& year, const std::string& help,
                            YearUse use) {
  command.add_option("--year", year, help)
      ->check(use == YearUse::NewFiles ? keeper_year : four_digit_year)
      ->type_name("YYYY");
}

}  // namespace zelko::cli
