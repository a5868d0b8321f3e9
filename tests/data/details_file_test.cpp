#include "data/details_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "data/data_file_error.h"
#include "tests/support/files.h"

namespace zelko {
namespace {

using testing::file_bytes;
using testing::make_round;
using testing::TempFolder;
using testing::write_bytes;

const std::vector<int> kParScores = {4, 5, 3, 4, 3, 4, 4, 5, 4, 5, 3, 4, 4, 4, 5, 3, 4, 4};

// Round 1 at Maple Hollow on 06-14-1991, a par on every hole. Its fingerprint, worked out
// apart from this program: FNV-1a 64 of "06-14-1991", "Maple Hollow" and 8 blanks, and the
// 18 scores as 16-bit little-endian numbers.
const RoundRecord kRound = make_round(1, 1, kParScores);
constexpr std::uint64_t kRoundFingerprint = 0xFFB3D8903212439EULL;

// The header: "ZELKO hole details", CR LF, version 2, record size 128, eight zeros.
const std::string kHeader =
    std::string("ZELKO hole details\r\n\x02\x00\x80\x00", 24) + std::string(8, '\0');
// The header of version 1: record size 96.
const std::string kV1Header =
    std::string("ZELKO hole details\r\n\x01\x00\x60\x00", 24) + std::string(8, '\0');

// Tee 2; hole 1: 2 putts, missed left, 1 penalty stroke, no bunker shot; hole 18: 3 putts;
// nothing else recorded.
RoundDetails sample_details() {
  RoundDetails details;
  details.tee = 2;
  details.hole(1) = HoleDetails{2, Fairway::Left, 1, 0};
  details.hole(18).putts = 3;
  return details;
}

std::string record_text(const DetailsRecordBytes& bytes) {
  return {bytes.begin(), bytes.end()};
}

// The sample details' record, byte by byte as the layout gives it.
std::string sample_record_bytes() {
  std::string bytes = "\x9E\x43\x12\x32\x90\xD8\xB3\xFF";  // the fingerprint
  bytes += '\x01';                                         // holds details
  bytes += '\x02';                                         // tee 2 by number
  bytes += '\x00';                                         // no tee stored
  bytes += '\x80';                                         // no playing conditions
  bytes += std::string(24, '\0');
  bytes += std::string("\x02\x01\x01\x00\xFF", 5);  // hole 1
  for (int hole = 2; hole <= 17; ++hole) bytes += std::string(5, '\xFF');
  bytes += "\x03\xFF\xFF\xFF\xFF";  // hole 18
  bytes += std::string(2, '\0');
  return bytes;
}

// The sample details as a version 1 record held them.
std::string sample_v1_record_bytes() {
  std::string bytes = "\x9E\x43\x12\x32\x90\xD8\xB3\xFF";  // the fingerprint
  bytes += '\x01';                                         // holds details
  bytes += '\x02';                                         // tee 2
  bytes += std::string(6, '\0');
  bytes += std::string("\x02\x01\x01\x00", 4);  // hole 1
  for (int hole = 2; hole <= 17; ++hole) bytes += std::string(4, '\xFF');
  bytes += "\x03\xFF\xFF\xFF";  // hole 18
  bytes += std::string(8, '\0');
  return bytes;
}

}  // namespace

// Faults as gtest shows them when a comparison fails.
void PrintTo(const DetailsFault& fault, std::ostream* out) {
  *out << "{" << fault.record << ", \"" << fault.what << "\"}";
}

namespace {

RoundRecord changed(RoundRecord round, int hole, int score) {
  round.holes.at(static_cast<std::size_t>(hole - 1)) = static_cast<std::int16_t>(score);
  return round;
}

TEST(DetailsFileTest, FingerprintIsFnv1aOfDateCourseAndScores) {
  EXPECT_EQ(round_fingerprint(kRound), kRoundFingerprint);
  // worked out the same way with a 5 on hole 18
  EXPECT_EQ(round_fingerprint(changed(kRound, 18, 5)), 0xFFB73E90321526C7ULL);
  RoundRecord other = kRound;
  other.round_number = 0;
  other.total = 99;
  EXPECT_EQ(round_fingerprint(other), kRoundFingerprint);  // number and totals left out
}

TEST(DetailsFileTest, RecordHoldsEachValueAtItsOffset) {
  const DetailsRecordBytes bytes = encode_details(sample_details(), kRoundFingerprint);
  EXPECT_EQ(record_text(bytes), sample_record_bytes());
  const DecodedDetails decoded = decode_details(bytes);
  EXPECT_EQ(decoded.state, DecodedDetails::State::Written);
  EXPECT_EQ(decoded.fingerprint, kRoundFingerprint);
  EXPECT_EQ(decoded.details, sample_details());
  const std::string v1 = sample_v1_record_bytes();
  const DecodedDetails from_v1 =
      decode_v1_details(reinterpret_cast<const unsigned char*>(v1.data()));
  EXPECT_EQ(from_v1.state, DecodedDetails::State::Written);
  EXPECT_EQ(from_v1.details, sample_details());
}

TEST(DetailsFileTest, StoredTeeConditionsAndFirstPuttsAreAtTheirOffsets) {
  RoundDetails details;
  details.played_tee = PlayedTee{"Blue", 712, 131, 72};
  details.pcc_tenths = -10;
  details.hole(2).first_putt = 99;
  const DetailsRecordBytes bytes = encode_details(details, 0);
  std::string expected = std::string(8, '\0') + std::string("\x01\x00\x01\xF6", 4);
  expected += std::string("\xC8\x02\x83\x48", 4) + "Blue" + std::string(16, '\0');
  expected += std::string(5, '\xFF') + "\xFF\xFF\xFF\xFF\x63";  // 712 is 0x2C8; 99 feet
  for (int hole = 3; hole <= kHoles; ++hole) expected += std::string(5, '\xFF');
  expected += std::string(2, '\0');
  EXPECT_EQ(record_text(bytes), expected);
  EXPECT_EQ(decode_details(bytes).details, details);
  details.played_tee->name.clear();  // a course's own one tee
  details.played_tee->rating_tenths.reset();
  details.pcc_tenths = 30;
  EXPECT_EQ(decode_details(encode_details(details, 0)).details, details);
  for (const auto& [offset, value, problem] :
       {std::tuple<std::size_t, unsigned char, const char*>{10, 2,
                                                            "is marked 2 for its tee (allowed 0, "
                                                            "none, or 1, stored)"},
        {11, 31, "holds playing conditions 31 tenths (allowed -1.0 to +3.0)"},
        {36 + 5 * 2 + 4, 100, "holds first putt 100 on hole 3 (allowed 0 to 99)"},
        {127, 1, "holds bytes where zeros belong"}}) {
    DetailsRecordBytes damaged = bytes;
    damaged.at(offset) = value;
    EXPECT_EQ(decode_details(damaged).problem, problem) << offset;
  }
}

TEST(DetailsFileTest, EveryValueOfAHoleRoundTrips) {
  RoundDetails details;
  for (int hole = 1; hole <= kHoles; ++hole) {
    const auto value = static_cast<std::uint8_t>(hole % 10);
    details.hole(hole) =
        HoleDetails{value, Fairway(hole % 3), static_cast<std::uint8_t>(9 - value), HoleCount{}};
  }
  details.hole(7).fairway.reset();
  details.tee = 5;
  const DecodedDetails decoded = decode_details(encode_details(details, 1));
  EXPECT_EQ(decoded.state, DecodedDetails::State::Written);
  EXPECT_EQ(decoded.details, details);
  // a written record of nothing recorded is not a record never written
  EXPECT_EQ(decode_details(encode_details(RoundDetails{}, 0)).state,
            DecodedDetails::State::Written);
  EXPECT_EQ(decode_details(DetailsRecordBytes{}).state, DecodedDetails::State::NotWritten);
}

TEST(DetailsFileTest, ImpossibleValuesAreRefusedWhenWrittenAndReportedWhenRead) {
  RoundDetails details;
  details.hole(4).putts = 10;
  EXPECT_THROW(encode_details(details, 0), std::invalid_argument);
  details = RoundDetails{};
  details.tee = 6;
  EXPECT_THROW(encode_details(details, 0), std::invalid_argument);

  const auto damaged = [](std::size_t at, unsigned char value) {
    DetailsRecordBytes bytes = encode_details(RoundDetails{}, 0);
    bytes.at(at) = value;
    return decode_details(bytes);
  };
  const DecodedDetails putts = damaged(36 + 5 * 3, 12);
  EXPECT_EQ(putts.state, DecodedDetails::State::Damaged);
  EXPECT_EQ(putts.problem, "holds putts 12 on hole 4 (allowed 0 to 9)");
  EXPECT_EQ(damaged(36 + 5 * 2 + 1, 3).problem,
            "holds fairway 3 on hole 3 (allowed hit, left or right)");
  EXPECT_EQ(damaged(36 + 5 * 17 + 3, 10).problem, "holds bunkers 10 on hole 18 (allowed 0 to 9)");
  EXPECT_EQ(damaged(9, 6).problem, "holds tee 6 (allowed 1 to 5)");
  EXPECT_EQ(damaged(8, 2).problem, "is marked 2 (allowed 0, never written, or 1, details)");
  DetailsRecordBytes stray{};
  stray[40] = 1;
  EXPECT_EQ(decode_details(stray).problem, "is marked as never written but holds other bytes");
}

class DetailsFileOnDisk : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path path = details_path_beside(folder.path() / "1991.GLF");

