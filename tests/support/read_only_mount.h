#pragma once

#include <filesystem>

namespace zelko::testing {

// Makes a folder a read-only medium for as long as it lives: the folder is bind-mounted
// on itself read-only, so even root gets EROFS on every write there. Needs the right to
// mount (root on Linux); `mounted()` tells whether it worked, so a test can skip.
class ReadOnlyMount {
 public:
  explicit ReadOnlyMount(std::filesystem::path folder);
  ~ReadOnlyMount();
  ReadOnlyMount(const ReadOnlyMount&) = delete;
  ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;
  bool mounted() const { return mounted_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

}  // namespace zelko::testing
