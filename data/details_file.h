#pragma once

// The side file NNNN.GLX beside the year file NNNN.GLF: the hole details of its rounds,
// record n holding the details of round n. The year file's 74-byte records stay as they are;
// a round without a record here (or with a record of zeros) has no details.
//
// All numbers are little-endian. The header, 32 bytes at offset 0:
//
// | Offset | Size | Meaning                                                                |
// |--------|------|------------------------------------------------------------------------|
// |      0 |   20 | "ZELKO hole details" and CR LF: what the file is                       |
// |     20 |    2 | format version: 2 (1 in files written before)                          |
// |     22 |    2 | record size: 128 (96 in version 1)                                     |
// |     24 |    8 | zero                                                                   |
//
// Record n (from 1), 128 bytes at offset 32 + 128 * (n - 1):
//
// | Offset | Size | Meaning                                                                |
// |--------|------|------------------------------------------------------------------------|
// |      0 |    8 | fingerprint of the round the details belong to (below)                 |
// |      8 |    1 | 1: the record holds details; 0, and all 128 bytes zero: never written  |
// |      9 |    1 | tee by number, 1 to 5, as a version 1 record kept it and an upgrade    |
// |        |      |   could not resolve through zelko.toml; 0 for none                     |
// |     10 |    1 | 1: the tee played is stored at 12 to 35; 0, and those bytes zero: none |
// |     11 |    1 | playing conditions calculation in tenths, signed (-10 to 30); 128:     |
// |        |      |   not recorded                                                         |
// |     12 |    2 | the tee's course rating in tenths (400 to 900); 0: not known           |
// |     14 |    1 | the tee's slope (55 to 155); 0: not known                              |
// |     15 |    1 | the tee's par (1 to 255); 0: not known                                 |
// |     16 |   20 | the tee's name as zelko.toml wrote it (code page 437), NUL padded;     |
// |        |      |   all NUL for a course's own one tee                                   |
// |     36 |   90 | holes 1 to 18, 5 bytes each, hole h at 36 + 5 * (h - 1):               |
// |        |      |   +0 putts, +1 fairway, +2 penalty strokes, +3 bunker shots,           |
// |        |      |   +4 first putt in feet                                                |
// |    126 |    2 | zero                                                                   |
//
// A count is 0 to 9 and a first putt 0 to 99 feet; a fairway is 0 hit, 1 missed left, 2
// missed right; 255 in any of the five is "not recorded". Bytes given as zero are written
// as zero and not read.
//
// Version 1 records (96 bytes at offset 32 + 96 * (n - 1)) hold the fingerprint at 0, the
// state at 8, the tee's number among the course's tees at 9 (0 for none), zeros at 10 to
// 15, the holes at 16, 4 bytes each (putts, fairway, penalty strokes, bunker shots), and
// zeros at 88 to 95. They are read as they are; the next writer of the year upgrades the
// file to version 2 whole (upgrade_details_file), keeping the old file as NNNN.GLX.v1.
//
// The fingerprint is the 64-bit FNV-1a hash (offset basis 0xCBF29CE484222325, prime
// 0x100000001B3) of 66 bytes of the round's year-file record as stored: the date played
// (10 bytes), the course name (20 bytes), the 18 hole scores (16-bit little-endian, 36
// bytes). A round changed or replaced since its details were written no longer matches, so
// its details are never shown against it. The round number and the totals are left out: a
// deleted round keeps its details, and undeleting it brings them back.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/unique_fd.h"
#include "data/data_paths.h"
#include "data/round_details.h"
#include "data/round_record.h"

