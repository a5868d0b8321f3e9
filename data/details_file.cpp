#include "data/details_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "data/data_file_error.h"
#include "data/data_files.h"
#include "data/durable_file.h"
#include "data/file_io.h"
#include "data/year_file.h"

namespace zelko {
namespace {

constexpr std::size_t kVersionAt = 20;
constexpr std::size_t kRecordSizeAt = 22;

constexpr std::size_t kFingerprintAt = 0;
constexpr std::size_t kStateAt = 8;
constexpr std::size_t kTeeAt = 9;
constexpr std::size_t kPlayedTeeAt = 10;
constexpr std::size_t kPccAt = 11;
constexpr std::size_t kTeeRatingAt = 12;
constexpr std::size_t kTeeSlopeAt = 14;
constexpr std::size_t kTeeParAt = 15;
constexpr std::size_t kTeeNameAt = 16;
constexpr std::size_t kHolesAt = 36;
constexpr std::size_t kHoleSize = 5;
constexpr std::size_t kV1HolesAt = 16;
constexpr std::size_t kV1HoleSize = 4;
constexpr unsigned char kWritten = 1;
constexpr unsigned char kNotRecorded = 0xFF;
constexpr unsigned char kPccNotRecorded = 0x80;

// The records read at a time by a pass over the whole file.
constexpr std::size_t kRecordsPerRead = 1024;

std::uint16_t get_uint16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

void put_uint16(unsigned char* bytes, std::uint16_t value) {
  bytes[0] = static_cast<unsigned char>(value & 0xFF);
  bytes[1] = static_cast<unsigned char>(value >> 8);
}

off_t record_offset(long n, std::size_t record_size = kDetailsRecordSize) {
  return static_cast<off_t>(kDetailsHeaderSize) +
         static_cast<off_t>(n - 1) * static_cast<off_t>(record_size);
}

unsigned char count_byte(HoleCount count) {
  return count ? *count : kNotRecorded;
}

HoleCount count_of(unsigned char byte) {
  return byte == kNotRecorded ? HoleCount{} : HoleCount{byte};
}

bool all_zero(const unsigned char* bytes, std::size_t size) {
  return std::all_of(bytes, bytes + size, [](unsigned char byte) { return byte == 0; });
}

// A record that is not marked as written: never written when all its bytes are zero.
DecodedDetails unwritten(const unsigned char* bytes, std::size_t size) {
  DecodedDetails decoded;
  if (all_zero(bytes, size)) return decoded;
  decoded.state = DecodedDetails::State::Damaged;
  decoded.problem = bytes[kStateAt] == 0 ? "is marked as never written but holds other bytes"
                                         : "is marked " + std::to_string(bytes[kStateAt]) +
                                               " (allowed 0, never written, or 1, details)";
  return decoded;
}

std::uint64_t fingerprint_in(const unsigned char* bytes) {
  std::uint64_t fingerprint = 0;
  for (std::size_t at = 0; at < 8; ++at)
    fingerprint |= std::uint64_t{bytes[kFingerprintAt + at]} << (8 * at);
  return fingerprint;
}

// Written details judged: damaged when they hold what no record can.
DecodedDetails judged_details(std::uint64_t fingerprint, RoundDetails details, std::string stray) {
  DecodedDetails decoded;
  if (std::optional<std::string> problem = details_problem(details)) stray = "holds " + *problem;
  if (!stray.empty()) {
    decoded.state = DecodedDetails::State::Damaged;
    decoded.problem = std::move(stray);
    return decoded;
  }
  decoded.state = DecodedDetails::State::Written;
  decoded.fingerprint = fingerprint;
  decoded.details = std::move(details);
  return decoded;
}

void encode_played_tee(const PlayedTee& tee, unsigned char* bytes) {
  bytes[kPlayedTeeAt] = 1;
  put_uint16(bytes + kTeeRatingAt, static_cast<std::uint16_t>(tee.rating_tenths.value_or(0)));
  bytes[kTeeSlopeAt] = static_cast<unsigned char>(tee.slope.value_or(0));
  bytes[kTeeParAt] = static_cast<unsigned char>(tee.par.value_or(0));
  std::copy(tee.name.begin(), tee.name.end(), bytes + kTeeNameAt);
}

std::optional<PlayedTee> played_tee_in(const unsigned char* bytes) {
  if (bytes[kPlayedTeeAt] != 1) return std::nullopt;
  PlayedTee tee;
  if (const std::uint16_t rating = get_uint16(bytes + kTeeRatingAt); rating != 0)
    tee.rating_tenths = rating;
  if (bytes[kTeeSlopeAt] != 0) tee.slope = bytes[kTeeSlopeAt];
  if (bytes[kTeeParAt] != 0) tee.par = bytes[kTeeParAt];
  const auto* name = reinterpret_cast<const char*>(bytes + kTeeNameAt);
  tee.name.assign(name, std::find(name, name + kTeeNameLength, '\0'));
  return tee;
}

// What a version 2 record holds that no record writes: a stray marker, bytes after a tee
// name's end, bytes given as zero.
std::string stray_bytes_in(const unsigned char* bytes) {
  if (bytes[kPlayedTeeAt] > 1)
    return "is marked " + std::to_string(bytes[kPlayedTeeAt]) +
           " for its tee (allowed 0, none, or 1, stored)";
  if (bytes[kPlayedTeeAt] == 0 && !all_zero(bytes + kTeeRatingAt, kHolesAt - kTeeRatingAt))
    return "holds a tee it does not mark as stored";
  const unsigned char* name = bytes + kTeeNameAt;
  const unsigned char* end = std::find(name, name + kTeeNameLength, 0);
  if (!all_zero(end, static_cast<std::size_t>(name + kTeeNameLength - end)))
    return "holds bytes after its tee name's end";
  if (!all_zero(bytes + kHolesAt + kHoleSize * kHoles,
                kDetailsRecordSize - kHolesAt - kHoleSize * kHoles))
    return "holds bytes where zeros belong";
  return {};
}

// The putts, fairway, penalties and bunker shots of a hole as both versions store them, in
// its first four bytes.
void read_hole_counts(const unsigned char* at, HoleDetails& hole) {
  hole.putts = count_of(at[0]);
  hole.fairway =
      at[1] != kNotRecorded ? std::optional<Fairway>(static_cast<Fairway>(at[1])) : std::nullopt;
  hole.penalties = count_of(at[2]);
  hole.bunkers = count_of(at[3]);
}

// The details a written version 2 record holds, every field of `details` set.
void read_written_details(const unsigned char* bytes, RoundDetails& details) {
  details.tee = bytes[kTeeAt] != 0 ? std::optional<int>(bytes[kTeeAt]) : std::nullopt;
  details.played_tee = played_tee_in(bytes);
  details.pcc_tenths = bytes[kPccAt] != kPccNotRecorded
                           ? std::optional<int>(static_cast<signed char>(bytes[kPccAt]))
                           : std::nullopt;
  for (std::size_t h = 0; h < details.holes.size(); ++h) {
    HoleDetails& hole = details.holes[h];
    const unsigned char* at = bytes + kHolesAt + kHoleSize * h;
    read_hole_counts(at, hole);
    hole.first_putt = count_of(at[4]);
  }
}

// The details a written version 1 record holds, every field of `details` set.
void read_written_v1_details(const unsigned char* bytes, RoundDetails& details) {
  details.tee = bytes[kTeeAt] != 0 ? std::optional<int>(bytes[kTeeAt]) : std::nullopt;
  details.played_tee.reset();
  details.pcc_tenths.reset();
  for (std::size_t h = 0; h < details.holes.size(); ++h) {
    HoleDetails& hole = details.holes[h];
    const unsigned char* at = bytes + kV1HolesAt + kV1HoleSize * h;
    read_hole_counts(at, hole);
    hole.first_putt.reset();
  }
}

// A version 2 record of kDetailsRecordSize bytes as its bytes hold it.
DecodedDetails decoded_record(const unsigned char* bytes) {
  if (bytes[kStateAt] != kWritten) return unwritten(bytes, kDetailsRecordSize);
  RoundDetails details;
  read_written_details(bytes, details);
  return judged_details(fingerprint_in(bytes), std::move(details), stray_bytes_in(bytes));
}

// Makes sure the open file has this format's header, writing it into a new file; refuses
// a file that holds anything else.
void ensure_header(int fd, const std::filesystem::path& path) {
  DetailsHeaderBytes bytes{};
  const std::optional<std::size_t> got = read_up_to(fd, bytes.data(), bytes.size(), 0);
  if (!got) throw_system_error(path, FileOperation::Read, errno);
  const DetailsHeaderBytes header = details_header();
  if (*got == header.size() && bytes == header) return;
  const bool start_of_header = std::equal(bytes.begin(), bytes.begin() + *got, header.begin());
  if (*got < header.size() && start_of_header) {
    write_synced_or_fail(fd, path, header.data(), header.size(), 0);
    return;
  }
  throw_file_fault(path, FileOperation::Write, FileFault::BadContent,
                   path.filename().string() + ": " +
                       details_header_problem(bytes.data(), *got)
                           .value_or("is of format version " +
                                     std::to_string(details_header_version(bytes.data())) +
                                     ", not yet upgraded") +
                       "; it is left as it is");
}

// The bytes of a round's record that its fingerprint is taken over, in order.
constexpr std::size_t kFingerprintLength =
    RoundRecord::kDateLength + RoundRecord::kNameLength + 2 * std::size_t{kHoles};
using FingerprintBytes = std::array<unsigned char, kFingerprintLength>;

FingerprintBytes fingerprint_bytes(const RoundRecord& round) {
  FingerprintBytes bytes{};
  auto* at = std::copy(round.date_played.begin(), round.date_played.end(), bytes.begin());
  at = std::copy(round.course_name.begin(), round.course_name.end(), at);
  for (const std::int16_t score : round.holes) {
    const auto bits = static_cast<std::uint16_t>(score);
    *at++ = static_cast<unsigned char>(bits & 0xFF);
    *at++ = static_cast<unsigned char>(bits >> 8);
  }
  return bytes;
}

// The fingerprints of N rounds, hashed side by side: each hash waits on its own last
// multiplication, so N of them take hardly longer than one.
template <std::size_t N>
std::array<std::uint64_t, N> fingerprints_in_step(const RoundRecord* const (&rounds)[N]) {
  std::array<FingerprintBytes, N> bytes;
  for (std::size_t k = 0; k < N; ++k) bytes[k] = fingerprint_bytes(*rounds[k]);
  std::array<std::uint64_t, N> hashes;
  hashes.fill(0xCBF29CE484222325ULL);
  for (std::size_t at = 0; at < bytes[0].size(); ++at)
    for (std::size_t k = 0; k < N; ++k) {
      hashes[k] ^= bytes[k][at];
      hashes[k] *= 0x100000001B3ULL;
    }
  return hashes;
}

// The fingerprints of rounds[first] to rounds[first + count - 1], into `hashes`.
void fingerprints_of(const std::vector<RoundRecord>& rounds, std::size_t first, std::size_t count,
                     std::vector<std::uint64_t>& hashes) {
  constexpr std::size_t kInStep = 4;
  hashes.resize(count);
  std::size_t k = 0;
  for (; k + kInStep <= count; k += kInStep) {
    const RoundRecord* const group[kInStep] = {&rounds[first + k], &rounds[first + k + 1],
                                               &rounds[first + k + 2], &rounds[first + k + 3]};
    const std::array<std::uint64_t, kInStep> found = fingerprints_in_step(group);
    std::copy(found.begin(), found.end(), hashes.begin() + static_cast<std::ptrdiff_t>(k));
  }
  for (; k < count; ++k) {
    const RoundRecord* const one[] = {&rounds[first + k]};
    hashes[k] = fingerprints_in_step(one)[0];
  }
}

}  // namespace

std::uint64_t round_fingerprint(const RoundRecord& round) {
  const RoundRecord* const one[] = {&round};
  return fingerprints_in_step(one)[0];
}

DetailsHeaderBytes details_header() {
  DetailsHeaderBytes header{};
  std::copy(kDetailsMagic.begin(), kDetailsMagic.end(), header.begin());
  put_uint16(header.data() + kVersionAt, kDetailsFormatVersion);
  put_uint16(header.data() + kRecordSizeAt, static_cast<std::uint16_t>(kDetailsRecordSize));
  return header;
}

std::optional<std::string> details_header_problem(const unsigned char* bytes, std::size_t size) {
  if (size < kDetailsHeaderSize)
    return "is " + std::to_string(size) + " bytes long, shorter than its " +
           std::to_string(kDetailsHeaderSize) + "-byte header";
  if (!std::equal(kDetailsMagic.begin(), kDetailsMagic.end(), bytes,
                  [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; }))
    return "does not begin with \"ZELKO hole details\" and a line end: it is not a hole "
           "details file";
  const std::uint16_t version = get_uint16(bytes + kVersionAt);
  if (version != kDetailsFormatVersion && version != kDetailsV1FormatVersion)
    return "has format version " + std::to_string(version) +
           ", which this program does not read (it reads versions 1 and " +
           std::to_string(kDetailsFormatVersion) + ")";
  const std::size_t wanted =
      version == kDetailsFormatVersion ? kDetailsRecordSize : kDetailsV1RecordSize;
  const std::uint16_t record_size = get_uint16(bytes + kRecordSizeAt);
  if (record_size != wanted)
    return "gives a record size of " + std::to_string(record_size) + " bytes, not the " +
           std::to_string(wanted) + " of its format";
  return std::nullopt;
}

std::uint16_t details_header_version(const unsigned char* bytes) {
  return get_uint16(bytes + kVersionAt);
}

DetailsRecordBytes encode_details(const RoundDetails& details, std::uint64_t fingerprint) {
  if (const std::optional<std::string> problem = details_problem(details))
    throw std::invalid_argument("details cannot be stored: " + *problem);
  DetailsRecordBytes bytes{};
  for (std::size_t at = 0; at < 8; ++at)
    bytes[kFingerprintAt + at] = static_cast<unsigned char>((fingerprint >> (8 * at)) & 0xFF);
  bytes[kStateAt] = kWritten;
  bytes[kTeeAt] = static_cast<unsigned char>(details.tee.value_or(0));
  if (details.played_tee) encode_played_tee(*details.played_tee, bytes.data());
  bytes[kPccAt] =
      details.pcc_tenths ? static_cast<unsigned char>(*details.pcc_tenths & 0xFF) : kPccNotRecorded;
  for (std::size_t h = 0; h < details.holes.size(); ++h) {
    const HoleDetails& hole = details.holes[h];
    unsigned char* at = bytes.data() + kHolesAt + kHoleSize * h;
    at[0] = count_byte(hole.putts);
    at[1] = hole.fairway ? static_cast<unsigned char>(*hole.fairway) : kNotRecorded;
    at[2] = count_byte(hole.penalties);
    at[3] = count_byte(hole.bunkers);
    at[4] = count_byte(hole.first_putt);
  }
  return bytes;
}

DecodedDetails decode_details(const DetailsRecordBytes& bytes) {
  return decoded_record(bytes.data());
}

DecodedDetails decode_v1_details(const unsigned char* bytes) {
  if (bytes[kStateAt] != kWritten) return unwritten(bytes, kDetailsV1RecordSize);
  RoundDetails details;
  read_written_v1_details(bytes, details);
  return judged_details(fingerprint_in(bytes), std::move(details), {});
}

DetailsReader::DetailsReader(const std::filesystem::path& path) {
  // Not blocking, so that a FIFO by that name is refused instead of waited on.
  UniqueFd file(open_file(path, O_RDONLY | O_NONBLOCK));
  if (!file.is_open()) {
    if (errno == ENOENT) return;
    exists_ = true;
    file_problem_ = std::string("cannot be opened: ") + std::strerror(errno);
    return;
  }
  exists_ = true;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    file_problem_ = "is not a plain file";
    return;
  }
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size == 0) return;  // created, nothing written yet
  DetailsHeaderBytes header{};
  const std::optional<std::size_t> got = read_up_to(file.get(), header.data(), header.size(), 0);
  if (!got) {
    file_problem_ = std::string("cannot be read: ") + std::strerror(errno);
    return;
  }
  file_problem_ = details_header_problem(header.data(), *got);
  if (file_problem_) return;
  version_ = details_header_version(header.data());
  const std::uintmax_t body = size - kDetailsHeaderSize;
  const std::uintmax_t whole =
      std::min<std::uintmax_t>(body / record_size(), static_cast<std::uintmax_t>(kMaxRounds));
  record_count_ = static_cast<long>(whole);
  trailing_bytes_ = body - whole * record_size();
  fd_ = std::move(file);
}

