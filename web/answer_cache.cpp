#include "web/answer_cache.h"

#include <utility>

namespace zelko::web {
namespace {

// The map's node, the list's node, the shared answer's block and the strings' own blocks.
constexpr std::size_t kBookkeepingBytes = 256;

}  // namespace

std::size_t bytes_of(const std::string& key, const KeptAnswer& answer) {
  std::size_t bytes = kBookkeepingBytes + 2 * key.size() + answer.stamp.size() +
                      answer.response.content_type.size() + answer.response.body.size();
  for (const Field& field : answer.response.headers)
    bytes += field.first.size() + field.second.size();
  for (const report::FileSeen& source : answer.sources)
    bytes += sizeof source + source.path.native().size();
  return bytes;
}

std::shared_ptr<const KeptAnswer> AnswerCache::answer(const std::string& key,
                                                      const StillHolds& holds, const Make& make) {
  for (;;) {
    std::shared_ptr<const KeptAnswer> found = find(key);
    // The stamp is taken again without the lock: it asks the file system.
    if (found && holds(*found)) return found;
    std::unique_lock<std::mutex> lock(mutex_);
    if (const auto being_made = making_.find(key); being_made != making_.end()) {
      const std::shared_ptr<Making> making = being_made->second;
      made_one_.wait(lock, [&making] { return making->done; });
      if (making->failure) std::rethrow_exception(making->failure);
      return making->answer;
    }
    const auto entry = kept_.find(key);
    const std::shared_ptr<const KeptAnswer> now =
        entry == kept_.end() ? nullptr : entry->second.answer;
    if (now != found) continue;  // made again meanwhile: that one may hold
    if (entry != kept_.end()) forget(entry);
    const auto making = std::make_shared<Making>();
    making_.emplace(key, making);
    lock.unlock();
    return make_for(key, making, make);
  }
}

std::shared_ptr<const KeptAnswer> AnswerCache::kept(const std::string& key,
                                                    const StillHolds& holds) {
  std::shared_ptr<const KeptAnswer> found = find(key);
  return found && holds(*found) ? found : nullptr;
}

CacheCounts AnswerCache::counts() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return {made_, kept_.size(), bytes_};
}

std::shared_ptr<const KeptAnswer> AnswerCache::find(const std::string& key) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto entry = kept_.find(key);
  if (entry == kept_.end()) return nullptr;
  recent_.splice(recent_.begin(), recent_, entry->second.place);
  return entry->second.answer;
}

std::shared_ptr<const KeptAnswer> AnswerCache::make_for(const std::string& key,
                                                        const std::shared_ptr<Making>& making,
                                                        const Make& make) {
  MadeAnswer made;
  try {
    made = make();
  } catch (...) {
    finish(key, *making, {}, std::current_exception());
    throw;
  }
  finish(key, *making, made, nullptr);
  return made.answer;
}

void AnswerCache::finish(const std::string& key, Making& making, const MadeAnswer& made,
                         std::exception_ptr failure) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++made_;
    if (made.keep && made.answer) keep(key, made.answer);
    making.done = true;
    making.answer = made.answer;
    making.failure = std::move(failure);
    making_.erase(key);
  }
  made_one_.notify_all();
}

// Called with the lock held.
void AnswerCache::keep(const std::string& key, std::shared_ptr<const KeptAnswer> answer) {
  if (const auto old = kept_.find(key); old != kept_.end()) forget(old);
  const std::size_t bytes = bytes_of(key, *answer);
  if (limits_.entries == 0 || bytes > limits_.bytes) return;
  recent_.push_front(key);
  kept_.emplace(key, Entry{std::move(answer), bytes, recent_.begin()});
  bytes_ += bytes;
  while (kept_.size() > limits_.entries || bytes_ > limits_.bytes)
    forget(kept_.find(recent_.back()));
}

// Called with the lock held.
void AnswerCache::forget(std::unordered_map<std::string, Entry>::iterator entry) {
  bytes_ -= entry->second.bytes;
  recent_.erase(entry->second.place);
  kept_.erase(entry);
}

}  // namespace zelko::web
