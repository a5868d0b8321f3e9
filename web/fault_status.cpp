#include "web/fault_status.h"

#include <algorithm>
#include <array>

namespace zelko::web {
namespace {

constexpr const char* kCannotShow = "This page cannot be shown:";
constexpr const char* kCannotRead = "The data cannot be read:";

constexpr std::array<FaultStatusRow, 7> kFaultStatuses = {{
    {FileFault::System, 500, kCannotRead},
    {FileFault::Missing, 404, kCannotRead},
    {FileFault::NotRegularFile, 500, kCannotRead},
    {FileFault::BadContent, 500, kCannotRead},
    {FileFault::Locked, 503, kCannotRead},
    {FileFault::RecordLimit, 500, kCannotRead},
    {FileFault::NoSuchRecord, 404, kCannotShow},  // a round that is not there: no such page
}};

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
  if (error.no_year_in_use())
    return std::string(error.what()) + ": choose a year in the filter bar";
  return error.what();
}

}  // namespace zelko::web
