/*
 * Passes the window's start on to the ball controller, provided that controller exists and reports
 * `isLevelclear`.
 */
#include "gameplay/ClearWindowCall.h"

#include "gameplay/BallControl.h"
#include "gameplay/EditorReference.h"

void ClearWindowCall::start() {
    auto* ball = game::require(BallControl::instance, "ClearWindowCall", "BallControl.instance");
    if (ball && ball->isLevelclear) ball->Level_Cleared();
}
