#include "web/fault_status.h"

#include <algorithm>
#include <array>

#include "data/data_paths.h"
#include "data/year_folder.h"

namespace zelko::web {
namespace {

constexpr const char* kCannotShow = "This page cannot be shown:";
constexpr const char* kCannotRead = "The data cannot be read:";

constexpr std::array<FaultStatusRow, 7> kFaultStatuses = {{
    {FileFault::System, 500, kCannotRead},
    {FileFault::Missing, 404, kCannotShow},  // a file that is not there: no such page
    {FileFault::NotRegularFile, 500, kCannotRead},
    {FileFault::BadContent, 500, kCannotRead},
    {FileFault::Locked, 503, kCannotRead},
    {FileFault::RecordLimit, 500, kCannotRead},
    {FileFault::NoSuchRecord, 404, kCannotRead},
}};

std::string missing_file_words(const DataFileError& error) {
  const std::string name = error.path().filename().string();
  if (names_a_year_file(name)) return "There are no rounds of " + error.year() + " in this folder.";
  if (error.no_year_in_use())
    return "No year is in use: the data folder has no YEAR.CFG. Choose a year or all years "
           "above.";
  return "The data folder has no " + name + ".";
}

}  // namespace

std::span<const FaultStatusRow> fault_status_table() {
  return kFaultStatuses;
}

const FaultStatusRow& fault_status_of(const DataFileError& error) {
  const auto row =
      std::find_if(kFaultStatuses.begin(), kFaultStatuses.end(),
                   [&error](const FaultStatusRow& it) { return it.fault == error.fault(); });
  return row != kFaultStatuses.end() ? *row : kFaultStatuses.front();  // every fault has one
}

std::string fault_message(const DataFileError& error) {
  return error.fault() == FileFault::Missing ? missing_file_words(error) : error.what();
}

}  // namespace zelko::web
