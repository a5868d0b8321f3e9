#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zelko {

// The names of the files a data folder holds, made here and nowhere else.

inline constexpr std::string_view kYearConfigName = "YEAR.CFG";
inline constexpr std::string_view kConfigFileName = "zelko.toml";
// The printer's stream when zelko.toml names no other: a file of the data folder.
inline constexpr std::string_view kPrinterStreamName = "LPT1.PRN";

// "1990" gives "1990.GLF".
std::string year_file_name(std::string_view year);

// FOLDER/1990.GLF: the year file of a year.
std::filesystem::path year_file_path(const std::filesystem::path& folder, std::string_view year);
// FOLDER/YEAR.CFG: the year in use.
std::filesystem::path year_config_path(const std::filesystem::path& folder);
// FOLDER/zelko.toml: the folder's configuration.
std::filesystem::path config_path(const std::filesystem::path& folder);
// YEAR.CFG.bad: the bytes of a YEAR.CFG without a year, kept before it is written anew.
std::filesystem::path bad_year_config_path(const std::filesystem::path& folder);
// FOLDER/LPT1.PRN: the printer's stream.
std::filesystem::path printer_stream_path(const std::filesystem::path& folder);

// The side file of a year file: 1990.GLF gives 1990.GLX in the same folder.
std::filesystem::path details_path_beside(const std::filesystem::path& year_file);
// The history file of a year file: 1990.GLF gives 1990.GLH in the same folder.
std::filesystem::path history_path_beside(const std::filesystem::path& year_file);
// The marker of an unfinished append beside a year file: 1990.GLF gives 1990.GLF.append.
std::filesystem::path append_marker_beside(const std::filesystem::path& year_file);
// The marker of an unfinished change beside a year file: 1990.GLF gives 1990.GLF.edit.
std::filesystem::path edit_marker_beside(const std::filesystem::path& year_file);
// The copy of a version 1 side file kept by its upgrade: 1990.GLX gives 1990.GLX.v1.
std::filesystem::path v1_copy_beside(const std::filesystem::path& side_file);

}  // namespace zelko
