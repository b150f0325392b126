// The game's own content, headless (the none render backend, no sound device, no adverts):
//   CourseSceneLoad: the time from the setup menu's asynchronous load of a course scene ("Mode1"
//   or "Mode2"), with the loading panel's hold at 0.9 released at once, to the end of the frame
//   in which the scene is activated and its first hole built (terrain, water, props, golfers,
//   cameras, interface, rain). Every load after the first reuses what a hole shares with the
//   last one (the golfers' meshes and clips, the sprites), as the loads of "Next" do in play.
//   RainyHoleFrame: one engine frame (1/60 s) of the first hole of "Mode2" in the rain with the
//   ball in flight: it is launched from the tee towards the flag every 2.5 s, before it comes
//   down, so the chase camera, the drops and their splashes, and the air drag always work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "common/StoreKeys.h"
#include "content/BuildList.h"
#include "gameplay/BallControl.h"
#include "platform/ads/AdsService.h"
#include "platform/core/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/RigidBodyConstraints.h"
#include "platform/scenes/AsyncOperation.h"
#include "platform/scenes/SceneManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An engine as the headless game makes it, with a store that has seen the menus: the first hole
// of a course in the rain, its instructions and help already read.
std::unique_ptr<platform::Engine> makeGame() {
    auto engine = std::make_unique<platform::Engine>();
    engine->addService<platform::AdsService>(platform::adFillFromName("none"));
    engine->scenes().setBuildList(content::buildList());
    store::setHoleNumber(0);
    store::setWeather(store::Weather::Rainy);
    store::markInstructionsSeen();
    store::markHelpSeen();
    return engine;
}

bool holeBuilt(const std::string& scene, platform::Engine& engine) {
    return engine.scenes().activeSceneName() == scene && BallControl::instance &&
           !BallControl::instance->isDestroyed();
}

void CourseSceneLoad(benchmark::State& state) {
    const std::string scene = "Mode" + std::to_string(state.range(0));
    auto engine = makeGame();
    for (auto _ : state) {
        state.PauseTiming();
        engine->scenes().loadSceneNow("Course");
        engine->tick(kFrame);
        state.ResumeTiming();

        std::shared_ptr<platform::AsyncOperation> load = engine->scenes().loadSceneAsync(scene);
        load->setAllowSceneActivation(false);
        while (!holeBuilt(scene, *engine)) {
            if (load->progress() == platform::AsyncOperation::kReadyProgress)
                load->setAllowSceneActivation(true);
            engine->tick(kFrame);
        }
    }
    state.counters["objects"] = static_cast<double>(engine->liveObjects().size());
}
BENCHMARK(CourseSceneLoad)->ArgName("course")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void RainyHoleFrame(benchmark::State& state) {
    auto engine = makeGame();
    engine->scenes().loadSceneNow("Mode2");
    // The hole's opening: the banner, then the shot controls 6 s after the start.
    for (int frame = 0; frame < 400; ++frame)
        engine->tick(kFrame);
    if (!BallControl::instance || !BallControl::instance->Flag ||
        !BallControl::instance->initialpos) {
        state.SkipWithError("the hole was not built");
        return;
    }
    BallControl& ball = *BallControl::instance;
    auto& body = *ball.object().getComponent<platform::RigidBody>();
    const platform::Vector3 tee = ball.initialpos->node().position();
    platform::Vector3 line = ball.Flag->position() - tee;
    line.y = 0;
    // Metres per second: some 30 m/s along the line and 15 up stay in the air for 2.5 s.
    const platform::Vector3 launch = line.normalized() * 30.0f + platform::Vector3{0, 15, 0};

    int frame = 0;
    int flying = 0;
    for (auto _ : state) {
        if (frame++ % 150 == 0) {
            body.setConstraints(platform::RigidBodyConstraints::None);
            ball.node().setPosition(tee + platform::Vector3{0, 0.5f, 0});
            body.setVelocity(launch);
        }
        engine->tick(kFrame);
        if (ball.node().position().y > tee.y + 1) ++flying;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    // The share of frames after which the ball was more than a metre above the tee.
    state.counters["in_flight"] = flying / frames;
    state.counters["objects"] = static_cast<double>(engine->liveObjects().size());
}
BENCHMARK(RainyHoleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
