#include "web/folder_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace zelko::web {
namespace {

// What a change to a file of the folder, or to the folder's list of files, or to a file
// itself may be; and the end of a watch.
constexpr std::uint32_t kFolderChanges = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE |
                                         IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                         IN_MOVE_SELF;
constexpr std::uint32_t kFileChanges =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;

// File systems of this machine alone: on one shared over the network, another machine's
// changes are not told.
bool local_file_system(const std::filesystem::path& folder) {
  struct statfs info {};
  if (::statfs(folder.c_str(), &info) != 0) return false;
  constexpr std::array<unsigned long, 6> kLocal = {
      0xEF53,      // ext2, ext3, ext4
      0x58465342,  // xfs
      0x9123683E,  // btrfs
      0x01021994,  // tmpfs
      0x794C7630,  // overlayfs
      0xF2F52010,  // f2fs
  };
  const auto type = static_cast<unsigned long>(info.f_type);
  return std::find(kLocal.begin(), kLocal.end(), type) != kLocal.end();
}

// The path without "." or ".." or a separator at its end, so that a file's folder is the
// folder by its name.
std::filesystem::path plain_path(const std::filesystem::path& path) {
  std::filesystem::path normal = path.lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

}  // namespace

FolderWatch::FolderWatch(const std::filesystem::path& folder) : folder_(plain_path(folder)) {
  if (!local_file_system(folder_)) return;
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return;
  folder_watch_ = ::inotify_add_watch(fd_, folder_.c_str(), kFolderChanges | IN_ONLYDIR);
  if (folder_watch_ < 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

FolderWatch::~FolderWatch() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::uint64_t> FolderWatch::quiet() const {
  if (fd_ < 0 || lost_.load()) return std::nullopt;
  pollfd told{fd_, POLLIN, 0};
  if (::poll(&told, 1, 0) != 0) {
    count_changes();
    return std::nullopt;
  }
  const std::uint64_t changes = changes_.load();
  if (changes % 2 != 0 || lost_.load()) return std::nullopt;
  return changes;
}

bool FolderWatch::watch(const std::vector<report::FileSeen>& files) const {
  if (fd_ < 0) return false;
  return std::all_of(files.begin(), files.end(), [this](const report::FileSeen& file) {
    const std::filesystem::path path = plain_path(file.path);
    if (path == folder_) return true;
    if (path.parent_path() != folder_) return false;
    // A file not there is told of by the folder when it comes.
    return !file.present || ::inotify_add_watch(fd_, path.c_str(), kFileChanges) >= 0;
  });
}

// The count is odd from before the changes are read until after: a quiet count taken
// meanwhile is none, so that no file is taken as unchanged on a count taken before a change
// that was read but not yet counted.
void FolderWatch::count_changes() const {
  const std::unique_lock<std::mutex> lock(counting_, std::try_to_lock);
  if (!lock.owns_lock()) return;  // another request counts them
  changes_.fetch_add(1);
  alignas(inotify_event) std::array<char, 4096> events{};
  for (;;) {
    const ssize_t n = ::read(fd_, events.data(), events.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (std::size_t at = 0; at < static_cast<std::size_t>(n);) {
      const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
      // Changes lost, or the folder's own watch ended: only looking at the files tells.
      if ((event->mask & IN_Q_OVERFLOW) != 0 ||
          (event->wd == folder_watch_ &&
           (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) != 0))
        lost_.store(true);
      at += sizeof(inotify_event) + event->len;
    }
  }
  changes_.fetch_add(1);
}

}  // namespace zelko::web