DetailsLookup DetailsReader::unusable() const {
  if (!exists_) return {DetailsStatus::NoFile, std::nullopt, {}};
  if (file_problem_) return {DetailsStatus::BadFile, std::nullopt, *file_problem_};
  return {DetailsStatus::NotWritten, std::nullopt, {}};
}

std::size_t DetailsReader::record_size() const {
  return version_ == kDetailsFormatVersion ? kDetailsRecordSize : kDetailsV1RecordSize;
}

DetailsLookup DetailsReader::judged(const unsigned char* bytes, std::uint64_t fingerprint) const {
  DecodedDetails decoded;
  if (version_ == kDetailsFormatVersion) {
    decoded = decoded_record(bytes);
  } else {
    decoded = decode_v1_details(bytes);
  }
  switch (decoded.state) {
    case DecodedDetails::State::NotWritten:
      return {DetailsStatus::NotWritten, std::nullopt, {}};
    case DecodedDetails::State::Damaged:
      return {DetailsStatus::BadRecord, std::nullopt, std::move(decoded.problem)};
    case DecodedDetails::State::Written:
      break;
  }
  if (decoded.fingerprint != fingerprint) return {DetailsStatus::OtherRound, std::nullopt, {}};
  return {DetailsStatus::Found, std::move(decoded.details), {}};
}

