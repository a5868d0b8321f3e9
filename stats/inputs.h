#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/round_record.h"

namespace zelko::stats {

// A course as the figures need it: par of each hole and, when the golfer has configured
// them, the stroke index of each hole (1 to 18, each once), the course rating and the slope.
struct RatedCourse {
  std::string name;  // without padding blanks
  std::array<int, kHoles> par{};
  std::optional<std::array<int, kHoles>> stroke_index;
  std::optional<double> rating;  // strokes, published to one decimal
  std::optional<int> slope;      // 55 to 155

  int par_total() const;
  bool has_rating_and_slope() const { return rating.has_value() && slope.has_value(); }
};

// A text of at most N characters held in place: a season of many thousand rounds is kept
// in memory at once, and most course names are too long for a string's own buffer.
template <std::size_t N>
class ShortText {
 public:
  ShortText() = default;
  ShortText(std::string_view text) { assign(text); }  // NOLINT: converts like a string
  void assign(std::string_view text) {
    size_ = static_cast<std::uint8_t>(text.size() < N ? text.size() : N);
    text.copy(chars_.data(), size_);
  }
  std::string_view view() const { return {chars_.data(), size_}; }
  std::string str() const { return std::string(view()); }

 private:
  std::array<char, N> chars_{};
  std::uint8_t size_ = 0;
};

// One undeleted round as read from a year file.
struct PlayedRound {
  std::int16_t year = 0;  // of the year file it comes from
  std::int16_t round_number = 0;
  ShortText<10> date;  // as stored, normally mm-dd-yyyy
  // Without padding blanks. The reader of the year files decides, by the data layer's one
  // rule, whether the round was played at a course of the folder, and gives such a round
  // that course's own name.
  ShortText<20> course;
  HoleScores holes{};
  std::int16_t front = 0;
  std::int16_t back = 0;
  std::int16_t total = 0;  // as stored

  // How a note names the round: "1990 round 7".
  std::string label() const;
};

// The course a round carries the name of (the name as it stands, trailing blanks aside);
// nothing for a round at a course that is not one of them.
const RatedCourse* find_course(const std::vector<RatedCourse>& courses, std::string_view name);

}  // namespace zelko::stats
