/*
 * Derives world position, rotation and scale from local values by walking up the parent chain when
 * asked; no world value is stored. World setters convert their argument into the parent's space,
 * store only the local result and take a new change stamp. Hierarchy edits keep parent_ and the
 * parent's children_ in step, and the links must stay free of cycles or the upward walks would not
 * end.
 */
#include "platform/core/Node.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace platform {

bool Node::isDestroyed() const {
    return owner_->isDestroyed();
}

std::shared_ptr<Node> Node::shared() const {
    // Shares ownership with the scene object the node is part of.
    auto owner = owner_->shared();
    // Points at the node but shares the scene object's ownership count, so holding it keeps the
    // whole object in memory.
    return std::shared_ptr<Node>(owner, &owner->node());
}

Vector3 Node::position() const {
    if (!parent_) return localPosition_;
    return parent_->transformPoint(localPosition_);
}

Quaternion Node::rotation() const {
    if (!parent_) return localRotation_;
    return (parent_->rotation() * localRotation_).normalized();
}

Vector3 Node::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::scale(parent_->lossyScale(), localScale_);
}

void Node::setPosition(const Vector3& world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    markChanged();
}

void Node::setRotation(const Quaternion& world) {
    // Solves world = parent * local for local, hence the parent's inverse on the left.
    localRotation_ =
        parent_ ? (parent_->rotation().inverse() * world).normalized() : world.normalized();
    markChanged();
}

void Node::setPositionAndRotation(const Vector3& world, const Quaternion& rotation) {
    setPosition(world);
    setRotation(rotation);
}

void Node::rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion turn = Quaternion::fromEuler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the node's own axes; on the left, as below, about
        // the world's.
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Node::rotate(const Vector3& axis, float degrees, Space space) {
    Vector3 worldAxis = space == Space::Self ? transformDirection(axis) : axis;
    setRotation(Quaternion::angleAxis(degrees, worldAxis) * rotation());
}

void Node::rotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion turn = Quaternion::angleAxis(degrees, axis);
    // Turns the offset from the point, then adds the point back: at (3,0,0), half a turn about y
    // through (1,0,0) takes the offset (2,0,0) to (-2,0,0), so the node lands at (-1,0,0).
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Node::translate(const Vector3& offset, Space space) {
    setPosition(position() + (space == Space::Self ? transformDirection(offset) : offset));
}

void Node::lookAt(const Vector3& worldPoint, const Vector3& up) {
    Vector3 direction = worldPoint - position();
    if (direction.sqrLength() == 0.0f) return;
    setRotation(Quaternion::lookRotation(direction, up));
}

Vector3 Node::transformPoint(const Vector3& local) const {
    return position() + rotation() * Vector3::scale(lossyScale(), local);
}

Vector3 Node::inverseTransformPoint(const Vector3& world) const {
    Vector3 scaled = rotation().inverse() * (world - position());
    Vector3 scale = lossyScale();
    // An axis scaled to 0 can't be inverted and yields 0 rather than infinity or NaN.
    auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {divide(scaled.x, scale.x), divide(scaled.y, scale.y), divide(scaled.z, scale.z)};
}

void Node::setParent(Node* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // A destroyed node is unlinked for good: a live node must never point at one, since its
    // memory goes once nothing else (a class-wide instance) holds it.
    if (isDestroyed() || (parent && parent->isDestroyed())) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a cycle
    // Both are read before detaching because they depend on the old parent. World scale is not
    // kept: localScale_ stays as it is, so the world size may change under a scaled parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    detachFromParent();
    parent_ = parent;
    markChanged();
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        setPosition(worldPosition);
        setRotation(worldRotation);
    }
}

void Node::detachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    markChanged();
}

uint64_t Node::hierarchyChangeStamp() const {
    uint64_t latest = changeStamp_;
    // Moving an ancestor stamps only that ancestor, so the whole chain has to be checked.
    for (const Node* node = parent_; node; node = node->parent_)
        latest = std::max(latest, node->changeStamp_);
    return latest;
}

Node* Node::find(const std::string& path) const {
    const Node* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t end = path.find('/', start);
        // For "Panel/Button" the first pass takes 5 characters from 0; the second starts at 6,
        // finds no slash and takes the rest. Among children with equal names only the first is
        // followed.
        std::string name = path.substr(start, end == std::string::npos ? end : end - start);
        const Node* next = nullptr;
        for (Node* child : current->children_) {
            if (child->object().name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<Node*>(current == this ? nullptr : current);
}

Node* Node::root() {
    Node* node = this;
    while (node->parent_)
        node = node->parent_;
    return node;
}

bool Node::isChildOf(const Node& ancestor) const {
    for (const Node* node = parent_; node; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

size_t Node::siblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) -
                               siblings.begin());
}

void Node::setSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the erase, so the index counts the remaining siblings: in A, B, C, moving A to
    // 1 gives B, A, C, and moving it to 9 puts it last.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

}  // namespace platform
