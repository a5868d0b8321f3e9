#include "tests/support/read_only_mount.h"

#include <sys/mount.h>

#include <utility>

namespace zelko::testing {

ReadOnlyMount::ReadOnlyMount(std::filesystem::path folder) : folder_(std::move(folder)) {
  const char* path = folder_.c_str();
  if (::mount(path, path, nullptr, MS_BIND, nullptr) != 0) return;
  if (::mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    ::umount2(path, MNT_DETACH);
    return;
  }
  mounted_ = true;
}

ReadOnlyMount::~ReadOnlyMount() {
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

}  // namespace zelko::testing
