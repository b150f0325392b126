// A course scene's hole choice: at creation it builds the one hole template whose index the store
// holds as the hole number (0 to 9); any other value builds the first hole, and says so.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"

class Load_Level : public platform::Behaviour {
  public:
    // The course scene's hole choice; set at creation.
    static inline std::shared_ptr<Load_Level> instance;

    // The course's ten hole templates; index 0 is the first hole.
    std::vector<platform::Template> scenePrefab;

    // Builds the stored hole before any behaviour of the scene starts.
    void awake() override;
};
