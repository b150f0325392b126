/*
 * Has BallControl record the cleared hole.
 */
#include "gameplay/ClearWindowCall.h"

#include "common/EditorReference.h"
#include "gameplay/BallControl.h"

void ClearWindowCall::start() {
    auto* ball = game::require(BallControl::instance, "ClearWindowCall", "BallControl.instance");
    // enterCup sets this flag; if Video resets it, nothing is recorded.
    if (ball && ball->isLevelclear) ball->Level_Cleared();
}
