#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "report/loaded_folder.h"
#include "web/http.h"

// Rendered answers kept for the next request of the same page, each with the stamp it was
// made under. Whether a stamp still holds is for the caller to say: the cache keeps, finds
// and forgets, within a cap on entries and bytes, the least recently used going first.
namespace zelko::web {

struct KeptAnswer {
  Response response;
  std::string stamp;  // the caller's, taken before the answer was made
  // What the stamp was taken of, each file as it was then, to be looked at again.
  std::vector<report::FileSeen> sources;
  // For the caller: whether changes to the sources are told of, and the count of changes
  // told under which they were last found as they were (an odd count is none).
  bool watched = false;
  mutable std::atomic<std::uint64_t> checked{kNeverChecked};
  static constexpr std::uint64_t kNeverChecked = ~std::uint64_t{0};
};

struct MadeAnswer {
  std::shared_ptr<const KeptAnswer> answer;
  bool keep = false;  // whether later requests may have it while its stamp holds
};

struct CacheLimits {
  std::size_t entries = 256;
  std::size_t bytes = std::size_t{16} << 20;
};

struct CacheCounts {
  std::size_t made = 0;     // answers made because none was kept or its stamp no longer held
  std::size_t entries = 0;  // answers kept now
  std::size_t bytes = 0;    // what they count for against the cap (see bytes_of)
};

// Safe to use from many threads at once.
class AnswerCache {
 public:
  using StillHolds = std::function<bool(const KeptAnswer&)>;
  using Make = std::function<MadeAnswer()>;

  explicit AnswerCache(CacheLimits limits = {}) : limits_(limits) {}

  // The answer kept under `key` while `holds` says its stamp still holds; else the one
  // `make` makes, kept when it says so. Requests for a key being made meanwhile wait for
  // that answer and share it, so a page is made once however many ask for it at once. What
  // `make` throws reaches every request that waited for it.
  std::shared_ptr<const KeptAnswer> answer(const std::string& key, const StillHolds& holds,
                                           const Make& make);
  // The answer kept under `key` while `holds` says its stamp still holds; else nullptr,
  // making nothing.
  std::shared_ptr<const KeptAnswer> kept(const std::string& key, const StillHolds& holds);

  CacheCounts counts() const;

 private:
  struct Entry {
    std::shared_ptr<const KeptAnswer> answer;
    std::size_t bytes = 0;
    std::list<std::string>::iterator place;  // in recent_
  };
  // An answer being made, which requests for the same key wait for.
  struct Making {
    bool done = false;
    std::shared_ptr<const KeptAnswer> answer;
    std::exception_ptr failure;
  };

  std::shared_ptr<const KeptAnswer> find(const std::string& key);
  std::shared_ptr<const KeptAnswer> make_for(const std::string& key,
                                             const std::shared_ptr<Making>& making,
                                             const Make& make);
  void finish(const std::string& key, Making& making, const MadeAnswer& made,
              std::exception_ptr failure);
  void keep(const std::string& key, std::shared_ptr<const KeptAnswer> answer);
  void forget(std::unordered_map<std::string, Entry>::iterator entry);

  const CacheLimits limits_;
  mutable std::mutex mutex_;
  std::condition_variable made_one_;
  std::unordered_map<std::string, Entry> kept_;
  std::list<std::string> recent_;  // the kept keys, most recently used first
  std::unordered_map<std::string, std::shared_ptr<Making>> making_;
  std::size_t bytes_ = 0;
  std::size_t made_ = 0;
};

// What a kept answer counts for against the cap in bytes: its texts and its key, with a
// share for the bookkeeping around them.
std::size_t bytes_of(const std::string& key, const KeptAnswer& answer);

}  // namespace zelko::web
