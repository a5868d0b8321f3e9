#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/course_table.h"
#include "data/round_record.h"

namespace zelko::stats {

// One tee of a course: its name (empty for the one tee of a course without tee tables) and
// its course rating and slope when they are known.
struct RatedTee {
  std::string name;
  std::optional<double> rating;
  std::optional<int> slope;
  std::optional<NineRating> front_nine = std::nullopt;  // for nine-hole scores
  std::optional<NineRating> back_nine = std::nullopt;

  bool has_rating_and_slope() const { return rating.has_value() && slope.has_value(); }
};

// A course as the figures need it: par of each hole and, when the golfer has configured
// them, the stroke index of each hole (1 to 18, each once), the course rating and the slope,
// and its tees.
struct RatedCourse {
  int number = 0;    // in the folder's table, from 1: what a round played there carries
  std::string name;  // without padding blanks
  std::array<int, kHoles> par{};
  std::optional<std::array<int, kHoles>> stroke_index;
  std::optional<double> rating;  // strokes, published to one decimal
  std::optional<int> slope;      // 55 to 155
  // Numbered from 1 as a round's tee numbers them. None: the course's own rating and slope
  // are its one tee.
  std::vector<RatedTee> tees;

  int par_total() const;
  bool has_rating_and_slope() const { return rating.has_value() && slope.has_value(); }
  // Whether a round may carry that tee number: 0 (no tee recorded) or one of the tees.
  bool has_tee(int tee) const;
  // The tees as a list of at least one: the course's own one tee when it has no others.
  std::vector<RatedTee> every_tee() const;
};

// A rating and slope a round was played with.
struct TeeRating {
  int rating_tenths = 0;
  int slope = 0;
};

// The rating and slope of the tee a round was played from, by the tee number it carries:
// that tee's; for a round without a tee (0), the course's own rating and slope, or, when the
// course has none, its first tee's. Nothing when that tee has no rating and slope or the
// number is not one of the course's tees.
std::optional<TeeRating> rating_played(const RatedCourse& course, int tee);

struct PlayedRound;
// The rating and slope a round was played with: those stored with it, else those of the
// tee its number names at the course (rating_played).
std::optional<TeeRating> rating_of_round(const RatedCourse& course, const PlayedRound& round);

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
  // The course it was played at: its number in the folder's table, as the reader of the year
  // files decides it once by the data layer's one rule; 0 for a course not in the table.
  std::uint8_t course_number = 0;
  // The name it is shown by, without padding blanks: the table's name of its course, or
  // the round's own for a course not in the table.
  ShortText<20> course;
  HoleScores holes{};
  std::int16_t front = 0;
  std::int16_t back = 0;
  std::int16_t total = 0;  // as stored
  std::uint8_t tee = 0;    // its tee's number among the course's tees; 0 when not recorded
  // The rating (in tenths) and slope of the tee as stored with the round; 0 when the round
  // has none stored, and its tee number is resolved through the course instead.
  std::int16_t stored_rating_tenths = 0;
  std::uint8_t stored_slope = 0;
  std::optional<std::int8_t> pcc;  // the playing conditions value of the day, when recorded

  bool has_stored_rating() const { return stored_rating_tenths != 0 && stored_slope != 0; }

  // How a note names the round: "1990 round 7".
  std::string label() const;
};

// Whether the round was played at the course: it carries the course's number.
bool played_at(const PlayedRound& round, const RatedCourse& course);

// The course the round was played at among these; nothing for a round at a course that is
// not one of them.
const RatedCourse* course_played(const std::vector<RatedCourse>& courses, const PlayedRound& round);

}  // namespace zelko::stats