  DetailsLookup lookup(long n, const RoundRecord& round) const {
    return read_round_details(path, n, round);
  }
};

TEST_F(DetailsFileOnDisk, SideFileIsNamedAfterItsYearFile) {
  EXPECT_EQ(path, folder.path() / "1991.GLX");
}

TEST_F(DetailsFileOnDisk, MissingFileMeansNoDetails) {
  EXPECT_EQ(lookup(1, kRound).status, DetailsStatus::NoFile);
  EXPECT_FALSE(lookup(1, kRound).details);
  EXPECT_TRUE(check_details_file(path, {kRound}).empty());
}

TEST_F(DetailsFileOnDisk, WriterCreatesTheFileWithItsHeaderAndPutsRecordNAtItsPlace) {
  const RoundRecord second = make_round(2, 2, kParScores);
  write_round_details(path, 2, second, sample_details());
  const std::string bytes = file_bytes(path);
  ASSERT_EQ(bytes.size(), 32u + 2 * 128u);
  EXPECT_EQ(bytes.substr(0, 32), kHeader);
  EXPECT_EQ(bytes.substr(32, 128), std::string(128, '\0'));  // record 1 never written
  EXPECT_EQ(bytes.substr(32 + 128 + 8), sample_record_bytes().substr(8));

  EXPECT_EQ(lookup(1, kRound).status, DetailsStatus::NotWritten);
  const DetailsLookup found = lookup(2, second);
  EXPECT_EQ(found.status, DetailsStatus::Found);
  EXPECT_EQ(found.details, sample_details());
  EXPECT_EQ(lookup(3, kRound).status, DetailsStatus::NotWritten);  // beyond the end
}

TEST_F(DetailsFileOnDisk, DetailsOfAnotherRoundAreNeverShown) {
  write_round_details(path, 1, kRound, sample_details());
  RoundRecord other_date = kRound;
  other_date.set_date_played("06-15-1991");
  RoundRecord other_course = kRound;
  other_course.set_course_name("Cedar Ridge");
  for (const RoundRecord& other : {changed(kRound, 18, 5), other_date, other_course}) {
    const DetailsLookup lookup_of_other = lookup(1, other);
    EXPECT_EQ(lookup_of_other.status, DetailsStatus::OtherRound);
    EXPECT_FALSE(lookup_of_other.details);
  }
  RoundRecord deleted = kRound;
  deleted.round_number = 0;
  EXPECT_EQ(lookup(1, deleted).details, sample_details());
  EXPECT_EQ(check_details_file(path, {changed(kRound, 18, 5)}),
            (std::vector<DetailsFault>{
                {1,
                 "holds the details of another round: its fingerprint is not that of round 1's "
                 "date, course and hole scores"}}));
}

TEST_F(DetailsFileOnDisk, WritingNeverShortensTheFile) {
  const std::vector<RoundRecord> rounds = {kRound, make_round(2, 2, kParScores),
                                           make_round(3, 3, kParScores)};
  const UniqueFd file = open_details_for_writing(path);
  write_details(file.get(), path, 1, rounds, {sample_details(), RoundDetails{}, sample_details()});
  const std::string before = file_bytes(path);
  ASSERT_EQ(before.size(), 32u + 3 * 128u);

  RoundDetails again = sample_details();
  again.tee.reset();
  write_details(file.get(), path, 1, {kRound}, {again});
  const std::string after = file_bytes(path);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[32 + 9], '\0');  // record 1's tee
  EXPECT_EQ(after.substr(32 + 128), before.substr(32 + 128));
  EXPECT_EQ(lookup(1, kRound).details, again);
  EXPECT_EQ(lookup(2, rounds[1]).details, RoundDetails{});
  EXPECT_EQ(lookup(3, rounds[2]).details, sample_details());
}

