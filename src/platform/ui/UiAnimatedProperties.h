// Interface properties that animation clips can drive: a canvas group's alpha and a rectangle's
// anchored position (panels that fade or slide in and out on their triggers).
#pragma once

#include "platform/animation/AnimatedProperty.h"

namespace platform {

// "CanvasGroup.alpha": the alpha of the target's canvas group (one is added if it has none).
AnimatedPropertyHandle canvasGroupAlpha();
// "UiRect.anchoredPosition": the target rectangle's anchored position (a 2-vector).
AnimatedPropertyHandle anchoredPosition();

}  // namespace platform
