/*
 * Writes the course name into each label that resolves, unless the name is empty.
 */
#include "content/hole/CourseLabel.h"

namespace content {

void CourseLabel::awake() {
    if (course.empty()) return;
    for (const platform::Ref<platform::Text>& label : labels) {
        if (platform::Text* text = label.get()) text->setText(course);
    }
}

}  // namespace content
