#include "menus/Load_Level.h"

#include <string>

#include "common/EditorReference.h"
#include "common/StoreKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"

void Load_Level::awake() {
    instance = sharedAs<Load_Level>();
    auto& engine = *platform::engine();
    int hole = store::holeNumber();
    if (!store::inCourse(hole)) {
        // Finishing a course leaves 10 there, and a damaged store may hold anything: a course
        // scene with no hole in it would have no way out. The hole plays as the first one
        // throughout (its labels, its record, the next hole after it).
        platform::log("Stored hole number " + platform::toText(hole) +
                      " is outside the course: building the first hole");
        hole = 0;
        store::setHoleNumber(hole);
    }
    platform::log("Scene" + platform::toText(hole));
    const auto index = static_cast<size_t>(hole);
    // A shorter list or an empty entry builds nothing rather than a wrong hole.
    if (index >= scenePrefab.size() || !scenePrefab[index]) {
        game::reportMissing("Load_Level", "scenePrefab[" + std::to_string(hole) + "]");
        return;
    }
    // Where the template places itself, with no parent.
    engine.instantiate(scenePrefab[index]);
}
