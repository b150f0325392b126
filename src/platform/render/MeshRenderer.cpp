/*
 * Decides whether a mesh is drawn from a given eye point and builds it on first need. The range
 * test runs before the builder, so a mesh that stays out of range is never built by that path.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace platform {

void MeshRenderer::setMaterial(MaterialHandle material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        // Only the first slot is replaced; further materials keep their places.
        materials_.front() = std::move(material);
    }
}

bool MeshRenderer::visible() const {
    // A waiting builder counts as a mesh, since the mesh may not exist until it is first drawn.
    return enabled_ && (mesh_ || builder_) && !isDestroyed() && object().activeInHierarchy();
}

bool MeshRenderer::drawnFrom(const Matrix4& localToWorld, Vector3 eye) const {
    if (!inRange(localToWorld, eye)) return false;
    madeMesh();
    return true;
}

const MeshHandle& MeshRenderer::madeMesh() const {
    if (!mesh_ && builder_) {
        mesh_ = builder_();
        // Dropping the builder frees what it captured and keeps it from running twice.
        builder_ = nullptr;
    }
    return mesh_;
}

bool MeshRenderer::inRange(const Matrix4& localToWorld, Vector3 eye) const {
    if (!detailRange_) return true;
    const DetailRange& range = *detailRange_;
    // The box in world axes: its centre placed, its half size spread over the world's axes.
    const Vector3 centre = localToWorld.multiplyPoint(range.centre);
    float offset[3];
    const float half[3] = {range.halfSize.x, range.halfSize.y, range.halfSize.z};
    const float eyeAt[3] = {eye.x, eye.y, eye.z};
    const float centreAt[3] = {centre.x, centre.y, centre.z};
    for (int row = 0; row < 3; ++row) {
        float reach = 0;
        for (int column = 0; column < 3; ++column)
            reach += std::abs(localToWorld(row, column)) * half[column];
        // The gap is zero on an axis where the eye lies within the box: centre 10, reach 2, eye 11
        // gives 1 - 2, raised to 0.
        offset[row] = std::max(std::abs(eyeAt[row] - centreAt[row]) - reach, 0.0f);
    }
    const float distance =
        std::sqrt(offset[0] * offset[0] + offset[1] * offset[1] + offset[2] * offset[2]);
    // The far limit is excluded, so ranges 0 to 50 and 50 to 100 never both accept a distance of
    // 50.
    return distance >= range.nearest && distance < range.farthest;
}

void MeshRenderer::attached() {
    Renderer::enrol(*this);
}

void MeshRenderer::destroyed() {
    Renderer::withdraw(*this);
}

}  // namespace platform
