/*
 * Measures two engine costs: stepping a world full of components with coroutines, and parsing JSON
 * documents. Both benchmarks do their setup before the timed loop, so creating objects and reading
 * files stay out of the result.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonDocumentParser.h"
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
    // Console output would otherwise be able to add to the measured time.
    world.Log().console = false;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* t = Engine::GameObject::Create("T")->AddComponent<Ticker>();
        // The routine never ends, so it is still waiting at every step. The lambda must stay
        // without captures: its temporary object is gone after this statement, while the coroutine
        // lives on.
        t->StartCoroutine([]() -> Engine::Routine {
            for (;;) co_await Engine::NextFrame{};
        }());
    }
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WorldStep)->Arg(100)->Arg(1000);

// Every shipped document parsed from text already in memory (the reads of scenes, templates and settings).
void BM_ParseShippedDocuments(benchmark::State& state) {
    std::vector<std::string> texts;
    int64_t bytes = 0;
    // The path is fixed at build time; a missing folder throws here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(QUIL_SOURCE_DIR) / "assets")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
        bytes += static_cast<int64_t>(texts.back().size());
    }
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a parse whose result is unused.
        for (const auto& t : texts) benchmark::DoNotOptimize(Engine::JsonDocumentParser::Parse(t));
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_ParseShippedDocuments)->Unit(benchmark::kMillisecond);
}  // namespace
