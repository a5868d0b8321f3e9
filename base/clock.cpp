/*
 * Formats the local time through one helper; each call reads the system clock anew, so a date and
 * a time fetched around midnight can disagree.
 */
#include "base/clock.h"

#include <ctime>

namespace zelko {
namespace {

std::string format_now(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, format, &local);
  return buffer;
}

}  // namespace

std::string SystemClock::date_text() const {
  return format_now("%m-%d-%Y");
}
std::string SystemClock::time_text() const {
  return format_now("%H:%M:%S");
}

}  // namespace zelko