DetailsLookup DetailsReader::lookup(long n, const RoundRecord& round) const {
  if (!fd_.is_open()) return unusable();
  if (n < 1 || n > record_count_) return {DetailsStatus::NotWritten, std::nullopt, {}};
  DetailsRecordBytes bytes{};
  const std::optional<std::size_t> got =
      read_up_to(fd_.get(), bytes.data(), record_size(), record_offset(n, record_size()));
  if (!got) return {DetailsStatus::ReadFailed, std::nullopt, std::strerror(errno)};
  // A file that became shorter since it was opened has no record there any more.
  if (*got < record_size()) return {DetailsStatus::NotWritten, std::nullopt, {}};
  return judged(bytes.data(), round_fingerprint(round));
}

template <class Bytes, class None>
void DetailsReader::each_record_of(const std::vector<RoundRecord>& rounds, Bytes&& bytes,
                                   None&& none) const {
  std::size_t done = 0;
  const auto rest_are = [&](const DetailsLookup& lookup) {
    for (; done < rounds.size(); ++done) none(done, lookup);
  };
  if (!fd_.is_open()) return rest_are(unusable());
  const std::size_t size = record_size();
  std::vector<unsigned char> chunk(kRecordsPerRead * size);
  std::vector<std::uint64_t> fingerprints;
  while (done < rounds.size()) {
    const auto first = static_cast<long>(done) + 1;
    const std::optional<std::size_t> got =
        first <= record_count_
            ? read_up_to(fd_.get(), chunk.data(), chunk.size(), record_offset(first, size))
            : std::optional<std::size_t>{0};
    if (!got) return rest_are({DetailsStatus::ReadFailed, std::nullopt, std::strerror(errno)});
    const std::size_t whole = std::min(*got / size, rounds.size() - done);
    if (whole == 0) return rest_are({DetailsStatus::NotWritten, std::nullopt, {}});
    fingerprints_of(rounds, done, whole, fingerprints);
    for (std::size_t at = 0; at < whole; ++at, ++done)
      bytes(done, chunk.data() + at * size, fingerprints[at]);
  }
}

