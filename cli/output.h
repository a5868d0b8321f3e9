#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/unique_fd.h"
#include "cli/command.h"
#include "report/detail_figures.h"

namespace zelko::cli {

// Writes a command's data to standard output, or (a path given) to that file, created or
// replaced whole: written to a temporary file in its folder and renamed over it, so a link
// by that name is replaced, never written through. An output that is, or leads through
// links to, a data file of the folder (a year file, its side file or marker, YEAR.CFG,
// zelko.toml) is refused, as is a folder, FIFO or device by that name.
void write_output(const CommandContext& context, const std::filesystem::path& file,
                  std::string_view bytes);

// The same for data written a piece at a time, never held whole: the pieces gathered into
// larger ones, the file (its name checked when this is made) written into a temporary file
// beside it, which finish() syncs and renames over it. One not finished (a failure on the
// way) is removed, leaving the file as it was.
class OutputWriter {
 public:
  OutputWriter(const CommandContext& context, const std::filesystem::path& file);
  ~OutputWriter();
  OutputWriter(const OutputWriter&) = delete;
  OutputWriter& operator=(const OutputWriter&) = delete;

  void write(std::string_view piece);
  OutputWriter& operator<<(std::string_view piece) {
    write(piece);
    return *this;
  }
  void finish();

 private:
  static constexpr std::size_t kPiece = 1 << 16;  // what is written at once, at least
  void write_out(std::string_view bytes);
  [[noreturn]] void fail(int error);

  const CommandContext& context_;
  std::filesystem::path file_;  // empty: standard output
  std::string temporary_;       // the temporary file while it is there
  UniqueFd fd_;
  off_t written_ = 0;
  std::string buffer_;
};

// The text in bold red / bold green / bold when colour is on.
std::string alert_text(const CommandContext& context, std::string_view text);
std::string good_text(const CommandContext& context, std::string_view text);
std::string bold_text(const CommandContext& context, std::string_view text);

// A count with its noun in agreement: "1 round", "2 rounds"; `many` for a plural that is
// not the noun and an s ("1 match", "2 matches").
using report::count_text;

}  // namespace zelko::cli
