/*
 * Picks which screen dimension a canvas scales by, comparing the aspect of the screen with that of
 * the canvas's reference, on waking and again at every update.
 */
#include "content/hole/CanvasFit.h"

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace content {

void CanvasFit::fit() {
    auto* canvas = object().getComponent<platform::Canvas>();
    if (!canvas) return;
    const platform::Vector2 reference = canvas->referenceResolution();
    // Keeps the aspect division below from dividing by zero; the canvas then keeps its match.
    if (reference.y <= 0) return;
    // A match of 1 follows the screen's height, 0 its width.
    canvas->setMatchWidthOrHeight(platform::Screen::aspect() >= reference.x / reference.y ? 1.0f
                                                                                          : 0.0f);
}

void fitToScreen(platform::SceneObject& canvas) {
    canvas.addComponent<CanvasFit>();
}

}  // namespace content