namespace zelko {

inline constexpr std::string_view kDetailsMagic = "ZELKO hole details\r\n";
inline constexpr std::uint16_t kDetailsFormatVersion = 2;
inline constexpr std::size_t kDetailsHeaderSize = 32;
inline constexpr std::size_t kDetailsRecordSize = 128;
inline constexpr std::uint16_t kDetailsV1FormatVersion = 1;
inline constexpr std::size_t kDetailsV1RecordSize = 96;

using DetailsHeaderBytes = std::array<unsigned char, kDetailsHeaderSize>;
using DetailsRecordBytes = std::array<unsigned char, kDetailsRecordSize>;

// The fingerprint of a round as its year-file record holds it.
std::uint64_t round_fingerprint(const RoundRecord& round);

// The header of a side file of this format.
DetailsHeaderBytes details_header();

// What is wrong with a side file's first bytes (all of them when the file is shorter than
// the header), or nullopt when they are the header of version 2 or of version 1.
std::optional<std::string> details_header_problem(const unsigned char* bytes, std::size_t size);
// The format version of a header that details_header_problem finds nothing wrong with.
std::uint16_t details_header_version(const unsigned char* bytes);

// The record holding `details` for the round of that fingerprint. Throws
// std::invalid_argument for details that cannot be stored (see details_problem).
DetailsRecordBytes encode_details(const RoundDetails& details, std::uint64_t fingerprint);

// One record as its bytes hold it.
struct DecodedDetails {
  enum class State { NotWritten, Written, Damaged };
  State state = State::NotWritten;
  std::uint64_t fingerprint = 0;  // Written only
  RoundDetails details;           // Written only
  std::string problem;            // Damaged only: what no record can hold
};
DecodedDetails decode_details(const DetailsRecordBytes& bytes);
// A version 1 record of kDetailsV1RecordSize bytes as its bytes hold it.
DecodedDetails decode_v1_details(const unsigned char* bytes);

// Why a lookup found details for a round, or why it found none.
enum class DetailsStatus {
  Found,
  NoFile,      // the year has no side file
  NotWritten,  // the round's record was never written: zeros, or beyond the end
  BadFile,     // the file cannot be used: a header not of this format, not a plain file,
               // a file the system will not open
  BadRecord,   // the record holds what no record can (a count above 9, a stray byte)
  OtherRound,  // the record's fingerprint is not that of the round: not its details
  ReadFailed,  // the system refused a read
};

struct DetailsLookup {
  DetailsStatus status = DetailsStatus::NotWritten;
  std::optional<RoundDetails> details;  // exactly when status is Found
  std::string problem;                  // BadFile, BadRecord, ReadFailed: what is wrong
};

// A side file opened for reading. A missing, unusable or damaged file is never a failure:
// the rounds are shown all the same, and each lookup says why it has no details.
class DetailsReader {
 public:
  explicit DetailsReader(const std::filesystem::path& path);

  bool exists() const { return exists_; }
  // The format version of a usable file: 1 or 2; 2 for a missing or empty one.
  std::uint16_t version() const { return version_; }
  // What makes the whole file unusable (its header, its kind, a refused open or read);
  // nullopt for a usable or a missing file.
  const std::optional<std::string>& file_problem() const { return file_problem_; }
  // The whole records after the header, and the bytes after the last of them.
  long record_count() const { return record_count_; }
  std::uintmax_t trailing_bytes() const { return trailing_bytes_; }

  // The details of round n (from 1), `round` being record n of its year file as stored.
  DetailsLookup lookup(long n, const RoundRecord& round) const;
  // The lookup of every round of a year file, rounds[i] being record i + 1, read in one pass.
  std::vector<DetailsLookup> lookup_all(const std::vector<RoundRecord>& rounds) const;
  // The same lookups handed to `each` one at a time (with the index i), in order, so that
  // the lookups of a whole year are never held at once.
  void each_lookup(const std::vector<RoundRecord>& rounds,
                   const std::function<void(std::size_t, const DetailsLookup&)>& each) const;
  // The details found for each round (nullptr where a lookup finds none), in order: only
  // the records of the rounds' own fingerprints are decoded. The details are valid during
  // the call only.
  void each_details(const std::vector<RoundRecord>& rounds,
                    const std::function<void(std::size_t, const RoundDetails*)>& each) const;

