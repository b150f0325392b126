// The course load of the setup menu: the loading panel shows, the chosen course scene ("Mode1" or
// "Mode2") loads asynchronously with its activation held back while the progress bar follows the
// load, and once everything but the activation is done (progress 0.9) the bar jumps to full and
// the course scene takes over.
#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/scenes/AsyncOperation.h"
#include "platform/ui/Scrollbar.h"

class LoadingScreen : public platform::Behaviour {
  public:
    // The setup menu's loading screen; set once before its first frame.
    static inline std::shared_ptr<LoadingScreen> instance;

    platform::Ref<platform::SceneObject> LoadScreenObj;  // the loading panel, hidden until a load
    platform::Ref<platform::Scrollbar> slider;        // the progress bar: its handle size, 0 to 1
    std::shared_ptr<platform::AsyncOperation> async;  // the course load under way

    void start() override;

    // The course load, begun by the setup menu's next button on this behaviour. It runs until
    // the course scene replaces this one; a second run while a load is under way starts no
    // second load (the course flags were cleared by the first) and polls the same operation.
    platform::Routine LoadingScreen1();
    // Begins LoadingScreen1 on this behaviour; for a button.
    void LoadScreenExample();
};
