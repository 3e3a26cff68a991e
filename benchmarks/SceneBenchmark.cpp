/*
 * Times a frame step with no objects and with 10,000 whose component overrides nothing.
 */
#include "platform/scene/FrameLoop.h"
#include "platform/scene/World.h"
#include "support/Ratios.h"

using namespace engine;

namespace {

struct Idle : Component {};

void Frame(benchmark::State& state) {
    for (int i = 0; i < state.range(0); ++i)
        World::Create()->AddComponent<Idle>();
    // Takes the first frame of the new objects out of the timing.
    FrameLoop::Step(0.016f);
    for (auto _ : state)
        FrameLoop::Step(0.016f);
    World::UnloadScenes();
}
BENCHMARK(Frame)->Arg(0)->Arg(10000);

const bench::Ratio idle("a frame with 10,000 idle objects / an empty frame", "Frame/10000", "Frame/0", 1.5);

}  // namespace
