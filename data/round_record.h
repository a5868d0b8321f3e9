#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelko {

// The holes of a round, and of a course: two nines, holes 1 to 9 and 10 to 18.
constexpr int kHoles = 18;

// A round's hole scores as the record holds them, holes 1 to 18 in order.
using HoleScores = std::array<std::int16_t, kHoles>;

// One round as the year data file holds it: 74 bytes, little-endian.
struct RoundRecord {
  static constexpr std::size_t kSize = 74;
  static constexpr std::size_t kNameLength = 20;
  static constexpr std::size_t kDateLength = 10;

  std::array<char, kNameLength> course_name{};
  std::int16_t round_number = 0;  // the record number; 0 marks a deleted round
  HoleScores holes{};
  std::int16_t front_total = 0;
  std::int16_t back_total = 0;
  std::int16_t total = 0;
  std::array<char, kDateLength> date_played{};

  std::string course_text() const { return {course_name.begin(), course_name.end()}; }
  std::string date_text() const { return {date_played.begin(), date_played.end()}; }
  // Stores a text cut to the field's length or filled with blanks on the right.
  void set_course_name(std::string_view text);
  void set_date_played(std::string_view text);
  // A record whose round number is 0 holds no round: a deleted one, or one past the end.
  bool holds_round() const { return round_number != 0; }
  // hole 1 to 18
  std::int16_t hole(int h) const { return holes.at(static_cast<std::size_t>(h - 1)); }

  bool operator==(const RoundRecord&) const = default;
};

using RecordBytes = std::array<unsigned char, RoundRecord::kSize>;

// A field's text without the blanks that fill it on the right.
std::string_view without_trailing_blanks(std::string_view text);

// The text without the `blanks` (any of those characters) at either end.
std::string_view trimmed(std::string_view text, std::string_view blanks = " ");

RecordBytes encode_record(const RoundRecord& record);
RoundRecord decode_record(const RecordBytes& bytes);

}  // namespace zelko