void DetailsReader::each_lookup(
    const std::vector<RoundRecord>& rounds,
    const std::function<void(std::size_t, const DetailsLookup&)>& each) const {
  each_record_of(
      rounds,
      [&](std::size_t at, const unsigned char* bytes, std::uint64_t fingerprint) {
        each(at, judged(bytes, fingerprint));
      },
      each);
}

bool DetailsReader::found(const unsigned char* bytes, std::uint64_t fingerprint,
                          RoundDetails& details) const {
  // Only a written record of the round's own fingerprint can be found: the rest is never
  // decoded. What is decoded is judged as a lookup judges it.
  if (bytes[kStateAt] != kWritten || fingerprint_in(bytes) != fingerprint) return false;
  if (version_ != kDetailsFormatVersion) {
    read_written_v1_details(bytes, details);
    return !details_problem(details);
  }
  read_written_details(bytes, details);
  return !details_problem(details) && stray_bytes_in(bytes).empty();
}

void DetailsReader::each_details(
    const std::vector<RoundRecord>& rounds,
    const std::function<void(std::size_t, const RoundDetails*)>& each) const {
  RoundDetails details;
  each_record_of(
      rounds,
      [&](std::size_t at, const unsigned char* bytes, std::uint64_t fingerprint) {
        each(at, found(bytes, fingerprint, details) ? &details : nullptr);
      },
      [&](std::size_t at, const DetailsLookup&) { each(at, nullptr); });
}

