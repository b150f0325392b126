/*
 * Answers where a named control can be pressed by filtering through a per-name cache of scene
 * objects before asking the event system.
 */
#include "content/autoplay/ControlDirectory.h"

#include <algorithm>

#include "platform/ui/EventSystem.h"

namespace content {

const std::vector<platform::Ref<platform::SceneObject>>& ControlDirectory::objectsNamed(
    platform::Engine& engine, const std::string& name) {
    // A name not seen before gets an empty list here, which counts as none left and so starts the
    // search.
    auto& objects = objects_[name];
    const bool anyLeft = std::any_of(objects.begin(), objects.end(),
                                     [](const auto& object) { return bool(object); });
    // One survivor keeps the whole list, so a namesake created later stays unnoticed until all are
    // gone.
    if (!anyLeft) {
        objects.clear();
        for (platform::SceneObject* object : engine.liveObjects()) {
            if (object->name() == name) objects.emplace_back(*object);
        }
    }
    return objects;
}

std::optional<platform::Vector2> ControlDirectory::locate(platform::Engine& engine,
                                                          const std::string& name) {
    const auto& objects = objectsNamed(engine, name);
    const bool anyActive = std::any_of(objects.begin(), objects.end(), [](const auto& object) {
        const platform::SceneObject* live = object.get();
        // Destroyed objects may linger in the list beside live ones, hence the null check.
        return live && live->activeInHierarchy();
    });
    if (!anyActive) return std::nullopt;
    return engine.ensureService<platform::EventSystem>().locateControl(name);
}

}  // namespace content
