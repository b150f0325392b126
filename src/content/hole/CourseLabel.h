// Names the hole's course on its display and on its cleared window as the hole is created, after
// the ball controller has written its defaults there (it is made after the controller, in the same
// build batch): a course scene started with no course in the store shows the course it plays. The
// weather presentation still writes the stored choice over it every frame once there is one.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace content {

class CourseLabel : public platform::Behaviour {
  public:
    std::string course;
    std::vector<platform::Ref<platform::Text>> labels;

    const char* kindName() const override { return "CourseLabel"; }
    void awake() override;
};

}  // namespace content
