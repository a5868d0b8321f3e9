#pragma once

#include <string>
#include <vector>

// Key scripts the keeper's tests type again and again: entries, nines, whole rounds and the
// way to a round's scorecard.
namespace zelko::testing {

// Each entry followed by Enter.
inline std::string entries(const std::vector<std::string>& typed) {
  std::string keys;
  for (const std::string& entry : typed) keys += entry + "\r";
  return keys;
}

// `count` entries of the same text, each followed by Enter ("" for Enter alone).
inline std::string entries(int count, const std::string& typed) {
  return entries(std::vector<std::string>(static_cast<std::size_t>(count), typed));
}

// The keys that enter one nine in a single pass: each score and Enter, then N.
inline std::string nine_keys(const std::vector<std::string>& scores) {
  return entries(scores) + "n";
}

// Nine holes of the same score in a single pass, then N; nine_of("") is Enter alone at each
// hole: a nine left empty, or kept as it stands in a correction pass.
inline std::string nine_of(const std::string& score) {
  return entries(9, score) + "n";
}

// Today's date, course `course`, eighteen scores of 4, no corrections.
inline std::string round_keys(char course = '3') {
  return std::string("\r") + course + nine_of("4") + nine_of("4");
}

// From the view's course prompt to the scorecard of a round: the course, V, the round.
inline std::string view_round_keys(int course, int round) {
  return std::to_string(course) + "V" + std::to_string(round) + "\r";
}

}  // namespace zelko::testing
