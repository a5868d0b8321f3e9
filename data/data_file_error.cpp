/*
 * Builds and throws the one exception type for trouble with data files, carrying the path, the
 * operation, the kind of fault and, where there is one, the system error number or the record. The
 * three throw functions differ in what they fill in; the query methods work from the stored path
 * and fault.
 */
#include "data/data_file_error.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "data/data_paths.h"

namespace zelko {
namespace {

// Completes the phrase "cannot be ..."; the final return serves a value that no case names.
const char* verb_of(FileOperation operation) {
  switch (operation) {
    case FileOperation::List:
      return "listed";
    case FileOperation::Open:
      return "opened";
    case FileOperation::Create:
      return "opened for writing";
    case FileOperation::Read:
      return "read";
    case FileOperation::Lock:
      return "locked";
    case FileOperation::Write:
      return "written";
    case FileOperation::Sync:
      return "synced";
    case FileOperation::Mark:
      return "marked as being appended to";
    case FileOperation::RollBack:
      return "cut back after an append that did not finish";
  }
  return "used";
}

}  // namespace

DataFileError::DataFileError(std::filesystem::path path, FileOperation operation, FileFault fault,
                             int error_number, const std::string& message, long record)
    : std::runtime_error(message),
      path_(std::move(path)),
      operation_(operation),
      fault_(fault),
      error_number_(error_number),
      record_(record) {}

// "1994.G01" gives "1994", while "1994.G1" is too short and gives an empty string. The length test
// must come first, as compare() throws when the name has fewer than 4 characters. What follows
// ".G" is not looked at.
std::string DataFileError::year() const {
  const std::string name = path_.filename().string();
  const bool of_a_year =
      name.size() >= 8 && name.compare(4, 2, ".G") == 0 &&
      std::all_of(name.begin(), name.begin() + 4, [](char c) { return c >= '0' && c <= '9'; });
  return of_a_year ? name.substr(0, 4) : std::string();
}

bool DataFileError::no_year_in_use() const {
  return fault_ == FileFault::Missing && path_.filename() == kYearConfigName;
}

void throw_system_error(const std::filesystem::path& path, FileOperation operation,
                        int error_number) {
  // A path that ends in a separator has no file name, so the message shows the whole path.
  const std::string name = path.filename().empty() ? path.string() : path.filename().string();
  throw DataFileError(
      path, operation, FileFault::System, error_number,
      name + " cannot be " + verb_of(operation) + ": " + std::strerror(error_number));
}

void throw_file_fault(const std::filesystem::path& path, FileOperation operation, FileFault fault,
                      const std::string& message) {
  // The 0 stands for no system error number, as the fault was not reported by a system call.
  throw DataFileError(path, operation, fault, 0, message);
}

void throw_record_fault(const std::filesystem::path& path, FileOperation operation, FileFault fault,
                        long n, const std::string& message) {
  throw DataFileError(path, operation, fault, 0, message, n);
}

}  // namespace zelko
