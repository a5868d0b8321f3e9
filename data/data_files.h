#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zelko {

// YEAR.CFG: the year in use as 4 characters at offset 0; later bytes are kept. Failures are
// DataFileErrors.
// Reads the 4 characters (fewer when the file is shorter); creates the file when missing
// (on a read-only medium a missing file reads as empty).
std::string read_year_text(const std::filesystem::path& path);
// Writes the first 4 characters of text, blank filled, at offset 0.
void write_year_text(const std::filesystem::path& path, std::string_view text);

// Copies the bytes of the plain file `file` (its first MiB) to `copy`, replacing it, on disk
// before it returns; a missing or empty file, or one that is no plain file, makes no copy.
// Returns whether a copy was made.
bool keep_copy_of_file(const std::filesystem::path& file, const std::filesystem::path& copy);

// Whether a text is a year of exactly four digits, so that it names a data file of the folder.
bool is_four_digit_year(std::string_view text);

// The first year the keeper switches to: no year file is made for one before it.
inline constexpr int kFirstYear = 1990;
// Whether a year of four digits is one the keeper can switch to: kFirstYear or later.
bool is_keeper_year(std::string_view four_digits);

}  // namespace zelko
