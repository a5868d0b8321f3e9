#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/course_table.h"

namespace zelko::cli {

// The golfer and the courses of a data folder, as the commands use them.
struct FolderConfig {
  std::string golfer;                     // UTF-8
  std::vector<std::string> course_names;  // 8-bit, blank padded to 20, in menu order
  CourseTable table;
};

FolderConfig load_folder_config(const std::filesystem::path& folder);

}  // namespace zelko::cli
