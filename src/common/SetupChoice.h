// What the setup menu chose, as the hole and its cameras read it while a course plays: the golfer,
// and this visit's weather and course with the hole counter. The menu's behaviours carry these
// fields (CharacterSelections the golfer, HomeButns the rest) and publish themselves here when they
// publish their own class-wide instances, so the hole reads the choice without the menus' headers
// (the menus include the hole's).
#pragma once

#include <memory>

namespace game {

struct GolferChoice {
    // The golfer choice of the running scene: the same object as CharacterSelections::character.
    static inline std::shared_ptr<GolferChoice> published;

    virtual ~GolferChoice() = default;

    // 0 for the first golfer, 1 for the second; any other value selects neither.
    int selectionIndex = 0;
};

struct CourseChoice {
    // The last setup menu: the same object as HomeButns::instance.
    static inline std::shared_ptr<CourseChoice> published;

    virtual ~CourseChoice() = default;

    // At most one of each group is set.
    bool issunny = false;  // weather chosen in this visit
    bool israiny = false;
    bool iscloudy = false;
    bool ispebbleBeach = false;  // course chosen in this visit
    bool ishighMeadows = false;
    int next_int = 0;  // the hole counter: index of the hole template being played
};

}  // namespace game
