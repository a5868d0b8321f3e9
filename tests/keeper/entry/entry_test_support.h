#pragma once

#include <string>
#include <vector>

namespace zelko::testing {

// The keys that enter one nine in a single pass: each score and Enter, then N.
inline std::string nine_keys(const std::vector<std::string>& scores) {
  std::string keys;
  for (const std::string& score : scores) keys += score + "\r";
  return keys + "n";
}

inline std::string nine_of(const std::string& score) {
  return nine_keys(std::vector<std::string>(9, score));
}

// Today's date, course `course`, eighteen scores of 4, no corrections.
inline std::string round_keys(char course = '3') {
  return std::string("\r") + course + nine_of("4") + nine_of("4");
}

}  // namespace zelko::testing
