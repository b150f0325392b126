/*
 * Swaps the queued deliveries out under the lock and runs them after releasing it, so a delivery
 * can call push without deadlocking on the mutex.
 */
#include "platform/ads/AdEventQueue.h"

namespace platform {

void AdEventQueue::push(Delivery delivery) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(delivery));
}

void AdEventQueue::deliverAll() {
    std::vector<Delivery> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(queued_);
    }
    for (auto& delivery : due)
        delivery();
}

bool AdEventQueue::empty() const {
    std::lock_guard lock(mutex_);
    return queued_.empty();
}

}  // namespace platform
