#include "data/round_record.h"

#include <algorithm>

namespace zelko {
namespace {

template <std::size_t N>
void fill_field(std::array<char, N>& field, std::string_view text) {
  field.fill(' ');
  std::copy_n(text.begin(), std::min(N, text.size()), field.begin());
}

void put_int16(RecordBytes& bytes, std::size_t at, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes[at] = static_cast<unsigned char>(bits & 0xFF);
  bytes[at + 1] = static_cast<unsigned char>(bits >> 8);
}

std::int16_t get_int16(const RecordBytes& bytes, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
}

constexpr std::size_t kRoundNumberAt = 20;
constexpr std::size_t kHolesAt = 22;
constexpr std::size_t kFrontAt = 58;
constexpr std::size_t kBackAt = 60;
constexpr std::size_t kTotalAt = 62;
constexpr std::size_t kDateAt = 64;

}  // namespace

void RoundRecord::set_course_name(std::string_view text) {
  fill_field(course_name, text);
}
void RoundRecord::set_date_played(std::string_view text) {
  fill_field(date_played, text);
}

std::string_view without_trailing_blanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

std::string_view trimmed(std::string_view text, std::string_view blanks) {
  const std::size_t begin = text.find_first_not_of(blanks);
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

RecordBytes encode_record(const RoundRecord& record) {
  RecordBytes bytes{};
  std::copy(record.course_name.begin(), record.course_name.end(), bytes.begin());
  put_int16(bytes, kRoundNumberAt, record.round_number);
  for (std::size_t h = 0; h < record.holes.size(); ++h)
    put_int16(bytes, kHolesAt + 2 * h, record.holes[h]);
  put_int16(bytes, kFrontAt, record.front_total);
  put_int16(bytes, kBackAt, record.back_total);
  put_int16(bytes, kTotalAt, record.total);
  std::copy(record.date_played.begin(), record.date_played.end(), bytes.begin() + kDateAt);
  return bytes;
}

RoundRecord decode_record(const RecordBytes& bytes) {
  RoundRecord record;
  std::copy_n(bytes.begin(), RoundRecord::kNameLength, record.course_name.begin());
  record.round_number = get_int16(bytes, kRoundNumberAt);
  for (std::size_t h = 0; h < record.holes.size(); ++h)
    record.holes[h] = get_int16(bytes, kHolesAt + 2 * h);
  record.front_total = get_int16(bytes, kFrontAt);
  record.back_total = get_int16(bytes, kBackAt);
  record.total = get_int16(bytes, kTotalAt);
  std::copy_n(bytes.begin() + kDateAt, RoundRecord::kDateLength, record.date_played.begin());
  return record;
}

}  // namespace zelko
