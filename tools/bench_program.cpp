#include "tools/bench_program.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace zelko::tools {
namespace {

std::filesystem::path make_temp_folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zelko-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

}  // namespace

double seconds_since(Timer::time_point start) {
  return std::chrono::duration<double>(Timer::now() - start).count();
}

void in_temp_folder(const std::function<void(const std::filesystem::path&)>& bench) {
  const std::filesystem::path folder = make_temp_folder();
  try {
    bench(folder);
  } catch (...) {
    std::filesystem::remove_all(folder);
    throw;
  }
  std::filesystem::remove_all(folder);
}

BenchProgram::BenchProgram(const std::filesystem::path& folder)
    : keeper(screen, printer, clock, folder) {
  std::ofstream(folder / "YEAR.CFG", std::ios::binary) << "1991";
  read_year_in_use(keeper);
  open_year_file(keeper);
}

}  // namespace zelko::tools
