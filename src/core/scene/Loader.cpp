#include "core/scene/Loader.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace Core {

namespace {
Loader::Statics& S() { return Engine::World::Current().Statics<Loader>(); }
}  // namespace

void Loader::AddBootStep(int step, std::string name, std::function<void()> run, bool guarded) {
    if (step < 1 || step > 4) return;
    S().steps[static_cast<size_t>(step - 1)].push_back(Entry{std::move(name), std::move(run), guarded});
}

void Loader::AddManagerInitializer(std::string name, std::function<void()> run) {
    S().managers.push_back(Entry{std::move(name), std::move(run), false});
}

void Loader::SetDrawCallWarmUp(std::function<Engine::Routine()> warmUp) { S().drawCallWarmUp = std::move(warmUp); }

const Loader::Statics& Loader::Registered() { return S(); }

void Loader::DisableEngineLog() { Engine::Debug::SetLogEnabled(false); }

void Loader::InitializeManagers() {
    for (const auto& e : S().managers) {
        if (e.run) e.run();
    }
}

void Loader::RunStep(const std::vector<Entry>& entries) {
    for (const auto& e : entries) {
        if (!e.run) continue;
        if (!e.guarded) {
            e.run();
            continue;
        }
        try {
            e.run();
        } catch (const std::exception& ex) {
            Engine::Debug::LogError(Engine::Format("Exception: {0}", Engine::Debug::Describe(ex)));
        }
    }
}

void Loader::Start() { StartCoroutine(Boot()); }

Engine::Routine Loader::Boot() {
    // Copies: a step may register more entries while it runs.
    co_await Engine::NextFrame{};
    RunStep(std::vector<Entry>(S().steps[0]));
    co_await Engine::NextFrame{};
    RunStep(std::vector<Entry>(S().steps[1]));
    if (auto warmUp = S().drawCallWarmUp) co_await warmUp();
    RunStep(std::vector<Entry>(S().steps[2]));
    co_await Engine::NextFrame{};
    RunStep(std::vector<Entry>(S().steps[3]));
}

void Loader::Register(Engine::ComponentRegistry& registry) {
    registry.Register<Loader>("Loader");
}

}  // namespace Core