std::vector<DetailsLookup> DetailsReader::lookup_all(const std::vector<RoundRecord>& rounds) const {
  std::vector<DetailsLookup> lookups;
  lookups.reserve(rounds.size());
  each_lookup(rounds, [&](std::size_t, const DetailsLookup& lookup) { lookups.push_back(lookup); });
  return lookups;
}

DetailsLookup read_round_details(const std::filesystem::path& path, long n,
                                 const RoundRecord& round) {
  return DetailsReader(path).lookup(n, round);
}

namespace {

// The records after the year file's last one that hold no details: left by a write of
// rounds that were cut back.
long records_of_no_round_beyond(const std::vector<DetailsLookup>& lookups, std::size_t rounds) {
  long count = 0;
  for (std::size_t at = rounds; at < lookups.size(); ++at)
    count += lookups[at].status == DetailsStatus::NotWritten ? 1 : 0;
  return count;
}

// Each hole of the round whose details do not fit its strokes.
std::vector<std::string> details_beyond_strokes_of(const RoundDetails& details,
                                                   const RoundRecord& round) {
  std::vector<std::string> problems;
  for (int hole = 1; hole <= kHoles; ++hole)
    if (!details_fit_strokes(details.hole(hole), round.hole(hole)))
      problems.push_back(details_beyond_strokes(details.hole(hole), round.hole(hole), hole));
  return problems;
}

}  // namespace

