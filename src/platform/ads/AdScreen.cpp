#include "platform/ads/AdScreen.h"

#include "platform/ads/AdLoader.h"
#include "platform/core/Engine.h"

namespace platform {

namespace {
// The game is held while an advert has the screen, as a phone's game is behind one.
void holdGame(bool held) {
    if (Engine* engine = Engine::current()) engine->setHeld(held);
}
}  // namespace

AdScreen::AdScreen(std::optional<AdCaps> caps)
    : pacing_(caps),
      card_({.close = [this] { close(); },
             .skip = [this] { skip(); },
             .visitAdvertiser = [this] { visitAdvertiser(); }}) {}

bool AdScreen::present(AdPresentation presentation) {
    if (shown_ || !pacing_.allows(presentation.format)) return false;
    pacing_.shown();
    shown_ = std::make_unique<AdPresentation>(std::move(presentation));
    traceAdEvent("shown " + shown_->traceName);
    card_.show(shown_->traceName, shown_->skippable);
    holdGame(true);
    return true;
}

void AdScreen::close() {
    end(true);
}

void AdScreen::skip() {
    // Checked here as well because hiding the control only stops presses, not direct calls.
    if (shownSkippable()) end(false);
}

void AdScreen::visitAdvertiser() {
    if (!shown_) return;
    traceAdEvent("left " + shown_->traceName);
    if (shown_->leftApplication) shown_->leftApplication();
}

void AdScreen::end(bool watchedToEnd) {
    if (!shown_) return;
    // Off the screen first: whatever `ended` starts may put the next advert up.
    auto ended = std::move(shown_);
    card_.hide();
    holdGame(false);
    traceAdEvent((watchedToEnd ? "closed " : "skipped ") + ended->traceName);
    if (ended->ended) ended->ended(watchedToEnd);
}

}  // namespace platform
