// One network's loading of test adverts: a request is answered on the network's worker thread
// once the load delay has passed on the network's clock, and the answer is handed to the main
// thread through the event queue.
#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdEventQueue.h"
#include "platform/ads/AdWorker.h"
#include "platform/ads/AdsSettings.h"

namespace platform {

struct AdLoadResult {
    bool filled = false;
    // Why it did not fill; empty when it filled.
    std::string message;
};

class AdLoader {
  public:
    static constexpr const char* kNoFillMessage = "No fill";

    AdLoader(const AdsSettings& settings, AdEventQueue& queue)
        : settings_(settings), queue_(queue) {}

    // Loads a test advert for an inventory (an ad unit or a placement). `refusal`, when not
    // empty, is a reason known at request time (a malformed ad unit): the load then fails with it
    // after the same delay. `deliver` runs on the main thread in a later frame's start.
    void load(const std::string& inventory, std::string refusal,
              std::function<void(const AdLoadResult&)> deliver);
    // Hands a step to the main thread, for the start of the next frame.
    void deliverLater(std::function<void()> delivery) { queue_.push(std::move(delivery)); }
    // Steps the network's clock (main thread, once a frame).
    void advance(double seconds) { worker_.advance(seconds); }
    AdWorker& worker() { return worker_; }

  private:
    const AdsSettings& settings_;
    AdEventQueue& queue_;
    AdWorker worker_;
};

// Writes "ad EVENT" to the trace of the current engine, if any (main thread only).
void traceAdEvent(const std::string& event);

}  // namespace platform
