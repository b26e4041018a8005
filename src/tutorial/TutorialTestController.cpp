/*
 * Keeps one test controller per world and offers an event for tests to raise. The event lives in
 * the world's statics, not in the component, so triggers can subscribe before a controller exists.
 */
#include "tutorial/TutorialTestController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
TutorialTestController::Statics& S() { return Engine::World::Current().Statics<TutorialTestController>(); }
}  // namespace

void TutorialTestController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialTestController>("TutorialTestController");
}

TutorialTestController* TutorialTestController::Instance() {
    auto& s = S();
    // A reference that has become empty leads to a new object.
    if (auto* existing = s.instance.Get()) return existing;
    auto& world = Engine::World::Current();
    auto* go = world.CreateGameObject("TutorialTestController");
    auto* controller = go->AddComponent<TutorialTestController>();
    s.instance = controller;
    world.DontDestroyOnLoad(go);
    return controller;
}

Engine::Event<>& TutorialTestController::TestRequested() { return S().TestRequested; }

void TutorialTestController::Awake() {
    auto& s = S();
    // A later controller does not replace the first, nor is it kept across scene loads here.
    if (s.instance.Get()) return;
    s.instance = this;
    world()->DontDestroyOnLoad(gameObject());
}

}  // namespace Quillory
