/*
 * Attachment and rect() both go through UiRect::of for the object's rectangle.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace platform {

void Graphic::attached() {
    UiRect::of(object());
}

UiRect& Graphic::rect() const {
    return UiRect::of(object());
}

}  // namespace platform
