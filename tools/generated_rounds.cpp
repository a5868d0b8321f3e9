#include "tools/generated_rounds.h"

#include <fstream>
#include <string>

namespace zelko::tools {

HoleStrokes same_score_every_hole(int score) {
  HoleStrokes holes;
  holes.fill(score);
  return holes;
}

HoleStrokes par_plus_drawn(const CourseTable& courses, int course, Dice& dice,
                           std::span<const int> spread) {
  HoleStrokes holes;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const int over_par =
        spread[static_cast<std::size_t>(dice.roll(static_cast<int>(spread.size())))];
    holes[static_cast<std::size_t>(hole - 1)] =
        static_cast<int>(courses.hole_par(course, hole)) + over_par;
  }
  return holes;
}

HoleStrokes nine_only(HoleStrokes holes, HolesPlayed played) {
  for (int hole = 1; hole <= kHoles; ++hole)
    if (!hole_in_play(played, hole)) holes[static_cast<std::size_t>(hole - 1)] = 0;
  return holes;
}

RoundRecord scored_round(const CourseTable& courses, int course, const HoleStrokes& holes,
                         std::string_view date) {
  RoundRecord record;
  record.set_course_name(courses.name(course));
  for (std::size_t h = 0; h < holes.size(); ++h)
    record.holes[h] = static_cast<std::int16_t>(holes[h]);
  store_hole_totals(record);
  record.set_date_played(date);
  return record;
}

bool write_year_file(const std::filesystem::path& path, const std::vector<RoundRecord>& records) {
  std::string bytes;
  bytes.reserve(records.size() * RoundRecord::kSize);
  for (const RoundRecord& record : records) {
    const RecordBytes encoded = encode_record(record);
    bytes.append(encoded.begin(), encoded.end());
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace zelko::tools
