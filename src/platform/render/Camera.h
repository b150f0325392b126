// A camera: the view the world is drawn from, and the conversions between world points, screen
// pixels and viewport fractions that input and the interface use.
//
// Screen points are pixels of platform::Screen with the origin at the bottom left and y up;
// viewport points are fractions of the camera's viewport rectangle, (0, 0) bottom left and (1, 1)
// top right. In both, z is the distance in world units in front of the camera along its forward
// axis. Camera space keeps the world's axes (x right, y up, looking along +z), as Matrix4 does.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/math/Matrix4.h"
#include "platform/core/math/Ray.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/render/Color.h"

namespace platform {

// A rectangle as fractions of the screen (viewport) or in pixels (pixel rectangle).
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
    bool operator==(const ViewportRect&) const = default;
};

// What a camera clears its viewport to before it draws.
enum class CameraClear { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
  public:
    // The first enabled camera on an active object tagged "MainCamera"; with several, the one of
    // highest depth (on a tie, the one added first). Null if there is none.
    static Camera* main();

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Vertical field of view in degrees, kept within [0.00001, 179].
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    // Half the vertical size of the orthographic view, in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    // Near and far clip distances; the near one stays above 0.00001 and below the far one.
    float nearClip() const { return nearClip_; }
    float farClip() const { return farClip_; }
    void setNearClip(float distance);
    void setFarClip(float distance);

    // The part of the screen drawn to, as fractions; pixelRect gives it in pixels.
    const ViewportRect& rect() const { return rect_; }
    void setRect(ViewportRect rect) { rect_ = rect; }
    ViewportRect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    // Width over height of the pixel rectangle.
    float aspect() const;

    // Cameras draw in order of depth, lowest first.
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    CameraClear clearMode() const { return clearMode_; }
    void setClearMode(CameraClear mode) { clearMode_ = mode; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }
    // One bit per object layer; the camera draws the objects whose layer bit is set.
    unsigned cullingMask() const { return cullingMask_; }
    void setCullingMask(unsigned mask) { cullingMask_ = mask; }

    // Camera space to OpenGL clip space, world to camera space, and back.
    Matrix4 projectionMatrix() const;
    Matrix4 worldToCameraMatrix() const;
    Matrix4 cameraToWorldMatrix() const;

    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    // A ray from the near plane through a point: away from the camera's position for a
    // perspective camera, along its forward axis for an orthographic one.
    Ray viewportPointToRay(Vector2 viewport) const;
    Ray screenPointToRay(Vector2 screen) const;

  protected:
    void attached() override;
    void destroyed() override;

  private:
    // Half the view's height and width at a distance of 1 (perspective) or in world units
    // (orthographic).
    Vector2 halfExtent() const;

    bool enabled_ = true;
    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.0f;
    ViewportRect rect_;
    float depth_ = 0.0f;
    CameraClear clearMode_ = CameraClear::Skybox;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
    unsigned cullingMask_ = ~0u;
};

}  // namespace platform
