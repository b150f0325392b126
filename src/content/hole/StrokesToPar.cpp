#include "content/hole/StrokesToPar.h"

#include "common/StoreKeys.h"
#include "gameplay/BallControl.h"
#include "platform/core/NumberText.h"

namespace content {

namespace {

// The number a label shows ("03" is 3); 0 when it shows none.
int numberShown(const platform::Ref<platform::Text>& text) {
    int value = 0;
    if (const platform::Text* label = text.get()) platform::parseNumber(label->text(), value);
    return value;
}

}  // namespace

std::string StrokesToPar::standingText(int strokesAgainstPar) {
    if (strokesAgainstPar == 0) return "E";
    return (strokesAgainstPar > 0 ? "+" : "") + std::to_string(strokesAgainstPar);
}

int StrokesToPar::standingBefore(int hole) {
    int standing = 0;
    for (int earlier = 0; earlier < hole && store::inCourse(earlier); ++earlier)
        standing += store::strokesAgainstPar(earlier);
    return standing;
}

void StrokesToPar::start() {
    if (auto* text = roundText.get())
        text->setText(standingText(standingBefore(store::holeNumber())));
}

void StrokesToPar::update() {
    BallControl* ball = BallControl::instance.get();
    if (!ball || ball->isDestroyed()) return;
    // A launch takes one shot; a continue hands out new ones, which count as they are played.
    if (shotsLeft_ >= 0 && ball->int_Shot < shotsLeft_) strokes_ += shotsLeft_ - ball->int_Shot;
    shotsLeft_ = ball->int_Shot;

    const int hole = store::holeNumber();
    const int par = numberShown(ball->parText);
    const int result = strokes_ - par;
    const int round = standingBefore(hole) + result;
    // The hole is played once the ball is in the cup: the display counts it from then on.
    if (ball->isLevelclear && !holed_) {
        holed_ = true;
        if (auto* text = roundText.get()) text->setText(standingText(round));
    }

    const platform::SceneObject* window = clearedWindow.get();
    if (recorded_ || !window || !window->activeInHierarchy()) return;
    recorded_ = true;
    if (store::inCourse(hole)) store::setStrokesAgainstPar(hole, result);
    if (auto* text = clearedText.get()) {
        text->setText(std::to_string(strokes_) + (strokes_ == 1 ? " stroke" : " strokes") +
                      " on a par " + std::to_string(par) + ": " + standingText(result) +
                      "      Round: " + standingText(round));
    }
    if (auto* text = roundText.get()) text->setText(standingText(round));
}

}  // namespace content
