// Cost of the engine's own work in a frame: one tick with 1,000 behaviours whose hooks do nothing,
// so what is measured is the walk over behaviours, physics steps, routines and the end of frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace {

class IdleBehaviour : public platform::Behaviour {};

void EmptyFrameWithThousandBehaviours(benchmark::State& state) {
    platform::Engine engine;
    engine.build([&] {
        for (int index = 0; index < 1000; ++index)
            engine.createObject("Idle" + std::to_string(index)).addComponent<IdleBehaviour>();
    });
    engine.tick(1.0f / 60);  // every behaviour's start runs in the first frame
    for (auto _ : state)
        engine.tick(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(EmptyFrameWithThousandBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
