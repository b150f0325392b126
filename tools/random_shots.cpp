// random_shots [SEED [SHOTS]]: plays SHOTS random shots (default 5) on every hole of both
// courses, headless, and prints a table of what became of them: at rest, in the cup, in the
// water, or a fault (a ball that never came to rest, sank into the ground or left the world).
// Exit status 1 when there is a fault.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "content/BuildList.h"
#include "content/stress/RandomShots.h"
#include "platform/ads/AdsService.h"
#include "platform/core/Engine.h"
#include "platform/core/NumberText.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/HeadlessHost.h"
#include "platform/scenes/SceneManager.h"

int main(int argc, char** argv) {
    content::RandomShotsSettings settings;
    unsigned long long seed = 1;
    if (argc > 1 && !platform::parseNumber(argv[1], seed)) {
        std::fprintf(stderr, "usage: random_shots [SEED [SHOTS]]\n");
        return 2;
    }
    settings.seed = seed;
    if (argc > 2 &&
        (!platform::parseNumber(argv[2], settings.shotsPerHole) || settings.shotsPerHole < 1)) {
        std::fprintf(stderr, "usage: random_shots [SEED [SHOTS]]\n");
        return 2;
    }
    platform::EngineSettings engineSettings;
    engineSettings.seed = settings.seed;
    auto engine = std::make_unique<platform::Engine>(engineSettings);
    engine->addService<platform::AdsService>(platform::adFillFromName("none"));
    engine->scenes().setBuildList(content::buildList());
    content::RandomShots shots(settings);
    platform::FrameLoop loop(*engine, std::nullopt, std::nullopt);
    loop.setInputDriver([&] { return shots.beforeFrame(*engine); });
    engine->scenes().loadSceneNow("Home");
    platform::runHeadless(loop, 1.0f / 60.0f);

    int faults = 0;
    std::printf("course hole  shots rested  cup water  faults\n");
    for (const content::HoleShots& hole : shots.holes()) {
        std::printf("%6d %4d %6d %6d %4d %5d %7zu\n", hole.course, hole.hole + 1, hole.shots,
                    hole.rested, hole.cups, hole.water, hole.faults.size());
        for (const std::string& fault : hole.faults)
            std::printf("  fault: %s\n", fault.c_str());
        faults += static_cast<int>(hole.faults.size());
    }
    std::printf("seed %llu: %lld frames, %zu holes, %d faults\n",
                static_cast<unsigned long long>(settings.seed), loop.framesRun(),
                shots.holes().size(), faults);
    return faults == 0 ? 0 : 1;
}
