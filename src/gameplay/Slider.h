// An indicator arrow at the ends of a scrollbar: flipped by half a turn about its own z axis when
// the scrollbar reaches 0, turned back to the identity while the scrollbar stands at 1.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Scrollbar.h"

class Slider : public platform::Behaviour {
  public:
    float value = 0;                             // read by no operation
    platform::Ref<platform::SceneObject> arrow;  // editor: the indicator arrow
    platform::Ref<platform::Scrollbar> s;        // editor: the watched scrollbar
    bool isScroll = false;                       // flipped at 0 and not yet back at 1

    const char* kindName() const override { return "Slider"; }

    void update() override;
};