 private:
  DetailsLookup unusable() const;
  // `fingerprint` being that of the round the record is looked up for.
  DetailsLookup judged(const unsigned char* bytes, std::uint64_t fingerprint) const;
  // Whether the record holds the round's details, decoded into `details` when it does.
  bool found(const unsigned char* bytes, std::uint64_t fingerprint, RoundDetails& details) const;
  // Each round's record handed to bytes(i, record, round's fingerprint), or, where the file
  // has none for it, none(i, the lookup saying why).
  template <class Bytes, class None>
  void each_record_of(const std::vector<RoundRecord>& rounds, Bytes&& bytes, None&& none) const;
  std::size_t record_size() const;

  UniqueFd fd_;
  bool exists_ = false;
  std::uint16_t version_ = kDetailsFormatVersion;
  std::optional<std::string> file_problem_;
  long record_count_ = 0;
  std::uintmax_t trailing_bytes_ = 0;
};

// The details of round n from the side file at `path`, opened for this one lookup.
DetailsLookup read_round_details(const std::filesystem::path& path, long n,
                                 const RoundRecord& round);

// One fault of a side file; record 0 is the file as a whole. `what` is said of the file or
// of the record: "1990.GLX " or "1990.GLX record 12 " goes before it, as in "1990.GLX record
// 12 holds putts 11 on hole 6 (allowed 0 to 9)".
struct DetailsFault {
  long record = 0;
  std::string what;

  bool operator==(const DetailsFault&) const = default;
};

// Every fault of the side file at `path` against its year file's records (rounds[i] being
// record i + 1), in record order: a file that cannot be used, a size that is not whole
// records, records beyond the year file's last record, records holding what no record can
// or details that do not fit their holes' strokes (details_fit_strokes), and records whose
// fingerprint is not that of their round. A missing file has none: no details is no fault.
std::vector<DetailsFault> check_details_file(const std::filesystem::path& path,
                                             const std::vector<RoundRecord>& rounds);

// Opens the side file at `path` for reading and writing, creating it empty when missing;
// a link to a missing file (which would make a file where it points) and anything but a
// plain file are refused as NotRegularFile. Throws DataFileError.
UniqueFd open_details_for_writing(const std::filesystem::path& path);

// Writes the records of rounds first, first + 1, ... in the side file open for reading and
// writing as `fd`: details[i] for rounds[i] (record first + i of the year file, as stored),
// an empty one as a record never written. The header goes first into a new, empty file
// (or one holding only the start of a header). The records are one write, then a sync;
// nothing else of the file changes and it never gets shorter. A file whose header is not
// this format's is left as it is and refused. `path` names the file in the messages.
// Throws DataFileError, or std::invalid_argument for unequal lists or details that cannot be
// stored.
void write_details(int fd, const std::filesystem::path& path, long first,
                   const std::vector<RoundRecord>& rounds,
                   const std::vector<std::optional<RoundDetails>>& details);

// Gives a version 1 record's tee number the tee it names, for the upgrade: the tee played
// at the course of the round, or nullopt to keep the number as it is.
using TeeResolver = std::function<std::optional<PlayedTee>(const RoundRecord& round, int tee)>;

// Upgrades the side file at `path` to version 2 when it is of version 1; the caller holds
// the year file's lock, and rounds[i] is record i + 1 of the year file. The old file is
// first copied whole to NNNN.GLX.v1 (synced), then the new file is written beside it and
// renamed over it, so that a failure at any step leaves the old file in place. Each record
// keeps everything it held: its tee number becomes the tee it names by `resolve`, and stays a
// number where `resolve` gives none. A file with a record of version 1 that cannot be read
// (or bytes after its last record) is refused and left as it is. Returns whether the file
// was upgraded. Throws DataFileError.
bool upgrade_details_file(const std::filesystem::path& path, const std::vector<RoundRecord>& rounds,
                          const TeeResolver& resolve);

// The details of round n (`round` as its year file holds it) written into the side file at
// `path`, created with its header when missing.
void write_round_details(const std::filesystem::path& path, long n, const RoundRecord& round,
                         const RoundDetails& details);

}  // namespace zelko
