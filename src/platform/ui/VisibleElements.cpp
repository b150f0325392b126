#include "platform/ui/VisibleElements.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiRect.h"

namespace platform {

namespace {

struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    std::optional<Rectangle> clip;

    void absorbGroups(const SceneObject& object) {
        for (const CanvasGroup* group : object.getComponents<CanvasGroup>()) {
            alpha *= group->alpha();
            blocksRaycasts = blocksRaycasts && group->blocksRaycasts();
            interactable = interactable && group->interactable();
        }
    }
};

bool isRaycastTarget(const SceneObject& object) {
    const auto graphics = object.getComponents<Graphic>();
    for (const Graphic* graphic : graphics) {
        if (graphic->enabled() && graphic->raycastTarget()) return true;
    }
    return graphics.empty() && object.getComponent<Button>() != nullptr;
}

void collect(SceneObject& object, const UiRect::ScreenMapping* parentMapping, const Canvas& canvas,
             Inherited inherited, std::vector<VisibleElement>& out) {
    if (object.isDestroyed() || !object.activeSelf()) return;
    UiRect* rect = object.getComponent<UiRect>();
    if (!rect) return;
    inherited.absorbGroups(object);
    if (inherited.alpha <= 0) return;

    const UiRect::ScreenMapping mapping =
        parentMapping ? rect->mappingUnder(*parentMapping) : rect->screenMapping();
    const Rectangle screenRect = mapping.apply(rect->rect());
    // A mask cuts its own element too; that changes nothing for the element itself.
    if (object.getComponent<Mask>()) {
        inherited.clip =
            inherited.clip ? Rectangle::intersection(*inherited.clip, screenRect) : screenRect;
    }

    VisibleElement element;
    element.object = &object;
    element.rect = rect;
    element.canvas = &canvas;
    element.screenRect = screenRect;
    element.clip = inherited.clip;
    element.alpha = inherited.alpha;
    element.blocksRaycasts = inherited.blocksRaycasts;
    element.interactable = inherited.interactable;
    element.raycastTarget = isRaycastTarget(object);
    out.push_back(element);

    // A copy: the child list must not change under the walk, but be safe if it does.
    const auto children = object.node().children();
    for (Node* child : children)
        collect(child->object(), &mapping, canvas, inherited, out);
}

}  // namespace

bool VisibleElement::catchesPress(Vector2 screen) const {
    if (!raycastTarget || !blocksRaycasts) return false;
    if (!screenRect.contains(screen)) return false;
    return !clip || clip->contains(screen);
}

Rectangle VisibleElement::visibleRect() const {
    return clip ? Rectangle::intersection(screenRect, *clip) : screenRect;
}

std::vector<VisibleElement> collectVisibleElements(const Engine& engine) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : engine.findComponents<Canvas>()) {
        const UiRect* rect = canvas->object().getComponent<UiRect>();
        if (rect && rect->isRootCanvas()) roots.push_back(canvas);
    }
    // findComponents gives creation order; equal sorting orders keep it.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });

    std::vector<VisibleElement> elements;
    for (Canvas* canvas : roots) {
        // The canvas object is active in the hierarchy (findComponents skips inactive ones), but
        // its ancestors may hold canvas groups.
        Inherited inherited;
        for (Node* node = canvas->node().parent(); node; node = node->parent())
            inherited.absorbGroups(node->object());
        collect(canvas->object(), nullptr, *canvas, inherited, elements);
    }
    return elements;
}

}  // namespace platform
