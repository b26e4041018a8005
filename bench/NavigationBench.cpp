/*
 * Times one repeated path query on a navigation mesh built once before the loop, and reports an
 * error if the mesh cannot be built or the last path is not complete.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/World.h"
#include "platform/navigation/NavMesh.h"

namespace {
// One path query across a 100 x 100 level with a grid of pillars to walk around.
void BM_PathOn100x100(benchmark::State& state) {
    Engine::World world;
    Engine::World::Scope scope(world);
    world.Log().console = false;
    Engine::AI::NavMeshBuilder geometry;
    geometry.AddBox({0, -0.5f, 0}, {100, 1, 100});
    // Nine by nine pillars, centred from -35 to 45 on both axes. Each is 3 wide, so gaps of 7
    // remain between neighbours.
    for (int x = -40; x <= 40; x += 10) {
        for (int z = -40; z <= 40; z += 10) geometry.AddBox({x + 5.0f, 1, z + 5.0f}, {3, 2, 3});
    }
    if (!Engine::AI::NavigationWorld::Current().Build(geometry)) {
        state.SkipWithError("navigation mesh not built");
        return;
    }
    Engine::AI::NavMeshPath path;
    for (auto _ : state) {
        Engine::AI::NavMesh::CalculatePath({-48, 0, -48}, {48, 0, 47}, Engine::AI::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners().data());
    }
    if (path.status() != Engine::AI::NavMeshPathStatus::PathComplete) state.SkipWithError("no complete path");
}
BENCHMARK(BM_PathOn100x100);
}  // namespace