std::vector<DetailsFault> check_details_file(const std::filesystem::path& path,
                                             const std::vector<RoundRecord>& rounds) {
  const DetailsReader reader(path);
  if (!reader.exists()) return {};
  if (reader.file_problem()) return {{0, *reader.file_problem()}};
  std::vector<DetailsFault> faults;
  if (reader.trailing_bytes() != 0)
    faults.push_back(
        {0, "has " + std::to_string(reader.trailing_bytes()) +
                " bytes after its last whole record (record " +
                std::to_string(reader.record_count()) + "); a record is " +
                std::to_string(reader.version() == kDetailsFormatVersion ? kDetailsRecordSize
                                                                         : kDetailsV1RecordSize) +
                " bytes"});
  // Records beyond the year file's last one are judged against a record of zeros, which
  // no written record can match.
  std::vector<RoundRecord> against = rounds;
  if (against.size() < static_cast<std::size_t>(reader.record_count()))
    against.resize(static_cast<std::size_t>(reader.record_count()));
  const std::vector<DetailsLookup> lookups = reader.lookup_all(against);
  const long empty_beyond = records_of_no_round_beyond(lookups, rounds.size());
  if (empty_beyond > 0)
    faults.push_back({0, "has " + std::to_string(empty_beyond) +
                             (empty_beyond == 1 ? " record" : " records") +
                             " beyond the year file's last record (record " +
                             std::to_string(rounds.size()) + ")"});
  for (std::size_t at = 0; at < lookups.size(); ++at) {
    const auto record = static_cast<long>(at + 1);
    const DetailsLookup& lookup = lookups[at];
    if (lookup.details && at < rounds.size())
      for (std::string& what : details_beyond_strokes_of(*lookup.details, rounds[at]))
        faults.push_back({record, std::move(what)});
    switch (lookup.status) {
      case DetailsStatus::BadRecord:
        faults.push_back({record, lookup.problem});
        break;
      case DetailsStatus::ReadFailed:
        faults.push_back({record, "cannot be read: " + lookup.problem});
        return faults;
      case DetailsStatus::OtherRound:
        faults.push_back(
            {record,
             at < rounds.size()
                 ? "holds the details of another round: its fingerprint is not that "
                   "of round " +
                       std::to_string(record) + "'s date, course and hole scores"
                 : "holds details, but the year file has no record " + std::to_string(record)});
        break;
      case DetailsStatus::Found:
      case DetailsStatus::NoFile:
      case DetailsStatus::NotWritten:
      case DetailsStatus::BadFile:
        break;
    }
  }
  return faults;
}