TEST_F(DetailsFileOnDisk, RoundWithoutDetailsInABatchIsWrittenAsNeverWritten) {
  write_round_details(path, 2, make_round(2, 2, kParScores), sample_details());
  const UniqueFd file = open_details_for_writing(path);
  write_details(file.get(), path, 1, {kRound, make_round(2, 2, kParScores)},
                {sample_details(), std::nullopt});
  EXPECT_EQ(file_bytes(path).substr(32 + 128), std::string(128, '\0'));
  EXPECT_EQ(lookup(2, make_round(2, 2, kParScores)).status, DetailsStatus::NotWritten);
}

TEST_F(DetailsFileOnDisk, AnEmptyFileOrAStartOfAHeaderIsWrittenAsNew) {
  for (const std::string& start : {std::string(), kHeader.substr(0, 11)}) {
    write_bytes(path, start);
    EXPECT_EQ(lookup(1, kRound).status,
              start.empty() ? DetailsStatus::NotWritten : DetailsStatus::BadFile);
    write_round_details(path, 1, kRound, sample_details());
    EXPECT_EQ(file_bytes(path).substr(0, 32), kHeader);
    EXPECT_EQ(lookup(1, kRound).details, sample_details());
  }
}

struct BadHeader {
  std::string bytes;
  std::string problem;
};

