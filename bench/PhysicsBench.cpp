#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

// Fifty capsules standing on a grid, ten by five, four metres apart.
std::vector<Engine::Transform*> FiftyCapsuleUnits() {
    std::vector<Engine::Transform*> units;
    for (int i = 0; i < 50; ++i) {
        auto* go = Engine::GameObject::Create("Unit");
        go->transform()->SetPosition({static_cast<float>(i % 10) * 4 - 18, 1, static_cast<float>(i / 10) * 4 - 8});
        go->AddComponent<Engine::CapsuleCollider>();
        units.push_back(go->transform());
    }
    return units;
}

// A frame of a match-sized scene: 50 capsules on a floor moving a little, then 100 ray casts.
void BM_FiftyCapsulesHundredRays(benchmark::State& state) {
    Engine::World world;
    Engine::World::Scope scope(world);
    world.Log().console = false;
    auto* floor = Engine::GameObject::Create("Floor")->AddComponent<Engine::BoxCollider>();
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->SetSize({100, 1, 100});
    const std::vector<Engine::Transform*> units = FiftyCapsuleUnits();
    int64_t frame = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        ++frame;
        // Steps that sum to zero over twenty frames: the units stay where the rays are, however
        // many iterations the run takes.
        const float wobble = static_cast<float>(frame % 20) * 0.01f - 0.095f;
        for (auto* t : units) t->SetPosition(t->position() + glm::vec3(wobble, 0, 0));
        world.Step();
        for (int r = 0; r < 100; ++r) {
            const float z = static_cast<float>(r % 10) * 1.6f - 8;
            Engine::RaycastHit hit;
            hits += Engine::Physics::Raycast({-30, 1, z}, {1, 0, 0.01f * static_cast<float>(r % 7)}, hit, 60);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_FiftyCapsulesHundredRays);

// The fixed step's trigger pass of a match-sized scene: 50 capsules walking back and forth over a
// field of 40 box triggers (grass patches), each step some pairs entering, staying and exiting.
void BM_TriggerPassFiftyMovers(benchmark::State& state) {
    Engine::World world;
    Engine::World::Scope scope(world);
    world.Log().console = false;
    for (int i = 0; i < 40; ++i) {
        auto* patch = Engine::GameObject::Create("Patch")->AddComponent<Engine::BoxCollider>();
        patch->transform()->SetPosition({static_cast<float>(i % 8) * 5 - 18, 0.5f, static_cast<float>(i / 8) * 4 - 8});
        patch->SetSize({3, 1, 2});
        patch->SetIsTrigger(true);
    }
    const std::vector<Engine::Transform*> units = FiftyCapsuleUnits();
    Engine::PhysicsWorld::Current();  // hooks the pass into the fixed step
    int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        const float step = (frame / 40) % 2 == 0 ? 0.1f : -0.1f;
        for (auto* t : units) t->SetPosition(t->position() + glm::vec3(step, 0, 0));
        world.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TriggerPassFiftyMovers);
}  // namespace
