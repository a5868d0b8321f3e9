#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelko::stats {

constexpr int kHoles = 18;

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
  ShortText<10> date;    // as stored, normally mm-dd-yyyy
  ShortText<20> course;  // without padding blanks
  std::array<std::int16_t, kHoles> holes{};
  std::int16_t front = 0;
  std::int16_t back = 0;
  std::int16_t total = 0;  // as stored

  // How a note names the round: "1990 round 7".
  std::string label() const;
};

// The course of that name: compared without case and without trailing blanks.
const RatedCourse* find_course(const std::vector<RatedCourse>& courses, std::string_view name);

// A text without its trailing blanks.
std::string_view trim_trailing_blanks(std::string_view text);

}  // namespace zelko::stats
