#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "report/loaded_folder.h"

// Changes to a data folder's files as the kernel tells of them (inotify), so that the files
// of a kept page need not be looked at again on every request while nothing has changed.
// The kernel tells of a change before the call that made it returns: a request that comes
// after a change finds it told, whichever program made it.
namespace zelko::web {

class FolderWatch {
 public:
  // Watches nothing when the folder cannot be watched (no inotify, a file system whose
  // changes may come from elsewhere): quiet() is then always nullopt.
  explicit FolderWatch(const std::filesystem::path& folder);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // A count that moves on with each change told; nullopt while a change is told and not
  // yet counted, or when the folder is not watched. Files seen as they were after this
  // count was taken are as they were until the count moves on, if watch() took them in.
  std::optional<std::uint64_t> quiet() const;
  // Watches the files too (each file whatever name it is changed by); false when one of
  // them is not in the folder or cannot be watched, when only looking at them again tells.
  bool watch(const std::vector<report::FileSeen>& files) const;

 private:
  void count_changes() const;

  std::filesystem::path folder_;
  int fd_ = -1;
  int folder_watch_ = -1;
  mutable std::mutex counting_;
  // Odd while changes are being counted; the folder is not watched any more once `lost_`.
  mutable std::atomic<std::uint64_t> changes_{0};
  mutable std::atomic<bool> lost_{false};
};

}  // namespace zelko::web
