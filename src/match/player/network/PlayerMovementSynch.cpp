/*
 * Holds what the movement synchroniser variants share: reading a packet's rotation and age,
 * screening out local or uninitialised entities, and copying packet flags to the entity. Receive
 * looks up the entity, target and active synchroniser, then hands them to the variant's
 * ReceiveFrom. Init must come first, since without a stream the entity lookups return null.
 */
#include "match/player/network/PlayerMovementSynch.h"

#include <cmath>

#include "match/player/network/IStreamedPlayer.h"
#include "match/player/network/PlayerSynchStream.h"
#include "match/player/network/SynchMath.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"

namespace Quillory::Match {

void PlayerMovementSynch::Init(PlayerSynchStream& stream) {
    stream_ = &stream;
    initBy_ = &stream;
    targetPosition_ = glm::vec3(0.0f);
    targetRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

IStreamedPlayer* PlayerMovementSynch::Entity() const { return stream_ ? stream_->Entity() : nullptr; }

double PlayerMovementSynch::ServerNow() const { return Realtime::RealtimeClient::Of(*world()).ServerTime(); }

glm::quat PlayerMovementSynch::RotationOf(const PlayerStatePacket& p) {
    return p.rotation ? *p.rotation : SynchMath::Yaw(p.yaw);
}

float PlayerMovementSynch::AgeOf(const PlayerStatePacket& p) const {
    return static_cast<float>(std::fabs((p.readAt ? *p.readAt : ServerNow()) - p.timestamp));
}

float PlayerMovementSynch::FrameTime() const { return Engine::Time::deltaTime(); }

IStreamedPlayer* PlayerMovementSynch::RemoteEntity() const {
    PlayerSynchStream* s = stream_.Get();
    IStreamedPlayer* e = s ? s->Entity() : nullptr;
    return e && e->IsInitialized() && !s->IsLocalView() ? e : nullptr;
}

// Comparing identities avoids resolving stream_; a stream other than the one Init was given falls
// back to the full lookup.
IStreamedPlayer* PlayerMovementSynch::RemoteEntityOf(const PlayerSynchStream& stream) const {
    if (initBy_.Identity() != &stream) return RemoteEntity();
    IStreamedPlayer* e = stream.Entity();
    return e && e->IsInitialized() && !stream.IsLocalView() ? e : nullptr;
}

void PlayerMovementSynch::Receive(const PlayerStatePacket& p) {
    PlayerSynchStream* s = stream_.Get();
    ReceiveFrom(p, Entity(), s ? s->FindTargetable(p.targetId) : nullptr, s ? s->ActiveSynchroniser() : nullptr);
}

// Without an entity nothing changes, so remoteDead_ keeps the value from the last packet that had
// one. The packet's shooting flag is not applied here.
void PlayerMovementSynch::ApplyFlags(const PlayerStatePacket& p, IStreamedPlayer* e, ITargetable* target) {
    if (!e) return;
    e->SetMoving(p.moving);
    remoteDead_ = p.dead;
    e->SetSecondProtection(p.secondProtection);
    e->SetImmortal(p.isProtected);
    e->SetCurrentTarget(target);
}

glm::vec3 PlayerMovementSynch::CurrentPosition(IStreamedPlayer* e) const {
    Engine::Transform* t = e ? e->mainTransform() : nullptr;
    return (t ? t : transform())->position();
}

glm::quat PlayerMovementSynch::CurrentRotation(IStreamedPlayer* e) const {
    Engine::Transform* t = e ? e->mainTransform() : nullptr;
    return (t ? t : transform())->rotation();
}

// Clearing angleKnown_ makes the next AngleToTarget measure from the rotation captured now, even
// if the object turns in between.
void PlayerMovementSynch::AimAt(glm::quat target) {
    targetRotation_ = target;
    angleFrom_ = transform()->rotation();
    angleKnown_ = false;
}

float PlayerMovementSynch::AngleToTarget() {
    if (!angleKnown_) {
        angle_ = SynchMath::Angle(angleFrom_, targetRotation_);
        angleKnown_ = true;
    }
    return angle_;
}

// Writes this object's own transform, whereas CurrentPosition and CurrentRotation prefer the
// entity's main transform.
void PlayerMovementSynch::Place(glm::vec3 position, glm::quat rotation) {
    transform()->SetPosition(position);
    transform()->SetRotation(rotation);
}

}  // namespace Quillory::Match
