/*
 * Restores the stored golfer when the scene wakes, then lets the golfer buttons change it. The
 * active scene's name decides whether the unchosen models and the markers take part. Select passes
 * through Confirm, where isConfirm latches, so a later pick moves selectionIndex and the markers
 * but leaves the store alone.
 */
#include "menus/CharacterSelections.h"

#include "common/EditorReference.h"
#include "common/StoreKeys.h"
#include "menus/ClickSound.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/TextFormat.h"
#include "platform/scenes/SceneManager.h"

namespace {

constexpr const char* kOwner = "CharacterSelections";

bool inSetupMenu() {
    return platform::engine()->scenes().activeSceneName() == "Course";
}

void setActive(const platform::Ref<platform::SceneObject>& object, bool active, const char* field) {
    if (auto* found = game::require(object, kOwner, field)) found->setActive(active);
}

}  // namespace

// The list is rebuilt before activateModel indexes it. In a course scene each child is hidden
// first, so with two children and golfer 1 stored, model 0 stays hidden and model 1 shows.
void CharacterSelections::awake() {
    character = sharedAs<CharacterSelections>();
    published = character;
    selectionIndex = store::golfer();
    const bool showAll = inSetupMenu();
    models.clear();
    for (platform::Node* child : node().children()) {
        models.emplace_back(child->object());
        child->object().setActive(showAll);
    }
    activateModel(selectionIndex);
}

// Any index other than 0 or 1 leaves both markers as they were.
void CharacterSelections::update() {
    if (!inSetupMenu()) return;
    if (selectionIndex == 0) {
        setActive(select_character1, true, "select_character1");
        setActive(select_character2, false, "select_character2");
    } else if (selectionIndex == 1) {
        setActive(select_character1, false, "select_character1");
        setActive(select_character2, true, "select_character2");
    }
}

void CharacterSelections::activateModel(int index) {
    // Checked while still signed: cast to size_t, -1 would become a huge index.
    if (index < 0 || index >= static_cast<int>(models.size())) return;
    if (auto* model = models[static_cast<size_t>(index)].get()) model->setActive(true);
}

void CharacterSelections::Select(int index) {
    if (index < 0 || index >= static_cast<int>(models.size())) return;
    selectionIndex = index;
    menus::playClickSound(kOwner);
    activateModel(selectionIndex);
    Confirm(selectionIndex);
    platform::log("index " + platform::toText(selectionIndex));
}

void CharacterSelections::Confirm(int index) {
    platform::log("cnfrm" + platform::toText(selectionIndex));
    if (isConfirm) return;
    isConfirm = true;
    platform::engine()->clock().setTimeScale(1);
    store::setGolfer(index);
}

void CharacterSelections::onDown() {}
