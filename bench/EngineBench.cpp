#include <benchmark/benchmark.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {
struct Ticker : Engine::Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// One frame of a world with N updating components and one waiting routine each.
void BM_WorldStep(benchmark::State& state) {
    Engine::World world;
    Engine::World::Scope scope(world);
    world.Log().console = false;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* t = Engine::GameObject::Create("T")->AddComponent<Ticker>();
        t->StartCoroutine([]() -> Engine::Routine {
            for (;;) co_await Engine::NextFrame{};
        }());
    }
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldStep)->Arg(100)->Arg(1000);
}  // namespace
