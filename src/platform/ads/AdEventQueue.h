// The hand-over from the ad networks' threads to the main thread: deliveries (an event to raise,
// a state change to make) are queued from any thread and run on the main thread, in the order
// they were queued, at the start of the next frame. Game state is therefore only touched on the
// main thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class AdEventQueue {
  public:
    using Delivery = std::function<void()>;

    // Any thread.
    void push(Delivery delivery);
    // Main thread: runs what was queued before the call; deliveries queued while they run wait
    // for the next call.
    void deliverAll();
    bool empty() const;

  private:
    mutable std::mutex mutex_;
    std::vector<Delivery> queued_;
};

}  // namespace platform
