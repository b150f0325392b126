/*
 * Builds materials and reads their named properties; lookups go through find, so asking for a
 * missing property never adds an entry to the maps.
 */
#include "platform/render/Material.h"

namespace platform {

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

float Material::getFloat(const std::string& property, float fallback) const {
    auto found = floats_.find(property);
    return found == floats_.end() ? fallback : found->second;
}

Color Material::getColor(const std::string& property, Color fallback) const {
    auto found = colors_.find(property);
    return found == colors_.end() ? fallback : found->second;
}

}  // namespace platform
