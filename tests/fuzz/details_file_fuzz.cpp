// Any bytes as the side file of hole details: read, every record looked up against a round
// and judged by the check, never an exception or a crash. Details found are those of their
// round and are the record's bytes as the layout gives them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "data/details_file.h"
#include "tests/fuzz/memory_file.h"

namespace {

// The round the seeds' records belong to: Maple Hollow on 06-14-1991, par on every hole.
zelko::RoundRecord seed_round() {
  zelko::RoundRecord round;
  round.set_course_name("Maple Hollow");
  round.set_date_played("06-14-1991");
  const int par[] = {4, 5, 3, 4, 3, 4, 4, 5, 4, 5, 3, 4, 4, 4, 5, 3, 4, 4};
  for (std::size_t h = 0; h < round.holes.size(); ++h)
    round.holes[h] = static_cast<std::int16_t>(par[h]);
  return round;
}

// Whether the record bytes hold these details for that round: a record of version 2 is
// every byte of the details' record; one of version 1 gives those details again.
bool record_holds(const std::uint8_t* record, std::uint16_t version,
                  const zelko::RoundDetails& details, const zelko::RoundRecord& round) {
  const zelko::DetailsRecordBytes bytes =
      zelko::encode_details(details, zelko::round_fingerprint(round));
  if (version == zelko::kDetailsFormatVersion)
    return std::equal(bytes.begin(), bytes.end(), record);
  const zelko::DecodedDetails decoded = zelko::decode_v1_details(record);
  return decoded.details == details && decoded.fingerprint == zelko::round_fingerprint(round);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zelko::fuzz::MemoryFile file(data, size);
  const zelko::DetailsReader reader(file.path());
  if (!reader.exists()) std::abort();
  const std::vector<zelko::RoundRecord> rounds(static_cast<std::size_t>(reader.record_count()) + 1,
                                               seed_round());
  const std::vector<zelko::DetailsLookup> all = reader.lookup_all(rounds);
  if (all.size() != rounds.size()) std::abort();
  for (std::size_t at = 0; at < rounds.size(); ++at) {
    const zelko::DetailsLookup one = reader.lookup(static_cast<long>(at + 1), rounds[at]);
    if (one.status != all[at].status || one.details != all[at].details) std::abort();
    if (one.details.has_value() != (one.status == zelko::DetailsStatus::Found)) std::abort();
    const std::size_t record_size = reader.version() == zelko::kDetailsFormatVersion
                                        ? zelko::kDetailsRecordSize
                                        : zelko::kDetailsV1RecordSize;
    if (one.details && !record_holds(data + zelko::kDetailsHeaderSize + at * record_size,
                                     reader.version(), *one.details, rounds[at]))
      std::abort();
  }
  for (const zelko::DetailsFault& fault : zelko::check_details_file(file.path(), rounds))
    if (fault.record < 0 || fault.what.empty()) std::abort();
  return 0;
}
