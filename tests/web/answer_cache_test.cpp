/*
 * Checks when AnswerCache hands back a kept answer, when it makes a new one and what its limits
 * push out. The tests go through ask(), which gives the cache a check of the stamp and a function
 * that makes the answer, then read counts() to see how many were made and what is held. Each test
 * builds its own cache, so no counts carry over.
 */
#include "web/answer_cache.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zelko::web {
namespace {

// A cache whose stamps are a number the test moves on: an answer holds while the number it
// was made under is the current one.
class AnswerCacheTest : public ::testing::Test {
 protected:
  std::shared_ptr<const KeptAnswer> ask(AnswerCache& cache, const std::string& key,
                                        std::size_t body_bytes = 10, bool keep = true) {
    // The check reads stamp when the cache calls it, so changing that member is enough to make
    // earlier answers stale.
    return cache.answer(
        key, [this](const KeptAnswer& kept) { return kept.stamp == std::to_string(stamp); },
        [&] {
          auto made = std::make_shared<KeptAnswer>();
          made->response.body = key + ":" + std::to_string(stamp) + std::string(body_bytes, '.');
          made->stamp = std::to_string(stamp);
          return MadeAnswer{std::move(made), keep};
        });
  }
  int stamp = 1;
};

TEST_F(AnswerCacheTest, AnAnswerIsMadeAgainOnlyWhenItsStampNoLongerHolds) {
  AnswerCache cache;
  const std::shared_ptr<const KeptAnswer> first = ask(cache, "/");
  // Shared pointers compare by address: the same object must come back, not an equal copy.
  EXPECT_EQ(ask(cache, "/"), first);
  EXPECT_EQ(cache.counts().made, 1u);
  stamp = 2;
  const std::shared_ptr<const KeptAnswer> changed = ask(cache, "/");
  EXPECT_EQ(changed->response.body.substr(0, 4), "/:2.");
  EXPECT_EQ(cache.counts().made, 2u);
  EXPECT_EQ(cache.counts().entries, 1u);
  EXPECT_EQ(ask(cache, "/"), changed);
}

TEST_F(AnswerCacheTest, AnAnswerNotToKeepIsMadeEachTime) {
  AnswerCache cache;
  ask(cache, "/", 10, false);
  ask(cache, "/", 10, false);
  EXPECT_EQ(cache.counts().made, 2u);
  EXPECT_EQ(cache.counts().entries, 0u);
}

TEST_F(AnswerCacheTest, TheLeastRecentlyUsedGoesFirstBeyondTheCountOfEntries) {
  AnswerCache cache({.entries = 2, .bytes = std::size_t{1} << 20});
  ask(cache, "a");
  ask(cache, "b");
  ask(cache, "a");  // found: now the most recent
  ask(cache, "c");  // b goes
  EXPECT_EQ(cache.counts().entries, 2u);
  EXPECT_EQ(cache.counts().made, 3u);
  // Ask for a and c before b, because making b again pushes one of them out.
  ask(cache, "a");
  ask(cache, "c");
  EXPECT_EQ(cache.counts().made, 3u);
  ask(cache, "b");
  EXPECT_EQ(cache.counts().made, 4u);
}

TEST_F(AnswerCacheTest, TheKeptBytesStayWithinTheirCap) {
  const std::size_t cap = 10000;
  AnswerCache cache({.entries = 100, .bytes = cap});
  for (int page = 0; page < 20; ++page) {
    ask(cache, "/round/1990/" + std::to_string(page), 3000);
    EXPECT_LE(cache.counts().bytes, cap);
  }
  // Each body is 3015 or 3016 bytes (key, ":1" and 3000 dots), so three fit and a fourth would
  // pass 10000.
  EXPECT_EQ(cache.counts().entries, 3u);
  // One answer larger than the whole cap is answered and not kept; the others stay.
  ask(cache, "/", cap);
  EXPECT_EQ(cache.counts().entries, 3u);
  ask(cache, "/", cap);
  // The 20 pages, then "/" made twice because it was not kept.
  EXPECT_EQ(cache.counts().made, 22u);
}

TEST_F(AnswerCacheTest, AFailureToMakeIsThrownAndNothingIsKept) {
  AnswerCache cache;
  const auto holds = [](const KeptAnswer&) { return true; };
  // The return type is written out because a lambda that only throws would be deduced as void.
  EXPECT_THROW(cache.answer("/", holds, []() -> MadeAnswer { throw std::runtime_error("no"); }),
               std::runtime_error);
  EXPECT_EQ(cache.counts().entries, 0u);
  ask(cache, "/");
  EXPECT_EQ(cache.counts().entries, 1u);
}

}  // namespace
}  // namespace zelko::web
