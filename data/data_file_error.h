#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zelko {

// What was being done to a file of the data folder when it failed.
enum class FileOperation {
  List,      // the folder's year files listed
  Open,      // opened for reading
  Create,    // opened for writing, made when missing
  Read,      // read, or sized
  Lock,      // the keeper's lock taken
  Write,     // written (a record, a batch, YEAR.CFG, a copy)
  Sync,      // brought to the disk
  Mark,      // the marker of an unfinished append written or removed
  RollBack,  // an append that did not finish cut back
};

// Why, beyond what the system's error number says.
enum class FileFault {
  System,          // the system refused: error_number() tells why
  Missing,         // a folder, YEAR.CFG or year file that is not there
  NotRegularFile,  // a FIFO, device or folder where a plain file should be
  BadContent,      // bytes that are not what the file should hold (YEAR.CFG without a year)
  Locked,          // another program kept the keeper's lock longer than the limit
  RecordLimit,     // more records than the largest round number
  NoSuchRecord,    // a record number outside the file
};

// Every fault, once each: each front end's table from fault to its own terms covers them all.
inline constexpr FileFault kFileFaults[] = {
    FileFault::System, FileFault::Missing,     FileFault::NotRegularFile, FileFault::BadContent,
    FileFault::Locked, FileFault::RecordLimit, FileFault::NoSuchRecord,
};

// The one failure of the data folder's files: the path, what was being done and why. Each
// front end turns it into its own terms with a table in one place: the keeper into an error
// box, zelko into an exit status, a server into an HTTP status. what() states the fact for a
// person and names the file; what the reader can do about it each front end says itself.
class DataFileError : public std::runtime_error {
 public:
  DataFileError(std::filesystem::path path, FileOperation operation, FileFault fault,
                int error_number, const std::string& message, long record = 0);

  const std::filesystem::path& path() const { return path_; }
  FileOperation operation() const { return operation_; }
  FileFault fault() const { return fault_; }
  int error_number() const { return error_number_; }  // 0 when the system gave none
  // The record the failure is about (its number in the year file), or 0.
  long record() const { return record_; }
  // The year whose files failed ("1990" for 1990.GLF, its side file or history), or empty.
  std::string year() const;
  // Whether the failure is that the folder has no YEAR.CFG: no year is in use.
  bool no_year_in_use() const;

 private:
  std::filesystem::path path_;
  FileOperation operation_;
  FileFault fault_;
  int error_number_;
  long record_;
};

// A failure the system reported with `error_number`, said as "NAME cannot be VERB: reason".
[[noreturn]] void throw_system_error(const std::filesystem::path& path, FileOperation operation,
                                     int error_number);

// A failure of another fault, with its own message.
[[noreturn]] void throw_file_fault(const std::filesystem::path& path, FileOperation operation,
                                   FileFault fault, const std::string& message);

// A failure about record n of the file, with its own message.
[[noreturn]] void throw_record_fault(const std::filesystem::path& path, FileOperation operation,
                                     FileFault fault, long n, const std::string& message);

}  // namespace zelko
