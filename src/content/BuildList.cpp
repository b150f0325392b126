#include "content/BuildList.h"

namespace content {

std::vector<platform::SceneDefinition> buildList() {
    // The scenes' contents arrive with the game's behaviours; the list and its order are fixed.
    return {
        {"Logo", nullptr},  {"Home", nullptr},  {"Course", nullptr},
        {"Mode1", nullptr}, {"Mode2", nullptr},
    };
}

}  // namespace content
