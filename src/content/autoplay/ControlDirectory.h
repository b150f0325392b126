// Where the autoplay's controls are, by name: every object of a name (a name may stand on the
// buttons of several windows), found once in a scene and held by reference. A press reaches a
// control only on an active object, so the event system, which walks the whole interface to see
// where a press would land, is asked only while one of them is active. A name is looked for again
// once its objects are gone (the next scene) or while it has none yet (the advert's card is made
// when it is first shown).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Vector2.h"

namespace content {

class ControlDirectory {
  public:
    // The point where a press reaches the named control now, or nothing.
    std::optional<platform::Vector2> locate(platform::Engine& engine, const std::string& name);

  private:
    // The live objects of the name, found again when none is left.
    const std::vector<platform::Ref<platform::SceneObject>>& objectsNamed(platform::Engine& engine,
                                                                          const std::string& name);

    std::map<std::string, std::vector<platform::Ref<platform::SceneObject>>> objects_;
};

}  // namespace content
