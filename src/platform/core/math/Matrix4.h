// Column-major 4x4 float matrix for object transforms, cameras and rendering: element (row, column)
// is stored at data()[column * 4 + row], the layout OpenGL reads without transposing. Points are
// columns, so a * b applies b first.
//
// Camera (view) space keeps the world's axes: x right, y up, z forward, with the camera looking
// along +z. perspective() and orthographic() map that space to OpenGL clip space, where after the
// divide by w the near plane lands on z = -1 and the far plane on z = +1. No axis is mirrored on
// the way, so a triangle keeps its winding as seen from the camera.
#pragma once

#include <array>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

namespace platform {

struct Matrix4 {
    // Column-major; starts as the identity.
    std::array<float, 16> elements{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4 identity() { return {}; }
    static Matrix4 translation(Vector3 offset);
    static Matrix4 rotation(Quaternion rotation);
    static Matrix4 scale(Vector3 factors);
    // translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    // Vertical field of view in degrees, aspect = width / height, near and far > 0.
    static Matrix4 perspective(float fovYDegrees, float aspect, float near, float far);
    // Maps the box [left, right] x [bottom, top] x [near, far] of camera space onto clip space.
    static Matrix4 orthographic(float left, float right, float bottom, float top, float near,
                                float far);
    // World-to-camera (view) matrix of a camera at eye looking at target, with its up axis as
    // close to up as possible; the inverse of TRS(eye, lookRotation(target - eye, up), one).
    static Matrix4 lookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::up());

    float& operator()(int row, int column) { return elements[column * 4 + row]; }
    float operator()(int row, int column) const { return elements[column * 4 + row]; }
    float* data() { return elements.data(); }
    const float* data() const { return elements.data(); }

    Matrix4 operator*(const Matrix4& other) const;
    bool operator==(const Matrix4& other) const = default;

    Matrix4 transpose() const;
    // The general inverse; a singular matrix (no inverse) gives the zero matrix.
    Matrix4 inverse() const;

    // Transforms a point (w = 1), dividing by the resulting w when it is not zero.
    Vector3 multiplyPoint(Vector3 point) const;
    // Transforms a direction (w = 0): rotation and scale only, no translation.
    Vector3 multiplyVector(Vector3 vector) const;
};

}  // namespace platform
