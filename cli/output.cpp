#include "cli/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "data/config.h"
#include "data/file_io.h"
#include "data/year_folder.h"

namespace zelko::cli {
namespace fs = std::filesystem;
namespace {

fs::path resolved(const fs::path& path) {
  std::error_code error;
  fs::path result = fs::weakly_canonical(path, error);
  return error ? fs::absolute(path) : result;
}

// The keeper's printer file in the data folder, written by every printout.
constexpr const char* kPrinterFileName = "LPT1.PRN";

// An output is never one of the data folder's files, by the name given or by the file that
// name leads to through links; a year file, side file, history file or YEAR.CFG by that name
// is refused in any folder, which may be another data folder, and zelko.toml and LPT1.PRN
// in the data folder.
void refuse_data_file(const fs::path& folder, const fs::path& file) {
  const fs::path data_folder = resolved(folder);
  const fs::path named =
      resolved(file.parent_path().empty() ? fs::path(".") : file.parent_path()) / file.filename();
  const fs::path target = resolved(file);
  for (const fs::path& path : {named, target}) {
    const std::string name = path.filename().string();
    const bool in_data_folder = path.parent_path() == data_folder;
    if (names_a_data_file(name) ||
        (in_data_folder && (name == kConfigFileName || name == kPrinterFileName)))
      throw CommandError(
          Outcome::CannotWriteOutput,
          file.string() + " is a data file of the keeper (" + name + "); choose another name");
  }
}

[[noreturn]] void cannot_write(const fs::path& file, const std::string& why) {
  throw CommandError(Outcome::CannotWriteOutput, file.string() + " cannot be written: " + why);
}

[[noreturn]] void cannot_write_standard_output() {
  throw CommandError(Outcome::IoError, "standard output cannot be written");
}

// Only a plain file (or nothing yet) is replaced: a folder, a FIFO or a device by the name
// is left alone.
void require_plain_or_missing(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return;
  if (S_ISDIR(info.st_mode)) cannot_write(file, "it is a folder");
  if (!S_ISREG(info.st_mode)) cannot_write(file, "it is not a regular file");
}

// The mode a new file of this process gets: read and write for all, less the umask.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

std::string coloured(const CommandContext& context, std::string_view code, std::string_view text) {
  if (!context.colour) return std::string(text);
  return "\x1b[" + std::string(code) + "m" + std::string(text) + "\x1b[0m";
}

}  // namespace

void write_output(const CommandContext& context, const std::filesystem::path& file,
                  std::string_view bytes) {
  OutputWriter output(context, file);
  output.write(bytes);
  output.finish();
}

// A new file beside `file`, renamed over it when whole, so that the file is whole or as it
// was, and a link by that name is replaced instead of written through.
OutputWriter::OutputWriter(const CommandContext& context, const std::filesystem::path& file)
    : context_(context), file_(file) {
  if (file.empty()) return;
  refuse_data_file(context.folder, file);
  require_plain_or_missing(file);
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  fd_.reset(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd_.is_open()) cannot_write(file, std::strerror(errno));
  temporary_ = std::move(temporary);
  if (::fchmod(fd_.get(), new_file_mode()) != 0) fail(errno);
}

OutputWriter::~OutputWriter() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void OutputWriter::fail(int error) {
  ::unlink(temporary_.c_str());
  temporary_.clear();
  cannot_write(file_, std::strerror(error));
}

void OutputWriter::write(std::string_view piece) {
  if (buffer_.empty() && piece.size() >= kPiece) {
    write_out(piece);
    return;
  }
  buffer_ += piece;
  if (buffer_.size() < kPiece) return;
  write_out(buffer_);
  buffer_.clear();
}

void OutputWriter::write_out(std::string_view bytes) {
  if (file_.empty()) {
    context_.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!context_.out) cannot_write_standard_output();
    return;
  }
  if (!write_whole(fd_.get(), bytes.data(), bytes.size(), written_)) fail(errno);
  written_ += static_cast<off_t>(bytes.size());
}

void OutputWriter::finish() {
  write_out(buffer_);
  buffer_.clear();
  if (file_.empty()) {
    context_.out.flush();
    if (!context_.out) cannot_write_standard_output();
    return;
  }
  if (::fdatasync(fd_.get()) != 0) fail(errno);
  if (::rename(temporary_.c_str(), file_.c_str()) != 0) fail(errno);
  temporary_.clear();
}

std::string alert_text(const CommandContext& context, std::string_view text) {
  return coloured(context, "1;31", text);
}

std::string good_text(const CommandContext& context, std::string_view text) {
  return coloured(context, "1;32", text);
}

std::string bold_text(const CommandContext& context, std::string_view text) {
  return coloured(context, "1", text);
}

}  // namespace zelko::cli
