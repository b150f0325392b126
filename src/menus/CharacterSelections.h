// The golfer choice. In the setup menu "Course" it shows every golfer model with a marker on the
// chosen one and stores the first confirmed choice; in a course scene the same behaviour, on the
// golfers' node, shows only the chosen golfer. The hole's behaviours learn which golfer plays
// through the class-wide `character`, published for them as the GolferChoice.
#pragma once

#include <memory>
#include <vector>

#include "common/SetupChoice.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class CharacterSelections : public platform::Behaviour, public game::GolferChoice {
  public:
    // The golfer choice of the running scene; set at creation (with GolferChoice::published),
    // stays readable after its scene is gone.
    static inline std::shared_ptr<CharacterSelections> character;

    platform::Ref<platform::SceneObject> select_character1;  // marker on the first golfer
    platform::Ref<platform::SceneObject> select_character2;  // marker on the second golfer
    // The children of this behaviour's node, in child order: index i is golfer i.
    std::vector<platform::Ref<platform::SceneObject>> models;
    // selectionIndex (GolferChoice): 0 for the first golfer, 1 for the second.
    // The hole index at which each visit to the setup menu starts the course; set in the scene.
    int next_int = 0;
    // The first confirmation of this behaviour's life has been stored.
    bool isConfirm = false;

    // Publishes the choice, reads the stored golfer and shows the models: all of them in the
    // setup menu, only the chosen one elsewhere.
    void awake() override;
    // In the setup menu: the marker follows the chosen golfer.
    void update() override;

    // The golfer buttons: an index outside the models is ignored.
    void Select(int index);
    // Logs the choice and stores the first one of this behaviour's life (store::setGolfer).
    void Confirm(int index);
    void onDown();

  private:
    // Activates the model at index; an index outside the models changes nothing.
    void activateModel(int index);
};
