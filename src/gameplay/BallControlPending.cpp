// Call sites of the hole's outcome (cup, water, the continue offer, failure) and of the
// hole-cleared window, kept empty until BallControlOutcome.cpp and BallControlCleared.cpp give
// them their bodies; whoever writes those removes the matching members here.
//
// Until then: the cup and water volumes report nothing, the out-of-shots check logs "Failed" in
// every frame (Video does not yet set isvideo), and the water reset does nothing.
#include "gameplay/BallControl.h"

void BallControl::onTriggerEnter(platform::Collider& /*other*/) {}
void BallControl::Video() {}
void BallControl::YesVideo() {}
void BallControl::NoVideo() {}
void BallControl::Level_Failed() {}

platform::Routine BallControl::Delay_Water() {
    co_return;
}
platform::Routine BallControl::waterAnimDelay() {
    co_return;
}
platform::Routine BallControl::waterDelay() {
    co_return;
}
platform::Routine BallControl::delay_LevelCleared() {
    co_return;
}
platform::Routine BallControl::delay_LevelFailed() {
    co_return;
}

void BallControl::Level_Cleared() {}
