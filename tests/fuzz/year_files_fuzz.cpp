// Any bytes as a year data file and as YEAR.CFG: opened, counted, every record read and
// decoded, the year text read and judged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/data_files.h"
#include "data/round_record.h"
#include "data/year_file.h"
#include "tests/fuzz/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zelko::fuzz::MemoryFile file(data, size);

  zelko::YearFile year_file = zelko::YearFile::open_to_read(file.path());
  const long count = year_file.record_count();
  const auto whole_records = static_cast<long>(size / zelko::RoundRecord::kSize);
  if (count != std::min(whole_records, zelko::kMaxRounds)) std::abort();
  const zelko::YearFileScan scan = year_file.scan();
  if (static_cast<long>(scan.records.size()) != count) std::abort();
  for (long n = 1; n <= count + 1; ++n) {
    const zelko::RoundRecord record = year_file.read(n);
    // A record read back is the bytes of the file, field for field.
    const zelko::RecordBytes bytes = zelko::encode_record(record);
    if (n <= count && !std::equal(bytes.begin(), bytes.end(),
                                  data + static_cast<std::size_t>(n - 1) * bytes.size()))
      std::abort();
    if (n > count && record.holds_round()) std::abort();
    (void)record.course_text();
    (void)record.date_text();
  }
  year_file.close();

  const std::string year = zelko::read_year_text(file.path());
  if (year.size() != std::min<std::size_t>(size, 4)) std::abort();
  (void)zelko::is_four_digit_year(year);
  return 0;
}
