// What a fixture does when the machine has no OpenGL context or sound device for it. A developer
// without a display gets a skipped test that says why; where devices are promised (the test script
// and CI set FAIRWAY_REQUIRE_DEVICES=1), the same test fails instead, so that a broken driver
// set-up cannot pass for a green run.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace testsupport {

inline bool devicesRequired() {
    const char* required = std::getenv("FAIRWAY_REQUIRE_DEVICES");
    return required && *required && std::strcmp(required, "0") != 0;
}

inline ::testing::TestPartResult::Type missingDeviceResult() {
    return devicesRequired() ? ::testing::TestPartResult::kFatalFailure
                             : ::testing::TestPartResult::kSkip;
}

inline const char* missingDeviceHeading() {
    return devicesRequired() ? "No device, and FAIRWAY_REQUIRE_DEVICES says there must be one"
                             : "Skipped";
}

}  // namespace testsupport

// Like GTEST_SKIP() (the reason is streamed after it), but a failure where devices are required.
#define SKIP_WITHOUT_DEVICE()                                    \
    return GTEST_MESSAGE_(::testsupport::missingDeviceHeading(), \
                          ::testsupport::missingDeviceResult())
