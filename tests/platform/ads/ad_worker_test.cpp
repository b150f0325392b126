// The networks' worker thread and its stepped clock: work waits for its due time on the network's
// clock, runs in due order on a thread of its own, and a step returns only once due work is done.
// Without threads the step runs the same work in the same order itself.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdWorker.h"
#include "platform/core/CaseName.h"

namespace platform {
namespace {

struct ModeCase {
    std::string name;
    AdWorker::Mode mode;
};

class AdWorkerTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(AdWorkerTest, RunsWorkInDueOrderOnceTheSteppedClockReachesIt) {
    AdWorker worker(GetParam().mode);
    std::mutex mutex;
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
    auto note = [&](const std::string& name) {
        return [&, name] {
            std::lock_guard lock(mutex);
            ran.push_back(name);
            threads.push_back(std::this_thread::get_id());
        };
    };
    worker.post(1.0, note("late"));
    worker.post(0.5, note("early"));
    worker.post(1.0, note("late, posted after"));
    worker.post(0.0, note("at once"));
    // Work that posts more: the new work waits for its own due time.
    worker.post(0.5, [&] { worker.post(0.0, note("posted by early work")); });

    auto ranSoFar = [&] {
        std::lock_guard lock(mutex);
        return ran;
    };
    worker.advance(0.0);
    EXPECT_EQ(ranSoFar(), (std::vector<std::string>{"at once"}));
    worker.advance(0.49);
    EXPECT_EQ(ranSoFar().size(), 1u) << "nothing is due before 0.5 s";
    worker.advance(0.01);
    EXPECT_EQ(ranSoFar(), (std::vector<std::string>{"at once", "early", "posted by early work"}));
    worker.advance(0.49);
    EXPECT_EQ(ranSoFar().size(), 3u);
    worker.advance(0.01);
    EXPECT_EQ(ranSoFar(), (std::vector<std::string>{"at once", "early", "posted by early work",
                                                    "late", "late, posted after"}));
    EXPECT_DOUBLE_EQ(worker.now(), 1.0);
    for (std::thread::id id : threads) {
        EXPECT_EQ(id, worker.threadId());
        if (GetParam().mode == AdWorker::Mode::OwnThread) {
            EXPECT_NE(id, std::this_thread::get_id());
        } else {
            EXPECT_EQ(id, std::this_thread::get_id());
        }
    }
}

TEST_P(AdWorkerTest, DelaysCountFromThePostingTimeAndStoppingDropsPendingWork) {
    bool ran = false;
    {
        AdWorker worker(GetParam().mode);
        worker.advance(5.0);
        worker.post(1.0, [&] { ran = true; });
        worker.advance(0.5);
        EXPECT_FALSE(ran);
    }
    EXPECT_FALSE(ran) << "work not yet due is dropped when the worker stops";
}

// A build without threads (WebAssembly without shared memory) has the inline mode only.
std::vector<ModeCase> modes() {
    std::vector<ModeCase> all{{"Inline", AdWorker::Mode::Inline}};
    if (AdWorker::kDefaultMode == AdWorker::Mode::OwnThread)
        all.push_back({"OwnThread", AdWorker::Mode::OwnThread});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Modes, AdWorkerTest, ::testing::ValuesIn(modes()), fixtures::CaseName{});

}  // namespace
}  // namespace platform
