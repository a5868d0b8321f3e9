#include "web/file_stamp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>

#include "data/round_record.h"

namespace zelko::web {
namespace {

// FNV-1a, 64 bits: the tag only has to change when the files change.
class Fingerprint {
 public:
  void add(std::string_view text) {
    for (const char c : text) {
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= 0x100000001b3ULL;
    }
    hash_ ^= 0xFF;  // ends the field, so "ab","c" and "a","bc" differ
    hash_ *= 0x100000001b3ULL;
  }
  void add(long long number) { add(std::to_string(number)); }
  std::string hex() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 0; i < 16; ++i)
      text[static_cast<std::size_t>(15 - i)] = kHex[(hash_ >> (4 * i)) & 0xF];
    return text;
  }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

std::string_view opaque_tag(std::string_view tag) {
  tag = trimmed(tag, " \t");
  if (tag.substr(0, 2) == "W/") tag.remove_prefix(2);
  return tag;
}

}  // namespace

FileStamp stamp_of_opened(const std::vector<report::FileSeen>& files, std::string_view version) {
  Fingerprint fingerprint;
  fingerprint.add(version);
  std::optional<long long> newest;
  for (const report::FileSeen& file : files) {
    fingerprint.add(file.path.string());
    if (!file.present) {
      fingerprint.add("missing");
      continue;
    }
    fingerprint.add(static_cast<long long>(file.size));
    fingerprint.add(static_cast<long long>(file.inode));
    fingerprint.add(file.modified_seconds);
    fingerprint.add(file.modified_nanoseconds);
    newest = std::max(newest.value_or(file.modified_seconds), file.modified_seconds);
  }
  return {"W/\"" + fingerprint.hex() + "\"",
          newest ? http_date(static_cast<std::time_t>(*newest)) : std::string{}};
}

FileStamp stamp_of(const std::vector<std::filesystem::path>& files, std::string_view version) {
  std::vector<report::FileSeen> seen;
  seen.reserve(files.size());
  for (const std::filesystem::path& file : files) seen.push_back(report::file_seen(file));
  return stamp_of_opened(seen, version);
}

Moment moment_now() {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return {static_cast<long long>(now.tv_sec), static_cast<long long>(now.tv_nsec)};
}

bool settled_before(const std::vector<report::FileSeen>& files, Moment moment) {
  const Moment limit = {moment.seconds - kSettlingSeconds, moment.nanoseconds};
  return std::all_of(files.begin(), files.end(), [&limit](const report::FileSeen& file) {
    return !file.present || file.modified_seconds < limit.seconds ||
           (file.modified_seconds == limit.seconds &&
            file.modified_nanoseconds <= limit.nanoseconds);
  });
}

bool names_tag(std::string_view if_none_match, std::string_view etag) {
  const std::string_view wanted = opaque_tag(etag);
  while (!if_none_match.empty()) {
    const std::size_t comma = if_none_match.find(',');
    const std::string_view tag = opaque_tag(if_none_match.substr(0, comma));
    if (tag == "*" || tag == wanted) return true;
    if (comma == std::string_view::npos) break;
    if_none_match.remove_prefix(comma + 1);
  }
  return false;
}

// Written without the locale, whose names of days and months may not be English.
std::string http_date(std::time_t time) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm parts{};
  ::gmtime_r(&time, &parts);
  std::array<char, 40> text{};
  const int length = std::snprintf(text.data(), text.size(), "%s, %02d %s %04d %02d:%02d:%02d GMT",
                                   kDays[parts.tm_wday], parts.tm_mday, kMonths[parts.tm_mon],
                                   parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
  return std::string(text.data(), static_cast<std::size_t>(length));
}

}  // namespace zelko::web
