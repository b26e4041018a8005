/*
 * Enters a practice target in the world's target registry for as long as it lives and switches its
 * mark on request. Awake hides the mark and registers; OnDestroy undoes the registration.
 */
#include "devtools/TestEnemy.h"

#include "matchbase/InGameTargets.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory {

void TestEnemy::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TestEnemy>("TestEnemy").Reference("targetMarkObj", &TestEnemy::targetMarkObj);
}

void TestEnemy::Awake() {
    EnableTargetMark(false);
    if (auto* targets = Match::InGameTargets::Of(*world())) {
        targets->AddTargetable(*this);
        // Set only if a registry was found, so OnDestroy doesn't remove what was never added.
        registered_ = true;
    }
}

void TestEnemy::OnDestroy() {
    // The registry must not keep a target that is gone.
    if (!registered_) return;
    if (auto* targets = Match::InGameTargets::Of(*world())) targets->RemoveTargetable(*this);
    registered_ = false;
}

void TestEnemy::EnableTargetMark(bool on) {
    // The mark is optional: without one the call does nothing.
    if (auto* mark = targetMarkObj.Get()) mark->SetActive(on);
}

glm::vec3 TestEnemy::AimPoint() const { return transform()->position(); }

}  // namespace Quillory
