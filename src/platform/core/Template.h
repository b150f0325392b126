// A template: a named recipe that builds a tree of scene objects with their components and values.
// Instantiating it (Engine::instantiate) builds a fresh copy; the copy's behaviours have their
// creation step once the whole tree exists, as a scene's do.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Engine;
class SceneObject;

struct Template {
    std::string name;
    std::function<SceneObject&(Engine&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace platform
