/*
 * Reaches the node through the owner, so the component must be attached.
 */
#include "platform/core/Component.h"

#include "platform/core/SceneObject.h"

namespace platform {

Node& Component::node() const {
    return owner_->node();
}

}  // namespace platform
