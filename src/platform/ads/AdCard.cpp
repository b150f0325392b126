/*
 * Builds the advert card out of scene objects and toggles it by activating or deactivating its
 * root. The detail text and the skip control are adjusted on each show, while hiding leaves the
 * objects in place for the next one. Presses go back to the owner through the callbacks in
 * controls_, and the card does not hide itself.
 */
#include "platform/ads/AdCard.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace platform {

namespace {

const Color kBackdrop{0.08f, 0.09f, 0.11f, 1};
const Color kControl{0.92f, 0.92f, 0.92f, 1};
const Color kControlLabel{0.08f, 0.09f, 0.11f, 1};
const Color kHeadlineColour{1, 1, 1, 1};

// An element of the card, laid out in canvas units of the 1280 x 720 reference screen.
SceneObject& element(Engine& engine, const char* name, SceneObject& parent,
                     const UiRect::Layout& layout) {
    SceneObject& object = engine.createObject(name, &parent.node());
    object.addComponent<UiRect>(layout);
    return object;
}

// A label that lets presses through to what lies below it.
Text& label(SceneObject& object, const std::string& text, int fontSize, Color color) {
    Text& made = object.addComponent<Text>(text);
    made.setFontSize(fontSize);
    made.setAlignment(TextAlignment::MiddleCenter);
    made.setColor(color);
    made.setRaycastTarget(false);
    return made;
}

// A button with a light face and a centred caption.
SceneObject& control(Engine& engine, const char* name, const char* caption, SceneObject& parent,
                     const UiRect::Layout& layout, std::function<void()> click) {
    SceneObject& object = element(engine, name, parent, layout);
    object.addComponent<Image>().setColor(kControl);
    object.addComponent<Button>().onClick().add(std::move(click));
    SceneObject& text = engine.createObject(std::string(name) + "Label", &object.node());
    UiRect::of(text).stretchToParent();
    label(text, caption, 40, kControlLabel);
    return object;
}

}  // namespace

void AdCard::build() {
    Engine* engine = Engine::current();
    // Returning here leaves root_ empty, which is why show looks at the reference again after
    // building.
    if (!engine) return;
    SceneObject& root = engine->createObject("AdCard");
    root.addComponent<Canvas>().setSortingOrder(kSortingOrder);
    engine->keepAcrossLoads(root);
    root_ = root;

    // Created before the texts and controls so that it lies beneath them. The labels ignore
    // presses, so a tap on the headline still reaches this button.
    SceneObject& body = engine->createObject("AdBody", &root.node());
    UiRect::of(body).stretchToParent();
    body.addComponent<Image>().setColor(kBackdrop);
    // The click handlers capture this, so the card must stay at the same address for as long as
    // its objects can be pressed.
    body.addComponent<Button>().onClick().add([this] { controls_.visitAdvertiser(); });

    label(element(*engine, "AdHeadline", root, {.sizeDelta = {1000, 140}}), kHeadline, 96,
          kHeadlineColour);
    detail_ = label(element(*engine, "AdDetail", root,
                            {.anchoredPosition = {0, -110}, .sizeDelta = {1000, 60}}),
                    "", 36, kHeadlineColour);
    // Anchors and pivot at (1, 1) pin the control's top right corner to the screen's, and the
    // offset moves it inward: on 1280 x 720 it spans x 1152 to 1248 and, counted from the bottom,
    // y 592 to 688.
    control(*engine, "AdClose", "X", root,
            {.anchorMin = {1, 1},
             .anchorMax = {1, 1},
             .pivot = {1, 1},
             .anchoredPosition = {-32, -32},
             .sizeDelta = {96, 96}},
            [this] { controls_.close(); });
    skip_ = control(*engine, "AdSkip", "Skip", root,
                    {.anchorMin = {1, 0},
                     .anchorMax = {1, 0},
                     .pivot = {1, 0},
                     .anchoredPosition = {-32, 32},
                     .sizeDelta = {220, 88}},
                    [this] { controls_.skip(); });
}

void AdCard::show(const std::string& detail, bool skippable) {
    if (!root_) build();
    SceneObject* root = root_.get();
    if (!root) return;
    if (Text* text = detail_.get()) text->setText(detail);
    // Set on each show because the card is reused: a skip control left active by a video would
    // otherwise appear on a following interstitial.
    if (SceneObject* skip = skip_.get()) skip->setActive(skippable);
    root->setActive(true);
}

void AdCard::hide() {
    if (SceneObject* root = root_.get()) root->setActive(false);
}

}  // namespace platform
