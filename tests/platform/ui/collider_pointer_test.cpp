// Presses that miss the interface reach colliders under the main camera: a pressed collider gets
// its drag step in every frame the pointer stays down, moving or not, and hears the release; the
// interface in front of it takes the press instead, and the locator finds it only when a press
// would reach it.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace platform {
namespace {

using fixtures::Journal;
using fixtures::PointerRecorder;
using fixtures::take;
using fixtures::UiFixture;

constexpr Vector2 kCentre{640, 360};

// A main camera 10 m behind the origin looking along +z at a 2 m box named Arrow.
struct ColliderFixture : UiFixture {
    SceneObject& cameraObject = engine.createObject("Main Camera");
    SceneObject& arrow = engine.createObject("Arrow");
    PointerRecorder* recorder = nullptr;

    ColliderFixture() {
        cameraObject.setTag("MainCamera");
        cameraObject.node().setPosition({0, 0, -10});
        cameraObject.addComponent<Camera>();
        arrow.addComponent<BoxCollider>(Vector3{2, 2, 2});
        recorder = &arrow.addComponent<PointerRecorder>(journal);
    }
    EventSystem& events() { return engine.ensureService<EventSystem>(); }
};

TEST(ColliderPointer, APressedColliderDragsInEveryHeldFrame) {
    ColliderFixture scene;
    scene.pressAt(kCentre);
    EXPECT_EQ(take(scene.journal), Journal{"Arrow:down"});

    scene.frames(3);  // held still
    scene.moveBy({-40, 0});
    EXPECT_EQ(take(scene.journal),
              (Journal{"Arrow:drag", "Arrow:drag", "Arrow:drag", "Arrow:drag"}));
    EXPECT_EQ(scene.recorder->lastDelta, (Vector2{-40, 0}));

    // Off the box and back: still the pressed collider's drag, then its release without a click.
    scene.moveTo({10, 10});
    scene.release();
    EXPECT_EQ(take(scene.journal), (Journal{"Arrow:drag", "Arrow:up"}));

    scene.tap(kCentre);
    EXPECT_EQ(take(scene.journal), (Journal{"Arrow:down", "Arrow:up", "Arrow:click"}));

    scene.tap({10, 10});  // over nothing
    EXPECT_EQ(take(scene.journal), Journal{});
}

TEST(ColliderPointer, TheInterfaceInFrontTakesThePress) {
    ColliderFixture scene;
    EXPECT_EQ(scene.events().locateControl("Arrow"), kCentre);

    scene.panel("Cover", kCentre, {100, 100});
    EXPECT_EQ(scene.events().locateControl("Arrow"), std::nullopt);
    scene.pressAt(kCentre);
    scene.frames(2);
    scene.release();
    EXPECT_EQ(take(scene.journal), (Journal{"Cover:down", "Cover:up", "Cover:click"}));

    // Half covered: the locator presses the part that shows.
    scene.canvas.node().child(0)->object().getComponent<UiRect>()->setAnchoredPosition({640, 380});
    auto point = scene.events().locateControl("Arrow");
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(scene.events().pressTargetAt(*point), &scene.arrow);
}

TEST(ColliderPointer, AHiddenColliderOrMissingCameraPicksNothing) {
    {
        ColliderFixture scene;
        scene.arrow.setActive(false);
        EXPECT_EQ(scene.events().locateControl("Arrow"), std::nullopt);
        scene.tap(kCentre);
        EXPECT_EQ(take(scene.journal), Journal{});
    }
    {
        ColliderFixture scene;
        scene.cameraObject.setTag("Untagged");
        EXPECT_EQ(scene.events().locateControl("Arrow"), std::nullopt);
        scene.tap(kCentre);
        EXPECT_EQ(take(scene.journal), Journal{});
    }
}

}  // namespace
}  // namespace platform
