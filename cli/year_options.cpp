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

// "1990", "1990, 1991", and three years or more in a row as one span: "1990-1993".
std::string year_spans(const std::vector<std::string>& years) {
  std::string text;
  for (std::size_t first = 0; first < years.size();) {
    std::size_t last = first;
    while (last + 1 < years.size() && std::stoi(years[last + 1]) == std::stoi(years[last]) + 1)
      ++last;
    if (!text.empty()) text += ", ";
    if (last >= first + 2) {
      text += years[first] + "-" + years[last];
    } else {
      text += years[first];
      if (last > first) text += ", " + years[last];
    }
    first = last + 1;
  }
  return text;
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

void refuse_year_options(CLI::App& command, const std::string& why) {
  // An option group without a name is left out of the help.
  CLI::Option_group* hidden = command.add_option_group("");
  hidden->add_option_function<std::string>(
      "--year", [why](const std::string&) { throw CLI::ValidationError("--year", why); });
  hidden->add_flag_callback("--all", [why] { throw CLI::ValidationError("--all", why); });
}

std::string years_there_text(const std::filesystem::path& folder) {
  const std::vector<std::string> years = years_in_folder(folder);
  return years.empty() ? "there are no year files there" : "the years there: " + year_spans(years);
}

}  // namespace zelko::cli
