// A scene object's place in the world: local position, rotation and scale relative to its parent,
// world values derived through the parent chain, and the children in order.
//
// Every scene object has exactly one node. Parent and child links are plain pointers kept valid by
// the scene object's destruction, which detaches the node from its parent and destroys the
// children.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

namespace platform {

class SceneObject;

enum class Space { Self, World };

class Node {
  public:
    explicit Node(SceneObject& owner) : owner_(&owner), changeStamp_(++latestChangeStamp_) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    SceneObject& object() const { return *owner_; }
    bool isDestroyed() const;
    std::shared_ptr<Node> shared() const;

    // Local values, relative to the parent.
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void setLocalPosition(const Vector3& value) {
        localPosition_ = value;
        markChanged();
    }
    void setLocalRotation(const Quaternion& value) {
        localRotation_ = value.normalized();
        markChanged();
    }
    void setLocalScale(const Vector3& value) {
        localScale_ = value;
        markChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& degrees) {
        setLocalRotation(Quaternion::fromEuler(degrees));
    }

    // World values.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void setPosition(const Vector3& world);
    void setRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& degrees) { setRotation(Quaternion::fromEuler(degrees)); }
    void setPositionAndRotation(const Vector3& world, const Quaternion& rotation);

    // Own axes in world space.
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    // Turns by Euler angles (degrees) about the own axes or the world axes.
    void rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    // Turns by an angle (degrees) about an axis given in own or world axes.
    void rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    // Turns about a world axis through a world point; moves and turns the node.
    void rotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void translate(const Vector3& offset, Space space = Space::Self);
    // Points the forward axis at a world point, with the world up as up.
    void lookAt(const Vector3& worldPoint, const Vector3& up = Vector3::up());

    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;
    Vector3 transformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(const Vector3& world) const {
        return rotation().inverse() * world;
    }

    // Hierarchy. A parent change keeps the world position and rotation when asked to; it does
    // nothing when either node is destroyed.
    Node* parent() const { return parent_; }
    void setParent(Node* parent, bool keepWorld = true);
    const std::vector<Node*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Node* child(size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    // The descendant at a '/'-separated path of names ("Panel/Button"), or null.
    Node* find(const std::string& path) const;
    Node* root();
    bool isChildOf(const Node& ancestor) const;
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);

    // Change stamps, for caches of world values (the physics mirror): every change of a node's
    // local position, rotation, scale or parent takes the next value of one process-wide counter.
    // The counter only grows, so a node's world values can differ from those seen at a moment
    // only when the largest stamp along its parent chain is later than the counter was then.
    uint64_t changeStamp() const { return changeStamp_; }
    // The largest stamp of the node and its ancestors.
    uint64_t hierarchyChangeStamp() const;
    // The stamp of the latest change of any node.
    static uint64_t latestChangeStamp() { return latestChangeStamp_; }

  private:
    friend class SceneObject;
    friend class Engine;
    void detachFromParent();
    void markChanged() { changeStamp_ = ++latestChangeStamp_; }

    // Nodes live on the engine's thread only.
    static inline uint64_t latestChangeStamp_ = 0;

    SceneObject* owner_;
    uint64_t changeStamp_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
};

}  // namespace platform
