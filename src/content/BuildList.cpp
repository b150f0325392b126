#include "content/BuildList.h"

#include "content/hole/HoleScene.h"

namespace content {

std::vector<platform::SceneDefinition> buildList() {
    // The course scenes play a flat practice hole until the courses' own holes arrive; the
    // other scenes' contents arrive with their behaviours. The list and its order are fixed.
    auto practiceHole = [](platform::Engine& engine) {
        buildHoleScene(engine, flatPracticeHole());
    };
    return {
        {"Logo", nullptr},       {"Home", nullptr},       {"Course", nullptr},
        {"Mode1", practiceHole}, {"Mode2", practiceHole},
    };
}

}  // namespace content
