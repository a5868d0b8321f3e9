#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "report/loaded_folder.h"

// What makes an answer new or not: the files it is made from, as they are on disk now.
namespace zelko::web {

struct FileStamp {
  std::string etag;           // a weak entity tag, W/"..."
  std::string last_modified;  // an HTTP date; empty when none of the files is there
};

// The stamp of an answer made from these files (each one's path, whether it is there, its
// size, inode and modification time) and of `version` (the program's, and what the answer
// is). Taken before the files are read, so an answer is never older than its stamp says.
FileStamp stamp_of(const std::vector<std::filesystem::path>& files, std::string_view version);
// The same of the files as a loader of the folder found them when it opened them.
FileStamp stamp_of_opened(const std::vector<report::FileSeen>& files, std::string_view version);

// A moment as file systems give modification times: seconds and nanoseconds since 1970.
struct Moment {
  long long seconds = 0;
  long long nanoseconds = 0;
};
Moment moment_now();

// Longer than the coarsest tick of a file system's modification times (two seconds).
constexpr long long kSettlingSeconds = 2;

// Whether every file had last changed kSettlingSeconds or more before the moment. A file
// changed again within its clock's tick may keep its size and time; a stamp of files that
// had settled before they were read changes with any later change to them.
bool settled_before(const std::vector<report::FileSeen>& files, Moment moment);

// Whether an If-None-Match header names the tag ("*" names every tag), by the weak
// comparison of HTTP.
bool names_tag(std::string_view if_none_match, std::string_view etag);

// "Sun, 06 Nov 1994 08:49:37 GMT".
std::string http_date(std::time_t time);

}  // namespace zelko::web
