#include "cli/output.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "data/year_folder.h"

namespace zelko::cli {
namespace {

bool is_data_file_name(const std::string& name) {
  return names_a_year_file(name) || name == "YEAR.CFG";
}

std::string coloured(const CommandContext& context, std::string_view code, std::string_view text) {
  if (!context.colour) return std::string(text);
  return "\x1b[" + std::string(code) + "m" + std::string(text) + "\x1b[0m";
}

}  // namespace

void write_output(const CommandContext& context, const std::filesystem::path& file,
                  std::string_view bytes) {
  if (file.empty()) {
    context.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    context.out.flush();
    if (!context.out) throw CommandError(Outcome::IoError, "standard output cannot be written");
    return;
  }
  if (is_data_file_name(file.filename().string()))
    throw CommandError(Outcome::CannotWriteOutput,
                       file.string() + " names a data file of the keeper; choose another name");
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  if (stream) {
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.close();
  }
  if (!stream)
    throw CommandError(Outcome::CannotWriteOutput,
                       file.string() + " cannot be written: " + std::strerror(errno));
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

std::string count_text(long long count, std::string_view one, std::string_view many) {
  std::string text = std::to_string(count) + " ";
  if (count == 1) return text.append(one);
  if (!many.empty()) return text.append(many);
  return text.append(one) + "s";
}

}  // namespace zelko::cli