class DetailsHeaderTest : public DetailsFileOnDisk,
                          public ::testing::WithParamInterface<BadHeader> {};

TEST_P(DetailsHeaderTest, DamagedHeaderMeansNoDetailsIsReportedAndIsNeverWritten) {
  const std::string bytes =
      GetParam().bytes + record_text(encode_details(sample_details(), kRoundFingerprint));
  write_bytes(path, bytes);
  const DetailsLookup found = lookup(1, kRound);
  EXPECT_EQ(found.status, DetailsStatus::BadFile);
  EXPECT_EQ(found.problem, GetParam().problem);
  EXPECT_FALSE(found.details);
  EXPECT_EQ(check_details_file(path, {kRound}),
            (std::vector<DetailsFault>{{0, GetParam().problem}}));
  try {
    write_round_details(path, 1, kRound, sample_details());
    ADD_FAILURE() << "a file with a bad header was written";
  } catch (const DataFileError& failure) {
    EXPECT_EQ(std::string(failure.what()),
              "1991.GLX: " + GetParam().problem + "; it is left as it is");
  }
  EXPECT_EQ(file_bytes(path), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetailsHeaderTest,
    ::testing::Values(
        BadHeader{"ZELKO hole details\n\n" + kHeader.substr(20),
                  "does not begin with \"ZELKO hole details\" and a line end: it is not a hole "
                  "details file"},
        BadHeader{std::string(32, '\0'),
                  "does not begin with \"ZELKO hole details\" and a line end: it is not a hole "
                  "details file"},
        BadHeader{kHeader.substr(0, 20) + std::string("\x03\x00\x80\x00", 4) + kHeader.substr(24),
                  "has format version 3, which this program does not read (it reads versions 1 "
                  "and 2)"},
        BadHeader{kHeader.substr(0, 20) + std::string("\x01\x00\x5F\x00", 4) + kHeader.substr(24),
                  "gives a record size of 95 bytes, not the 96 of its format"},
        BadHeader{kHeader.substr(0, 20) + std::string("\x02\x00\x60\x00", 4) + kHeader.substr(24),
                  "gives a record size of 96 bytes, not the 128 of its format"}));

TEST_F(DetailsFileOnDisk, ShortFileIsABadHeader) {
  write_bytes(path, "ZELKO hole");
  EXPECT_EQ(lookup(1, kRound).problem, "is 10 bytes long, shorter than its 32-byte header");
  EXPECT_EQ(check_details_file(path, {kRound}),
            (std::vector<DetailsFault>{{0, "is 10 bytes long, shorter than its 32-byte header"}}));
}

TEST_F(DetailsFileOnDisk, IncompleteLastRecordIsNoRecordAndIsReported) {
  write_bytes(path, kHeader + record_text(encode_details(sample_details(), kRoundFingerprint)) +
                        std::string(40, '\x01'));
  EXPECT_EQ(lookup(1, kRound).details, sample_details());
  EXPECT_EQ(lookup(2, kRound).status, DetailsStatus::NotWritten);
  EXPECT_EQ(
      check_details_file(path, {kRound, make_round(2, 2, kParScores)}),
      (std::vector<DetailsFault>{
          {0, "has 40 bytes after its last whole record (record 1); a record is 128 bytes"}}));
  // a version 1 file is read by its own record size
  write_bytes(path, kV1Header + sample_v1_record_bytes() + std::string(40, '\x01'));
  EXPECT_EQ(lookup(1, kRound).details, sample_details());
  EXPECT_EQ(check_details_file(path, {kRound, make_round(2, 2, kParScores)}),
            (std::vector<DetailsFault>{
                {0, "has 40 bytes after its last whole record (record 1); a record is 96 bytes"}}));
}

TEST_F(DetailsFileOnDisk, CheckNamesEachDamagedRecordByItsNumber) {
  const std::vector<RoundRecord> rounds = {kRound, make_round(2, 2, kParScores),
                                           make_round(3, 3, kParScores),
                                           make_round(4, 4, kParScores)};
  DetailsRecordBytes bad_putts = encode_details(sample_details(), round_fingerprint(rounds[1]));
  bad_putts[36 + 5 * 5] = 11;
  std::string bytes =
      kHeader + record_text(encode_details(sample_details(), kRoundFingerprint)) +
      record_text(bad_putts) + record_text(encode_details(sample_details(), kRoundFingerprint)) +
      std::string(128, '\0') + record_text(encode_details(sample_details(), kRoundFingerprint));
  write_bytes(path, bytes);
  EXPECT_EQ(check_details_file(path, rounds),
            (std::vector<DetailsFault>{
                {2, "holds putts 11 on hole 6 (allowed 0 to 9)"},
                {3,
                 "holds the details of another round: its fingerprint is not that of round 3's "
                 "date, course and hole scores"},
                {5, "holds details, but the year file has no record 5"}}));
  EXPECT_EQ(lookup(2, rounds[1]).status, DetailsStatus::BadRecord);

  // one pass gives what each lookup gives
  const DetailsReader reader(path);
  const std::vector<DetailsLookup> all = reader.lookup_all(rounds);
  ASSERT_EQ(all.size(), rounds.size());
  for (std::size_t at = 0; at < rounds.size(); ++at) {
    const DetailsLookup one = reader.lookup(static_cast<long>(at + 1), rounds[at]);
    EXPECT_EQ(all[at].status, one.status) << at;
    EXPECT_EQ(all[at].details, one.details) << at;
  }
  EXPECT_EQ(all[0].status, DetailsStatus::Found);
  EXPECT_EQ(all[3].status, DetailsStatus::NotWritten);
}

// Records of no round beyond the year file's last record are what a failed write left.
TEST_F(DetailsFileOnDisk, CheckNamesRecordsBeyondTheYearFilesLastRound) {
  write_bytes(path, kHeader + record_text(encode_details(sample_details(), kRoundFingerprint)) +
                        std::string(std::size_t{2} * 128, '\0'));
  EXPECT_EQ(check_details_file(path, {kRound}),
            (std::vector<DetailsFault>{
                {0, "has 2 records beyond the year file's last record (record 1)"}}));
}

// A record that can be stored but not played: 9 putts on a hole of 4 strokes.
TEST_F(DetailsFileOnDisk, CheckNamesDetailsThatDoNotFitTheirHolesStrokes) {
  RoundDetails details;
  details.hole(1).putts = 9;
  write_bytes(path, kHeader + record_text(encode_details(details, kRoundFingerprint)));
  EXPECT_EQ(check_details_file(path, {kRound}),
            (std::vector<DetailsFault>{{1,
                                        "hole 1 holds 9 putts, no penalty strokes and no bunker "
                                        "shots, with a stroke to reach the green more than its "
                                        "4 strokes"}}));
}

TEST_F(DetailsFileOnDisk, OnePassOverManyRecordsFindsEachRoundsDetails) {
  // more records than one read takes, and rounds beyond the side file's end
  std::vector<RoundRecord> rounds;
  std::vector<std::optional<RoundDetails>> details;
  for (int n = 1; n <= 2500; ++n) {
    rounds.push_back(make_round(1 + n % 5, n, kParScores, n % 2 ? "06-14-1991" : "06-15-1991"));
    RoundDetails round_details;
    round_details.hole(1 + n % 18).putts = static_cast<std::uint8_t>(n % 10);
    details.emplace_back(round_details);
  }
  const UniqueFd file = open_details_for_writing(path);
  write_details(file.get(), path, 1, rounds, details);
  rounds.push_back(make_round(1, 2501, kParScores));
  const std::vector<DetailsLookup> all = DetailsReader(path).lookup_all(rounds);
  ASSERT_EQ(all.size(), 2501u);
  for (std::size_t at = 0; at < 2500; ++at) ASSERT_EQ(all[at].details, details[at]) << at;
  EXPECT_EQ(all[2500].status, DetailsStatus::NotWritten);
}

// The details each record gives a pass that wants only those found: what a lookup finds,
// the details of one record never carried into the next.
TEST_F(DetailsFileOnDisk, EachDetailsGivesWhatEachLookupFinds) {
  const std::vector<RoundRecord> rounds = {
      kRound,
      make_round(2, 2, kParScores),
      make_round(3, 3, kParScores),
      make_round(4, 4, kParScores),
      make_round(5, 5, kParScores),
      make_round(1, 6, kParScores, "06-15-1991"),
      make_round(2, 7, kParScores, "06-15-1991")};  // beyond the file's end
  RoundDetails full;
  full.played_tee = PlayedTee{"Blue", 712, 131, 72};
  full.pcc_tenths = 12;
  full.hole(3) = HoleDetails{1, std::nullopt, 0, 1, 14};
  RoundDetails one_putt;
  one_putt.hole(2).putts = 1;
  DetailsRecordBytes stray = encode_details(sample_details(), round_fingerprint(rounds[2]));
  stray[126] = 1;
  DetailsRecordBytes putts_12 = encode_details(sample_details(), round_fingerprint(rounds[4]));
  putts_12[36] = 12;
  write_bytes(path, kHeader + record_text(encode_details(full, kRoundFingerprint)) +
                        record_text(encode_details(one_putt, round_fingerprint(rounds[1]))) +
                        record_text(stray) +
                        record_text(encode_details(sample_details(), kRoundFingerprint)) +
                        record_text(putts_12) + std::string(128, '\0'));
  const std::vector<std::optional<RoundDetails>> expected = {
      full, one_putt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};

  const DetailsReader reader(path);
  std::vector<std::optional<RoundDetails>> found;
  reader.each_details(rounds, [&](std::size_t at, const RoundDetails* details) {
    EXPECT_EQ(at, found.size());
    found.push_back(details ? std::optional<RoundDetails>(*details) : std::nullopt);
  });
  EXPECT_EQ(found, expected);
  for (std::size_t at = 0; at < rounds.size(); ++at)
    EXPECT_EQ(reader.lookup(static_cast<long>(at + 1), rounds[at]).details, expected[at]) << at;

  // a version 1 file, and a missing one
  write_bytes(path, kV1Header + sample_v1_record_bytes() + sample_v1_record_bytes());
  found.clear();
  DetailsReader(path).each_details(rounds, [&](std::size_t, const RoundDetails* details) {
    found.push_back(details ? std::optional<RoundDetails>(*details) : std::nullopt);
  });
  EXPECT_EQ(found, (std::vector<std::optional<RoundDetails>>{
                       sample_details(), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt}));
  std::filesystem::remove(path);
  std::size_t given = 0;
  DetailsReader(path).each_details(rounds, [&](std::size_t, const RoundDetails* details) {
    EXPECT_EQ(details, nullptr);
    ++given;
  });
  EXPECT_EQ(given, rounds.size());
}

TEST_F(DetailsFileOnDisk, FolderByTheNameIsNoSideFile) {
  std::filesystem::create_directory(path);
  EXPECT_EQ(lookup(1, kRound).status, DetailsStatus::BadFile);
  EXPECT_EQ(check_details_file(path, {kRound}),
            (std::vector<DetailsFault>{{0, "is not a plain file"}}));
  EXPECT_THROW(write_round_details(path, 1, kRound, sample_details()), DataFileError);
}

}  // namespace
}  // namespace zelko
