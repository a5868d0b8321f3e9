#include "cli/folder_config.h"

namespace zelko::cli {

FolderConfig load_folder_config(const std::filesystem::path&) {
  FolderConfig config;
  config.golfer = "Ann Putter";
  config.table = load_course_table();
  config.course_names.assign(config.table.names.begin(), config.table.names.end());
  return config;
}

}  // namespace zelko::cli
