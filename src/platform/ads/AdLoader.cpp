/*
 * Turns a load request into a delayed answer: load posts the work, the worker decides the result,
 * and the event queue carries it to the caller's deliver function.
 */
#include "platform/ads/AdLoader.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

namespace {

// What the simulated network's inventory answers; runs on the worker thread with copies only.
AdLoadResult answer(AdFill fill, bool inventoryEmpty, const std::string& refusal) {
    // The refusal is tested first, so its message wins even when the inventory is also empty.
    if (!refusal.empty()) return {false, refusal};
    if (fill == AdFill::None || inventoryEmpty) return {false, AdLoader::kNoFillMessage};
    return {true, ""};
}

}  // namespace

void AdLoader::load(const std::string& inventory, std::string refusal,
                    std::function<void(const AdLoadResult&)> deliver) {
    // Settled at request time, so the worker gets a plain bool and does not read settings_.
    const bool inventoryEmpty =
        std::find(settings_.emptyInventory.begin(), settings_.emptyInventory.end(), inventory) !=
        settings_.emptyInventory.end();
    // The work keeps the queue's address, so the queue must outlive it.
    worker_.post(settings_.loadSeconds,
                 [queue = &queue_, fill = settings_.fill, inventoryEmpty,
                  refusal = std::move(refusal), deliver = std::move(deliver)]() mutable {
                     AdLoadResult result = answer(fill, inventoryEmpty, refusal);
                     queue->push([result = std::move(result), deliver = std::move(deliver)] {
                         deliver(result);
                     });
                 });
}

void traceAdEvent(const std::string& event) {
    if (Engine* engine = Engine::current()) engine->trace().event("ad " + event);
}

}  // namespace platform
