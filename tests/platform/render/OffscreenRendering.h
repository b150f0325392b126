// A fixture that draws frames with the OpenGL backend on a hidden window of SDL's offscreen video
// driver (no display needed), with small scenes to draw and ways to read the frame's pixels. A
// test skips, saying why, only when no OpenGL context can be made at all (and fails instead where
// devices are required: support/NeedsDevice.h).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/host/OpenGLWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OpenGLRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "support/NeedsDevice.h"

namespace platform {

// A box of the given size centred on its node, its faces counter-clockwise seen from outside.
inline MeshHandle boxMesh(Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    const Vector3 half = size * 0.5f;
    const Vector3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    for (const Vector3& normal : normals) {
        // Two axes across the face with u x v = normal; in this left-handed world the corners
        // 0, 2, 1 then run counter-clockwise seen from outside.
        const Vector3 u = Vector3::perpendicular(normal).normalized();
        const Vector3 v = Vector3::cross(normal, u);
        const auto first = static_cast<uint32_t>(mesh->vertices.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& corner : corners) {
            const Vector3 point = normal + u * corner[0] + v * corner[1];
            mesh->vertices.push_back(Vector3::scale(point, half));
            mesh->normals.push_back(normal);
            mesh->uvs.push_back({(corner[0] + 1) / 2, (corner[1] + 1) / 2});
        }
        mesh->indices.insert(mesh->indices.end(),
                             {first, first + 2, first + 1, first, first + 3, first + 2});
    }
    return mesh;
}

class OffscreenRendering : public ::testing::Test {
  protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        Screen::setSize(kWidth, kHeight);
        OpenGLWindowSettings hidden;
        hidden.width = kWidth;
        hidden.height = kHeight;
        hidden.visible = false;
        hidden.resizable = false;
        hidden.offscreen = true;
        std::string reason;
        window_ = OpenGLWindow::open(hidden, &reason);
        if (!window_) SKIP_WITHOUT_DEVICE() << "no OpenGL context can be made here: " << reason;
        auto backend = OpenGLRenderBackend::create(drawingSettings(), &reason);
        ASSERT_TRUE(backend) << reason;
        renderer_ = backend.get();
        engine_ = std::make_unique<Engine>();
        engine_->ensureService<Renderer>().setBackend(std::move(backend));
    }

    // The backend's settings; a fixture may draw the world at a reduced size, for one.
    virtual OpenGLRenderSettings drawingSettings() const {
        OpenGLRenderSettings drawing;
        drawing.presentToWindow = false;
        return drawing;
    }

    void TearDown() override {
        engine_.reset();  // the renderer's graphics objects go before their context
        window_.reset();
        Screen::setSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    }

    Engine& engine() { return *engine_; }
    OpenGLRenderBackend& renderer() { return *renderer_; }

    // Runs a frame and returns what it drew.
    FramePixels draw() {
        engine_->tick(kFrame);
        return renderer_->lastFrame();
    }

    static MaterialHandle colored(const std::string& name, Color color,
                                  const std::string& shader = "Standard") {
        auto material = std::make_shared<Material>(name, shader);
        material->setColor(color);
        return material;
    }

    Camera& addCamera(Vector3 position, Vector3 target) {
        SceneObject& object = engine_->createObject("Main Camera");
        object.setTag("MainCamera");
        object.node().setPosition(position);
        object.node().lookAt(target);
        return object.addComponent<Camera>();
    }

    MeshRenderer& addBox(const std::string& name, Vector3 position, Vector3 size, Color color) {
        SceneObject& object = engine_->createObject(name);
        object.node().setPosition(position);
        auto& renderer = object.addComponent<MeshRenderer>();
        renderer.setMesh(boxMesh(size));
        renderer.setMaterial(colored(name, color));
        return renderer;
    }

    // A root canvas on the 1280 x 720 reference.
    SceneObject& addCanvas() {
        SceneObject& object = engine_->createObject("Canvas");
        object.addComponent<Canvas>();
        return object;
    }

    // An image under a parent, at a rectangle of the reference canvas (centre offset and size).
    Image& addImage(SceneObject& parent, const std::string& name, Vector2 center, Vector2 size,
                    Color color) {
        SceneObject& object = engine_->createObject(name, &parent.node());
        auto& image = object.addComponent<Image>();
        image.setColor(color);
        UiRect& rect = UiRect::of(object);
        rect.setAnchoredPosition(center);
        rect.setSizeDelta(size);
        return image;
    }

    // The pixel at a point of the screen (pixels from the bottom left).
    static Color pixelAt(const FramePixels& frame, Vector2 point) {
        const int x = std::clamp(static_cast<int>(point.x), 0, frame.width - 1);
        const int y = std::clamp(static_cast<int>(point.y), 0, frame.height - 1);
        const uint8_t* pixel = frame.at(x, y);
        return Color::fromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
    }

  private:
    std::unique_ptr<OpenGLWindow> window_;
    std::unique_ptr<Engine> engine_;
    OpenGLRenderBackend* renderer_ = nullptr;
};

// Colours within a tolerance per channel (alpha ignored).
inline ::testing::AssertionResult near(Color actual, Color expected, float tolerance = 0.03f) {
    const bool close = std::fabs(actual.r - expected.r) <= tolerance &&
                       std::fabs(actual.g - expected.g) <= tolerance &&
                       std::fabs(actual.b - expected.b) <= tolerance;
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not within "
           << tolerance << " of (" << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

inline float brightness(Color color) {
    return (color.r + color.g + color.b) / 3.0f;
}

}  // namespace platform
