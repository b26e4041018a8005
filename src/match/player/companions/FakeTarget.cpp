/*
 * Keeps one shared target object in the current world's statics and moves it to wherever it is
 * asked for. Its killed state is not stored but read from the developer fire service on each call.
 */
#include "match/player/companions/FakeTarget.h"

#include "matchbase/IDeveloperFire.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Services.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

void FakeTarget::Register(Engine::ComponentRegistry& registry) {
    registry.Register<FakeTarget>("FakeTarget");
}

FakeTarget::Statics& FakeTarget::S() {
    return Engine::World::Current().Statics<FakeTarget>();
}

FakeTarget* FakeTarget::Place(glm::vec3 position) {
    Statics& s = S();
    // Once the shared object has been destroyed the reference is empty, so the next call builds a
    // new one here; otherwise the existing one is only moved.
    if (!s.instance)
        s.instance = Engine::World::Current().CreateGameObject("FakeTarget")->AddComponent<FakeTarget>();
    s.instance->transform()->SetPosition(position);
    return s.instance.Get();
}

void FakeTarget::OnDestroy() {
    // The comparison keeps another FakeTarget's destruction from clearing the reference to the
    // shared one.
    if (S().instance == this) S().instance = nullptr;
}

bool FakeTarget::IsKilled() const {
    return !Engine::Services::Of(*world()).Get<IDeveloperFire>().IsDevShooting();
}

glm::vec3 FakeTarget::AimPoint() const {
    return transform()->position();
}

}  // namespace Quillory::Match
