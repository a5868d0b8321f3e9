#pragma once

// Changes to a stored round made in place, whole or not at all, with the round as it was
// kept first in the year's history file (data/history_file.h).
//
// A change is made under the year file's lock in these steps, each synced before the next:
//   1. a marker beside the year file (NNNN.GLF.edit) holding the whole change: the history
//      record and the round's new year-file and side-file records, with a checksum;
//   2. the history record appended to NNNN.GLH;
//   3. the year file's record written;
//   4. the side file's record written (or the side file cut back or removed, for a restore);
//   5. the marker removed.
// A writer stopped before the marker is whole leaves the round as it was (a marker that is
// not whole is removed by the next writer); one stopped after it leaves a marker from which
// the next writer to take the lock (the keeper or zelko) makes the rest of the steps. So the
// round is always found either as it was or as it was changed to, its history with it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "data/details_file.h"
#include "data/history_file.h"
#include "data/round_details.h"
#include "data/round_record.h"
#include "data/year_file.h"

namespace zelko {

// What a change does to the round's record of the side file.
struct SideChange {
  enum class Kind : std::uint8_t { Keep = 0, Write = 1, CutTo = 2, Remove = 3 };
  Kind kind = Kind::Keep;
  DetailsRecordBytes record{};  // Write: the record
  std::int64_t length = 0;      // CutTo: the side file's length afterwards
};

// A step of a change done: called after each of steps 1 to 4 (for tests that stop a change
// between two steps by throwing).
using ChangeStepDone = std::function<void(int step)>;

// The marker of an unfinished change beside a year file: 1990.GLF gives 1990.GLF.edit.
std::filesystem::path edit_marker_beside(const std::filesystem::path& year_file);

// Finishes a change that a writer stopped on the way (see above); nothing when there is no
// marker. The caller holds the year file's lock. Throws DataFileError.
void finish_unfinished_change(const std::filesystem::path& year_file);

// Round n of the year file (1 to its record count) changed to `record`, its side-file record
// as `side` says, after its history record. Returns the change's number in the history.
// Throws DataFileError.
long change_round(YearFile& file, long n, ChangeKind kind, const RoundRecord& record,
                  const SideChange& side, long restored_change = 0,
                  const ChangeStepDone& step_done = {});

// Round n changed to `record` with `details` (none: no details): the details are stored
// against the new record. Returns the change's number.
long edit_round(YearFile& file, long n, const RoundRecord& record,
                const std::optional<RoundDetails>& details, const ChangeStepDone& step_done = {});

// Round n brought back to what it was before change `change` of the year's history: its
// year-file and side-file records as they were then. Itself a change. Throws
// std::invalid_argument for a change that is not one of that round's.
long restore_round(YearFile& file, long n, long change, const ChangeStepDone& step_done = {});

}  // namespace zelko
