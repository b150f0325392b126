// green_putts [SPACING]: putts from spots every SPACING ground samples (default 1) over the green
// of every hole of both courses, at each putter distance's full force, towards the flag and away
// from it, headless, and prints per hole how many putts left the ground kicked up beyond what the
// aim and the slope give, flew over the green, never came to rest or (the shortest towards the
// flag) stopped off the green, with each fault. Exit status 1 when any putt is at fault.
#include <cstdio>
#include <string>

#include "content/courses/Courses.h"
#include "content/stress/GreenPutts.h"
#include "gameplay/ShotDistances.h"
#include "platform/core/Engine.h"
#include "platform/core/NumberText.h"
#include "platform/prefs/PrefsStore.h"

int main(int argc, char** argv) {
    int spacing = 1;
    if (argc > 1 && (!platform::parseNumber(argv[1], spacing) || spacing < 1)) {
        std::fprintf(stderr, "usage: green_putts [SPACING]\n");
        return 2;
    }
    content::GreenPuttSettings settings;
    settings.spacing = spacing;
    for (const ShotDistance& row : kShotDistances) {
        if (row.putt()) settings.forces.push_back(row.buildUpUpperBound);
    }
    int putts = 0;
    int faults = 0;
    std::printf("course hole  putts kicked flew norest offgreen\n");
    for (int course : {1, 2}) {
        const auto templates = content::courseHoleTemplates(course);
        for (int hole = 0; hole < content::kCourseHoleCount; ++hole) {
            const content::DesignedHole designed = content::designCourseHole(course, hole);
            platform::Engine engine;
            engine.prefs().setInt("HelpWindow", 1);
            engine.instantiate(templates[static_cast<size_t>(hole)]);
            engine.tick(engine.clock().fixedDeltaTime());
            int counts[5] = {};
            std::vector<std::string> lines;
            for (const content::GreenPutt& putt :
                 content::puttAcrossGreen(engine, designed, settings)) {
                ++putts;
                const content::PuttFault fault = content::faultOf(putt);
                ++counts[static_cast<int>(fault)];
                if (fault != content::PuttFault::None) lines.push_back(content::describe(putt));
            }
            std::printf("%6d %4d %6d %6d %4d %6d %8d\n", course, hole + 1,
                        counts[0] + counts[1] + counts[2] + counts[3] + counts[4], counts[1],
                        counts[2], counts[3], counts[4]);
            for (const std::string& line : lines)
                std::printf("  %s\n", line.c_str());
            faults += static_cast<int>(lines.size());
        }
    }
    std::printf("%d putts, %d at fault\n", putts, faults);
    return faults == 0 ? 0 : 1;
}
