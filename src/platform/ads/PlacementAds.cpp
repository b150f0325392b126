/*
 * Runs each placement through a cycle: load clears its ready flag and sends a request, a filled
 * answer sets the flag, and show spends it. When the advert leaves the screen, the ended callback
 * starts the next load and then reports the result. The cycle begins in initialize, so before that
 * every show reports Failed.
 */
#include "platform/ads/PlacementAds.h"

#include <algorithm>

#include "platform/ads/AdScreen.h"

namespace platform {

namespace {
std::string traceName(const std::string& placementId) {
    return "placement " + placementId;
}
}  // namespace

PlacementAds::PlacementAds(const AdsSettings& settings, AdEventQueue& queue, AdScreen& screen)
    : settings_(settings), screen_(screen), loader_(settings, queue) {
    for (const std::string& name : settings.placements)
        placements_.push_back({name});
}

void PlacementAds::initialize(const std::string& gameId, bool testMode) {
    if (initialized_) return;
    initialized_ = true;
    gameId_ = gameId;
    // Must be set before the loads below, because load reads it to decide whether the request is
    // refused.
    testMode_ = testMode;
    traceAdEvent("initialized placement-ads " + gameId);
    for (Placement& placement : placements_)
        load(placement);
}

PlacementAds::Placement* PlacementAds::find(const std::string& placementId) {
    auto found =
        std::find_if(placements_.begin(), placements_.end(),
                     [&](const Placement& placement) { return placement.name == placementId; });
    // The pointer stays valid because placements_ is filled in the constructor and does not grow
    // afterwards.
    return found == placements_.end() ? nullptr : &*found;
}

bool PlacementAds::isReady() const {
    return isReady(settings_.defaultPlacement);
}

bool PlacementAds::isReady(const std::string& placementId) const {
    auto found =
        std::find_if(placements_.begin(), placements_.end(),
                     [&](const Placement& placement) { return placement.name == placementId; });
    // A loaded video still reads as not ready while the caps hold it back, for instance 100
    // seconds after the last full-screen advert under a cap of 180.
    return found != placements_.end() && found->ready &&
           screen_.pacing().allows(AdFormat::RewardedVideo);
}

void PlacementAds::load(Placement& placement) {
    placement.ready = false;
    const unsigned generation = ++placement.generation;
    traceAdEvent("requested " + traceName(placement.name));
    // Outside test mode the message makes the request fail. The answer finds its placement again
    // by name through a weak pointer, so it is harmless after the network has gone, and the
    // generation check ignores it if a newer load has begun.
    loader_.load(
        placement.name, testMode_ ? "" : kNoServerMessage,
        [weak = weak_from_this(), name = placement.name, generation](const AdLoadResult& result) {
            auto self = weak.lock();
            Placement* answered = self ? self->find(name) : nullptr;
            if (!answered || answered->generation != generation) return;
            answered->ready = result.filled;
            traceAdEvent((result.filled ? "loaded " : "failed ") + traceName(name));
        });
}

void PlacementAds::show(const std::string& placementId, ShowOptions options) {
    Placement* placement = find(placementId);
    if (!placement || !placement->ready) {
        traceAdEvent("unavailable " + traceName(placementId));
        report(std::move(options), ShowResult::Failed);
        return;
    }
    // The result callback is copied, not moved, because options is still needed for the Failed
    // report if the screen refuses.
    AdPresentation presentation{
        .traceName = traceName(placementId),
        .skippable = true,
        .ended =
            [weak = weak_from_this(), placementId,
             callback = options.resultCallback](bool watchedToEnd) {
                auto self = weak.lock();
                if (!self) return;
                // Reloading comes first, so a new request is already under way when the game's
                // callback runs.
                if (Placement* shown = self->find(placementId)) self->load(*shown);
                self->report({callback}, watchedToEnd ? ShowResult::Finished : ShowResult::Skipped);
            },
        .leftApplication = nullptr,
        .format = AdFormat::RewardedVideo,
    };
    if (!screen_.present(std::move(presentation))) {
        traceAdEvent("unavailable " + traceName(placementId));
        report(std::move(options), ShowResult::Failed);
        return;
    }
    // Spent only after the screen accepts; a refusal leaves the video ready for a later show.
    placement->ready = false;
}

void PlacementAds::show(ShowOptions options) {
    show(settings_.defaultPlacement, std::move(options));
}

void PlacementAds::report(ShowOptions options, ShowResult result) {
    if (!options.resultCallback) return;
    // Queued rather than called here, so the game's callback does not run inside its own call to
    // show.
    loader_.deliverLater(
        [callback = std::move(options.resultCallback), result] { callback(result); });
}

}  // namespace platform
