// Any bytes as a zelko.toml: either a configuration or a ConfigError with its lines, never
// another exception or a crash. A configuration that is read writes a file that reads back
// as the same configuration.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zelko::Config config;
  try {
    config = zelko::parse_config(text);
  } catch (const zelko::ConfigError& error) {
    if (error.lines().empty()) std::abort();
    for (const std::string& line : error.lines())
      if (line.rfind("zelko.toml:", 0) != 0 || line.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  const std::string written = zelko::config_toml(config);
  const zelko::Config read_back = zelko::parse_config(written);
  // The built-in table's stored sums are not the sums of its holes, so without configured
  // courses only the written text is compared.
  if (config.courses_configured && !(read_back == config)) std::abort();
  if (zelko::config_toml(read_back) != written) std::abort();
  return 0;
}
