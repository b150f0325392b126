// The window's frame cap: deadlines a period apart, so that frames of varying length still come
// at the cap's rate, and a long stall starts afresh instead of being made up by hurried frames.
#include <gtest/gtest.h>

#include <vector>

#include "platform/host/FramePacer.h"

namespace {

// Plays frames of the given lengths (seconds of work each), sleeping as the pacer says; returns
// the sleeps and leaves the clock at the end in `clock`.
std::vector<double> play(platform::FramePacer& pacer, const std::vector<double>& work,
                         double& clock) {
    std::vector<double> sleeps;
    for (double length : work) {
        const double start = clock;
        clock += length;
        const double sleep = pacer.sleepAfterFrame(start, clock);
        sleeps.push_back(sleep);
        clock += sleep;
    }
    return sleeps;
}

TEST(FramePacer, FramesKeepToTheCapsRate) {
    struct Case {
        const char* what;
        std::vector<double> work;
        std::vector<double> sleeps;
    };
    const double period = 0.1;  // a cap of 10 frames a second keeps the numbers plain
    const Case cases[] = {
        {"short frames sleep off the rest", {0.02, 0.05, 0.1}, {0.08, 0.05, 0.0}},
        // A frame of 0.15 s is 0.05 late; the next, short one sleeps only until its own deadline.
        {"a short frame makes up for a long one", {0.15, 0.02, 0.02}, {0.0, 0.03, 0.08}},
        // 0.35 s is more than a period behind: the deadlines start again from its end.
        {"a stall starts afresh", {0.35, 0.02, 0.02}, {0.0, 0.08, 0.08}},
    };
    for (const Case& test : cases) {
        platform::FramePacer pacer(1 / period);
        double clock = 5.0;
        const std::vector<double> sleeps = play(pacer, test.work, clock);
        ASSERT_EQ(sleeps.size(), test.sleeps.size()) << test.what;
        for (size_t frame = 0; frame < sleeps.size(); ++frame)
            EXPECT_NEAR(sleeps[frame], test.sleeps[frame], 1e-9)
                << test.what << ", frame " << frame;
    }
    // Varying frames around 60 a second: 600 frames take ten seconds.
    platform::FramePacer pacer(60);
    double clock = 0;
    std::vector<double> work;
    work.reserve(600);
    for (int frame = 0; frame < 600; ++frame)
        work.push_back(frame % 3 == 0 ? 0.020 : 0.012);
    play(pacer, work, clock);
    EXPECT_NEAR(clock, 10.0, 1e-6);
}

TEST(FramePacer, NoCapNeverSleeps) {
    for (double cap : {0.0, -30.0}) {
        platform::FramePacer pacer(cap);
        EXPECT_EQ(pacer.sleepAfterFrame(0, 0.001), 0.0);
        EXPECT_EQ(pacer.sleepAfterFrame(0.001, 0.002), 0.0);
    }
}

}  // namespace
