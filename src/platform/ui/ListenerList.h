// The listeners of a UI event (a button's click, a scrollbar's value change): functions called in
// the order they were added. A listener may add or remove listeners while the event runs; the
// change takes effect from the next invocation.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <typename... Args>
class ListenerList {
  public:
    using Listener = std::function<void(Args...)>;

    void add(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void removeAll() { listeners_.clear(); }
    size_t count() const { return listeners_.size(); }

    void invoke(Args... args) const {
        const auto listeners = listeners_;  // a copy: listeners may change the list
        for (const Listener& listener : listeners)
            listener(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace platform