UniqueFd open_details_for_writing(const std::filesystem::path& path) {
  UniqueFd file(open_file(path, O_RDWR | O_NONBLOCK));
  if (!file.is_open() && errno == ENOENT) {
    // A link to a missing file would make that file wherever the link points.
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
      throw_file_fault(
          path, FileOperation::Create, FileFault::NotRegularFile,
          path.filename().string() + ": is a link to a missing file; it is left as it is");
    file.reset(open_file(path, O_RDWR | O_CREAT | O_EXCL | O_NONBLOCK));
  }
  if (!file.is_open() && errno == EISDIR)
    throw_file_fault(path, FileOperation::Create, FileFault::NotRegularFile,
                     path.filename().string() + ": is not a plain file; it is left as it is");
  if (!file.is_open()) throw_system_error(path, FileOperation::Create, errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) throw_system_error(path, FileOperation::Read, errno);
  if (!S_ISREG(info.st_mode))
    throw_file_fault(path, FileOperation::Create, FileFault::NotRegularFile,
                     path.filename().string() + ": is not a plain file; it is left as it is");
  return file;
}

void write_details(int fd, const std::filesystem::path& path, long first,
                   const std::vector<RoundRecord>& rounds,
                   const std::vector<std::optional<RoundDetails>>& details) {
  if (rounds.size() != details.size())
    throw std::invalid_argument("each round written needs its details or none");
  if (rounds.empty()) return;
  const long last = first + static_cast<long>(rounds.size()) - 1;
  if (first < 1 || last > kMaxRounds)
    throw_file_fault(path, FileOperation::Write, FileFault::NoSuchRecord,
                     path.filename().string() + ": record number out of range");
  std::vector<unsigned char> bytes;
  bytes.reserve(rounds.size() * kDetailsRecordSize);
  for (std::size_t at = 0; at < rounds.size(); ++at) {
    const DetailsRecordBytes record =
        details[at] ? encode_details(*details[at], round_fingerprint(rounds[at]))
                    : DetailsRecordBytes{};
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  ensure_header(fd, path);
  write_synced_or_fail(fd, path, bytes.data(), bytes.size(), record_offset(first));
}

void write_round_details(const std::filesystem::path& path, long n, const RoundRecord& round,
                         const RoundDetails& details) {
  const UniqueFd file = open_details_for_writing(path);
  write_details(file.get(), path, n, {round}, {details});
}

namespace {

std::string whole_file(const std::filesystem::path& path) {
  const UniqueFd file(open_file(path, O_RDONLY | O_NONBLOCK));
  if (!file.is_open()) throw_system_error(path, FileOperation::Open, errno);
  std::string bytes;
  std::array<char, 65536> chunk{};
  for (;;) {
    const std::optional<std::size_t> got =
        read_up_to(file.get(), chunk.data(), chunk.size(), static_cast<off_t>(bytes.size()));
    if (!got) throw_system_error(path, FileOperation::Read, errno);
    bytes.append(chunk.data(), *got);
    if (*got < chunk.size()) return bytes;
  }
}

[[noreturn]] void refuse_upgrade(const std::filesystem::path& path, const std::string& why) {
  throw_file_fault(path, FileOperation::Write, FileFault::BadContent,
                   path.filename().string() + " " + why +
                       ", so it cannot be upgraded to format version 2; it is left as it is "
                       "(zelko check says more)");
}

// The version 2 record of a version 1 record's bytes, its tee resolved where it can be.
DetailsRecordBytes upgraded_record(const std::filesystem::path& path, const unsigned char* bytes,
                                   long n, const std::vector<RoundRecord>& rounds,
                                   const TeeResolver& resolve) {
  const DecodedDetails decoded = decode_v1_details(bytes);
  switch (decoded.state) {
    case DecodedDetails::State::NotWritten:
      return {};
    case DecodedDetails::State::Damaged:
      refuse_upgrade(path, "record " + std::to_string(n) + " " + decoded.problem);
    case DecodedDetails::State::Written:
      break;
  }
  RoundDetails details = decoded.details;
  const auto at = static_cast<std::size_t>(n - 1);
  // The tee is resolved only for the round the record belongs to: a record of another round
  // (or beyond the year file) keeps its number, as it keeps everything else.
  if (details.tee && resolve && at < rounds.size() &&
      round_fingerprint(rounds[at]) == decoded.fingerprint) {
    if (std::optional<PlayedTee> tee = resolve(rounds[at], *details.tee)) {
      details.played_tee = std::move(tee);
      details.tee.reset();
    }
  }
  return encode_details(details, decoded.fingerprint);
}

}  // namespace

bool upgrade_details_file(const std::filesystem::path& path, const std::vector<RoundRecord>& rounds,
                          const TeeResolver& resolve) {
  const DetailsReader reader(path);
  if (!reader.exists() || reader.file_problem() || reader.version() != kDetailsV1FormatVersion)
    return false;
  const std::string old = whole_file(path);
  const std::size_t body = old.size() - kDetailsHeaderSize;
  if (body % kDetailsV1RecordSize != 0)
    refuse_upgrade(path, "has " + std::to_string(body % kDetailsV1RecordSize) +
                             " bytes after its last whole record");
  const DetailsHeaderBytes header = details_header();
  std::string upgraded(header.begin(), header.end());
  const auto* bytes = reinterpret_cast<const unsigned char*>(old.data()) + kDetailsHeaderSize;
  const auto records = static_cast<long>(body / kDetailsV1RecordSize);
  for (long n = 1; n <= records; ++n) {
    const DetailsRecordBytes record = upgraded_record(
        path, bytes + static_cast<std::size_t>(n - 1) * kDetailsV1RecordSize, n, rounds, resolve);
    upgraded.append(record.begin(), record.end());
  }
  write_whole_file(v1_copy_beside(path), old);
  sync_folder_of(path);
  replace_whole_file(path, upgraded);
  return true;
}

}  // namespace zelko
