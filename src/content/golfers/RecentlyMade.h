// A few values made from a key, kept for later asks with an equal key: the golfers' meshes and
// clips depend on their look and skeleton alone, and every hole builds four figures, so each is
// made once and then shared (meshes and clips are read-only once made). The latest keys are kept,
// up to a handful; the oldest is dropped for a new one.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

namespace content {

template <typename Key, typename Value, size_t kKept = 8>
class RecentlyMade {
  public:
    // The value kept for a key equal to `key`, or the one `make()` makes, kept from now on.
    template <typename Make>
    Value get(const Key& key, Make&& make) {
        const std::lock_guard lock(guard_);
        for (const auto& [kept, value] : made_) {
            if (kept == key) return value;
        }
        if (made_.size() == kKept) made_.pop_back();
        made_.emplace_front(key, std::forward<Make>(make)());
        return made_.front().second;
    }

  private:
    std::mutex guard_;
    std::deque<std::pair<Key, Value>> made_;
};

}  // namespace content
