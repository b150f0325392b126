/*
 * Sets up the 3D stage behind the setup menu and ties its two figures to controls on the golfer
 * panel. The figures become children of the object that carries CharacterSelections, and each
 * click passes a golfer's index to it, so the order of the figures, markers, labels and buttons
 * must agree. The world positions and the canvas positions are separate constants that have to be
 * changed together.
 */
#include "content/scenes/MenuGolfers.h"

#include <memory>
#include <string>

#include "content/assets/Skies.h"
#include "content/golfers/Golfer.h"
#include "content/meshes/PrimitiveMeshes.h"
#include "content/meshes/SurfacePalette.h"
#include "content/scenes/MenuWidgets.h"
#include "menus/CharacterSelections.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace content {

using platform::Engine;
using platform::Node;
using platform::Vector3;

namespace {

// Where the camera stands and what it looks at, metres.
constexpr Vector3 kCameraPosition{0, 1.4f, -6.5f};
constexpr Vector3 kCameraTarget{0, 0.9f, 0};

void buildStage(Engine& engine) {
    auto& camera = engine.createObject("Menu Camera");
    camera.setTag("MainCamera");
    // The position comes before lookAt, which works out the rotation from where the camera stands.
    // The aim drops 0.5 m over 6.5 m, a downward tilt of about 4 degrees.
    camera.node().setPosition(kCameraPosition);
    camera.node().lookAt(kCameraTarget);
    camera.addComponent<platform::Camera>().setFieldOfView(50);

    auto& sun = engine.createObject("Sun");
    sun.node().setEulerAngles({45, 30, 0});
    sun.addComponent<platform::Light>().setIntensity(1.1f);
    platform::RenderSettings::setSkybox(makeSunnySky());

    // The box is 0.1 m thick and centred at y -0.05, so its top is at 0, where the golfers stand.
    // In depth it runs from z -8 to 12, which reaches behind the camera at -6.5.
    auto& lawn = engine.createObject("Lawn");
    lawn.node().setPosition({0, -0.05f, 2});
    auto material = std::make_shared<platform::Material>("Lawn");
    material->setColor(kFairwayColor);
    auto& renderer = lawn.addComponent<platform::MeshRenderer>();
    // Wide enough to reach both sides of the widest phone screens (about 2.2 : 1).
    renderer.setMesh(makeBoxMesh({.size = {60, 0.1f, 20}, .name = "Lawn"}));
    renderer.setMaterial(std::move(material));
}

}  // namespace

CharacterSelections& buildMenuGolfers(Engine& engine, Node& golferPanel) {
    buildStage(engine);
    auto& golfers = engine.createObject("Golfers");
    auto selection = golfers.addComponent<CharacterSelections>().sharedAs<CharacterSelections>();
    // Golfer 0 stands on the left of the screen, golfer 1 on the right, both facing the camera.
    for (int index : {0, 1}) {
        // Built in index order under the selection's node, so that child 0 is golfer 0.
        auto& golfer = buildGolfer(engine, index, &golfers.node());
        golfer.node().setLocalPosition(
            {index == 0 ? -kMenuGolferSpacing : kMenuGolferSpacing, 0, 0});
        // The camera looks along +z, so a half turn brings the figures round to face it.
        golfer.node().setLocalEulerAngles({0, 180, 0});
    }

    const char* labels[] = {"VARLO", "DENRIK"};
    for (int index : {0, 1}) {
        // The canvas x follows from the camera: 6.5 m away with a 50 degree field of view, half
        // the screen height is about 3.03 m or 360 units, so 2.1 m falls near 249. A change to the
        // camera or the golfers' spacing calls for a new value.
        const float x = index == 0 ? -kMenuGolferScreenX : kMenuGolferScreenX;
        const std::string number = std::to_string(index + 1);
        auto& marker = makeMarker(engine, golferPanel, "Golfer" + number + "Marker",
                                  centred({x, 0}, {300, 420}));
        (index == 0 ? selection->select_character1 : selection->select_character2) = marker;
        // The index is bound to the click, so both buttons share one Select method.
        connectWith(makeMenuButton(engine, golferPanel, "Select" + std::to_string(index),
                                   labels[index], centred({x, -250}, {260, 90}))
                        .onClick(),
                    selection, &CharacterSelections::Select, index);
    }
    return *selection;
}

}  // namespace content
