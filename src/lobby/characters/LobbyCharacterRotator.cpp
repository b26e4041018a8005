/*
 * Turns horizontal drags into a spin speed, which Update applies to the character and damps each
 * frame. Once the speed is 0 and the model has been turned, Update starts ReturnRoutine, which
 * waits and then eases the model back to the identity rotation. PauseRotation blocks new drags for
 * a short time through allowed_. Squad changes arrive through CharactersLinks between OnEnable and
 * OnDisable and switch the collider.
 */
#include "lobby/characters/LobbyCharacterRotator.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "lobby/characters/CharactersLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Quillory::Lobby {

namespace {
constexpr float kPi = 3.14159265358979323846f;
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};
// The angle of a rotation from the identity; atan2 stays exact near zero, where acos does not.
float AngleFromIdentity(const glm::quat& q) {
    // The absolute w picks the shorter way round, as q and -q are the same rotation. With y and w
    // both 0.7071, atan2 gives 45 degrees, doubled to 90.
    return 2.0f * std::atan2(glm::length(glm::vec3(q.x, q.y, q.z)), std::abs(q.w)) * 180.0f / kPi;
}
}  // namespace

Engine::Event<>& LobbyCharacterRotator::OnVisualUpdated() {
    return Engine::World::Current().Statics<LobbyCharacterRotator>().visualUpdated;
}

void LobbyCharacterRotator::OnPress(bool pressed) {
    if (pressed && allowed_) dragging_ = true;
}

void LobbyCharacterRotator::OnDrag(const glm::vec2& delta) {
    // Without a press accepted while allowed_ was set, a drag also stops a spin still running.
    if (!dragging_) {
        speed_ = 0.0f;
        return;
    }
    // With the default values a delta of 100 gives about 26.2 degrees per Update; 200 would give
    // 52.4 and is capped at 40. The sign of the delta is put back afterwards.
    const float magnitude = std::min(std::abs(delta.x) * rotationSpeed * kPi / 180.0f, rotationMaxSpeed);
    speed_ = delta.x < 0.0f ? -magnitude : magnitude;
    // A new drag cancels a pending or running return, which would otherwise pull against the spin.
    StopCoroutine(returnRoutine_);
    returnRoutine_ = {};
    rotated_ = true;
}

void LobbyCharacterRotator::Update() {
    if (speed_ != 0.0f) {
        if (Engine::Transform* t = lobbyCharacter.Get()) {
            const glm::quat turn = glm::angleAxis(-speed_ * kPi / 180.0f, glm::vec3(0.0f, 1.0f, 0.0f));
            t->SetLocalRotation(glm::normalize(t->localRotation() * turn));
        }
        // The factor is capped at 1 so that a long frame brings the speed to 0 instead of
        // reversing it; at the default 4 this happens from 0.25 seconds on.
        speed_ += (0.0f - speed_) * std::min(1.0f, rotationImpulseSlowDownSpeed * Engine::Time::deltaTime());
        // The decay alone only approaches 0, and the return starts at exactly 0.
        if (std::abs(speed_) <= 0.1f) speed_ = 0.0f;
    } else if (rotated_ && !returnRoutine_.IsRunning()) {
        returnRoutine_ = StartCoroutine(ReturnRoutine());
    }
    OnVisualUpdated().Raise();
}

Engine::Routine LobbyCharacterRotator::ReturnRoutine() {
    co_await Engine::WaitForSeconds(timerBeforeReturnRotation);
    while (true) {
        Engine::Transform* t = lobbyCharacter.Get();
        // Both a lost transform and a rest within 0.1 degrees end the loop; the transform is
        // fetched anew each frame because it may go away during a wait.
        if (!t || AngleFromIdentity(t->localRotation()) <= 0.1f) break;
        const float step = std::min(1.0f, backRotationSpeed * Engine::Time::deltaTime());
        t->SetLocalRotation(glm::normalize(glm::slerp(t->localRotation(), kIdentity, step)));
        co_await Engine::NextFrame{};
    }
    if (Engine::Transform* t = lobbyCharacter.Get()) t->SetLocalRotation(kIdentity);
    // Cleared last, so that Update does not start the return again.
    rotated_ = false;
}

void LobbyCharacterRotator::ResetRotation() {
    if (Engine::Transform* t = lobbyCharacter.Get()) t->SetLocalRotation(kIdentity);
    StopCoroutine(returnRoutine_);
    returnRoutine_ = {};
}

void LobbyCharacterRotator::PauseRotation() {
    // A repeated call restarts the pause, so it runs its full length from the latest call.
    StopCoroutine(pauseRoutine_);
    pauseRoutine_ = StartCoroutine(PauseRoutine());
}

Engine::Routine LobbyCharacterRotator::PauseRoutine() {
    allowed_ = false;
    dragging_ = false;
    SetIgnoreZone(false);
    co_await Engine::WaitForSeconds(kPauseSeconds);
    allowed_ = true;
    SetIgnoreZone(true);
}

void LobbyCharacterRotator::SetIgnoreZone(bool on) {
    if (auto* z = ignoreScrollDetector.Get()) z->SetEnabled(on);
}

void LobbyCharacterRotator::OnSquadUpdated() {
    const auto& members = CharactersLinks::Current().squadMembers;
    // Without a squad source the collider stays on; from two members on it is off.
    if (auto* c = boxCollider.Get()) c->SetEnabled(!members || members() < 2);
}

void LobbyCharacterRotator::OnEnable() {
    auto& links = CharactersLinks::Current();
    if (links.addSquadUpdated) squadToken_ = links.addSquadUpdated([this] { OnSquadUpdated(); });
}

void LobbyCharacterRotator::OnDisable() {
    auto& links = CharactersLinks::Current();
    if (squadToken_ && links.removeSquadUpdated) links.removeSquadUpdated(squadToken_);
    squadToken_ = 0;
    StopCoroutine(pauseRoutine_);
    pauseRoutine_ = {};
    // The stopped PauseRoutine can no longer restore these two settings itself.
    allowed_ = true;
    SetIgnoreZone(true);
    if (Engine::Transform* t = lobbyCharacter.Get()) t->SetLocalRotation(kIdentity);
}

void LobbyCharacterRotator::OnDestroy() {
    StopCoroutine(returnRoutine_);
    StopCoroutine(pauseRoutine_);
}

void LobbyCharacterRotator::Register(Engine::ComponentRegistry& registry) {
    using R = LobbyCharacterRotator;
    registry.Register<R>("LobbyCharacterRotator")
        .Reference("lobbyCharacter", &R::lobbyCharacter)
        .Reference("boxCollider", &R::boxCollider)
        .Field("rotationSpeed", &R::rotationSpeed)
        .Field("rotationImpulseSlowDownSpeed", &R::rotationImpulseSlowDownSpeed)
        .Field("rotationMaxSpeed", &R::rotationMaxSpeed)
        .Field("timerBeforeReturnRotation", &R::timerBeforeReturnRotation)
        .Field("backRotationSpeed", &R::backRotationSpeed)
        .Reference("ignoreScrollDetector", &R::ignoreScrollDetector);
}

}  // namespace Quillory::Lobby
