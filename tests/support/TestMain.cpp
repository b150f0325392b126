// The game's test executables' main: every test starts with the process-wide state a fresh run
// has, so that tests pass in any order in one process (--gtest_shuffle).
#include <gtest/gtest.h>

#include "common/EditorReference.h"

namespace {

class FreshProcessState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { game::forgetReportedMissing(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return RUN_ALL_TESTS();
}
