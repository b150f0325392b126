#include "platform/ui/VisibleElements.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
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

Matrix4 localTransform(const Node& node) {
    return Matrix4::TRS(node.localPosition(), node.localRotation(), node.localScale());
}

bool isFigureNode(const SceneObject& object) {
    return !object.isDestroyed() && object.activeSelf() && !object.getComponent<UiRect>();
}

// The object's mesh renderers as figures of `host`; `toHost` is the object's node transform in
// the host's own space.
void addFigures(SceneObject& object, const Matrix4& toHost, const VisibleElement& host,
                std::vector<VisibleElement>& out) {
    for (const MeshRenderer* renderer : object.getComponents<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh()) continue;
        VisibleElement figure = host;
        figure.object = &object;
        figure.figure = renderer;
        figure.figureToElement = toHost;
        figure.raycastTarget = false;
        figure.blocksRaycasts = false;
        out.push_back(figure);
    }
}

// The figures of an object that is no UI element and of the nodes below it that are none
// either, in hierarchy order.
void collectFigures(SceneObject& object, const Matrix4& toHost, const VisibleElement& host,
                    std::vector<VisibleElement>& out) {
    addFigures(object, toHost, host, out);
    const auto children = object.node().children();
    for (Node* child : children) {
        if (isFigureNode(child->object()))
            collectFigures(child->object(), toHost * localTransform(*child), host, out);
    }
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
    element.mapping = mapping;
    element.clip = inherited.clip;
    element.alpha = inherited.alpha;
    element.blocksRaycasts = inherited.blocksRaycasts;
    element.interactable = inherited.interactable;
    element.raycastTarget = isRaycastTarget(object);
    out.push_back(element);
    // A mesh on the element itself lies in the element's own space.
    addFigures(object, Matrix4::identity(), element, out);

    // A copy: the child list must not change under the walk, but be safe if it does.
    const auto children = object.node().children();
    for (Node* child : children) {
        SceneObject& below = child->object();
        if (below.getComponent<UiRect>()) {
            collect(below, &mapping, canvas, inherited, out);
        } else if (isFigureNode(below)) {
            collectFigures(below, localTransform(*child), element, out);
        }
    }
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

bool isInterfaceFigure(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
        if (const UiRect* rect = at->object().getComponent<UiRect>())
            return rect->canvas() != nullptr;
    }
    return false;
}

}  // namespace platform
