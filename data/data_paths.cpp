#include "data/data_paths.h"

namespace zelko {
namespace {

namespace fs = std::filesystem;

fs::path with_extension(const fs::path& path, const char* extension) {
  fs::path changed = path;
  return changed.replace_extension(extension);
}

fs::path with_suffix(const fs::path& path, const char* suffix) {
  fs::path longer = path;
  return longer += suffix;
}

}  // namespace

std::string year_file_name(std::string_view year) {
  return std::string(year) + ".GLF";
}

fs::path year_file_path(const fs::path& folder, std::string_view year) {
  return folder / year_file_name(year);
}

fs::path year_config_path(const fs::path& folder) {
  return folder / kYearConfigName;
}

fs::path bad_year_config_path(const fs::path& folder) {
  return folder / (std::string(kYearConfigName) + ".bad");
}

fs::path config_path(const fs::path& folder) {
  return folder / kConfigFileName;
}

fs::path printer_stream_path(const fs::path& folder) {
  return folder / kPrinterStreamName;
}

fs::path details_path_beside(const fs::path& year_file) {
  return with_extension(year_file, ".GLX");
}

fs::path history_path_beside(const fs::path& year_file) {
  return with_extension(year_file, ".GLH");
}

fs::path append_marker_beside(const fs::path& year_file) {
  return with_suffix(year_file, ".append");
}

fs::path edit_marker_beside(const fs::path& year_file) {
  return with_suffix(year_file, ".edit");
}

fs::path v1_copy_beside(const fs::path& side_file) {
  return with_suffix(side_file, ".v1");
}

}  // namespace zelko
