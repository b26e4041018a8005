// Cost of the combat kit's core loop: 1,000 units, each firing one event of 10 executions per
// frame. Time per iteration is the cost of one frame; items per second counts executions.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "combat/CombatExecution.h"
#include "combat/CombatUnit.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {

using namespace CombatConstructionSystem;

constexpr int kUnits = 1000;
constexpr int kExecutionsPerEvent = 10;

// An execution with a trivial body, so the kit's own overhead is what is measured.
class Tick : public CombatExecution {
public:
    int64_t runs = 0;

protected:
    void OnExecute() override { ++runs; }
};

struct Scene {
    Engine::World world{std::make_unique<Engine::ManualClock>(1.0 / 60.0)};
    Engine::World::Scope scope{world};
    std::vector<CombatExecution*> callers;

    Scene() {
        for (int u = 0; u < kUnits; ++u) {
            Engine::GameObject* root = world.CreateGameObject("Unit");
            auto* unit = root->AddComponent<CombatUnit>();
            auto* caller = world.CreateGameObject("Caller", root->transform())->AddComponent<Tick>();
            caller->combatID = "caller";
            caller->_identifierComponent = 0;
            for (int i = 0; i < kExecutionsPerEvent; ++i) {
                auto* ex = world.CreateGameObject("Ex", root->transform())->AddComponent<Tick>();
                ex->_identifierComponent = i + 1;
                caller->onExecuted.Add(ex);
            }
            unit->Initialize();
            callers.push_back(caller);
        }
    }
};

void BM_CombatEventsPerFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        for (CombatExecution* caller : scene.callers) caller->Execute(nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kUnits * kExecutionsPerEvent);
    state.counters["executions_per_frame"] = kUnits * kExecutionsPerEvent;
}
BENCHMARK(BM_CombatEventsPerFrame)->Unit(benchmark::kMicrosecond);

// The same work inside full engine frames (the world's own step included).
void BM_CombatFrameWithStep(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        for (CombatExecution* caller : scene.callers) caller->Execute(nullptr, nullptr);
        scene.world.Step();
    }
    state.SetItemsProcessed(state.iterations() * kUnits * kExecutionsPerEvent);
}
BENCHMARK(BM_CombatFrameWithStep)->Unit(benchmark::kMicrosecond);

}  // namespace
