/*
 * Carries a player's pose and state flags through a realtime stream in fixed-order packets.
 * OnSerializeView passes both directions through one gate, then Write numbers and sends a packet,
 * or Read checks one and hands it to the listed synchronisers. Update advances only the active
 * synchroniser, the Adaptive one, which Awake picks from the list. Write and Read must keep the
 * same value order, because the values carry no names.
 */
#include "match/player/network/PlayerSynchStream.h"

#include <string>

#include "match/player/network/IStreamedPlayer.h"
#include "matchbase/StreamedPoseLimits.h"
#include "match/player/network/PlayerMovementSynch.h"
#include "match/player/network/SynchMath.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Defaults.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeStream.h"
#include "platform/realtime/RealtimeValue.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Match {

// The unsigned difference wraps without overflow and its sign gives the order: from last
// 2147483647 to seq -2147483648 the difference is 1, so seq is newer. Equal numbers give 0 and are
// not newer.
bool PlayerSynchStream::IsNewer(int32_t seq, int32_t last) {
    return static_cast<int32_t>(static_cast<uint32_t>(seq) - static_cast<uint32_t>(last)) > 0;
}

PlayerSynchStream::Statics& PlayerSynchStream::S() {
    return Engine::World::Current().Statics<PlayerSynchStream>();
}

void PlayerSynchStream::Awake() {
    Engine::TakeUnset(links, world()->Statics<PlayerSynchStream>().defaults, &Links::playStarted,
                      &Links::roomPlayerCount, &Links::findTargetable);
    lastWritten_ = transform()->position();
    for (const auto& pair : synchControllersList) {
        if (!pair.synchController) continue;
        pair.synchController->Init(*this);
        // With two entries of one type the later one wins this lookup, though both are initialised
        // and both receive packets.
        byType_[pair.synchType] = pair.synchController;
    }
    active_ = byType_.contains(MovementSynchType::Adaptive) ? byType_[MovementSynchType::Adaptive] : nullptr;
}

PlayerMovementSynch* PlayerSynchStream::Synchroniser(MovementSynchType type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.Get();
}

PlayerMovementSynch* PlayerSynchStream::ActiveSynchroniser() const { return active_.Get(); }

bool PlayerSynchStream::IsLocalView() const {
    const Realtime::RealtimeView* v = view.Get();
    return v && v->IsMine();
}

// A networked object wakes before its spawn pose is set: the first movement starts from there.
void PlayerSynchStream::Start() {
    lastWritten_ = transform()->position();
}

ITargetable* PlayerSynchStream::FindTargetable(const std::string& id) const {
    if (id.empty() || !links.findTargetable) return nullptr;
    return links.findTargetable(id);
}

void PlayerSynchStream::Update() {
    if (auto* s = ActiveSynchroniser()) s->UpdateMovementBy(*this);
}

bool PlayerSynchStream::Gate(IStreamedPlayer* e) const {
    if (!e || !e->IsInitialized()) return false;
    // An unset play-started link keeps the gate shut, while an unset room count below leaves it
    // open for bots.
    if (!links.playStarted || !links.playStarted()) return false;
    if (e->IsBot() && links.roomPlayerCount && links.roomPlayerCount() <= 1) return false;
    return true;
}

void PlayerSynchStream::OnSerializeView(Realtime::RealtimeStream& stream, const Realtime::MessageInfo& info) {
    IStreamedPlayer* e = entity.Get();
    if (!Gate(e)) return;
    if (stream.IsWriting()) {
        Write(stream, *e);
    } else {
        Read(stream, info, *e);
    }
}

void PlayerSynchStream::Write(Realtime::RealtimeStream& stream, IStreamedPlayer& e) {
    Engine::Transform* t = e.mainTransform();
    const glm::vec3 position = t ? t->position() : glm::vec3(0.0f);
    const float yaw = t ? t->eulerAngles().y : 0.0f;
    // Counted up through unsigned, so the maximum wraps to the minimum instead of overflowing.
    outgoing_ = static_cast<int32_t>(static_cast<uint32_t>(outgoing_) + 1u);
    stream.Reserve(stream.Count() + kPacketValues);
    stream.SendNext(outgoing_);
    stream.SendNext(position);
    // The displacement since the last packet written, not since the last frame: from x 2 to x 5 it
    // is 3. Updates stopped by the gate leave lastWritten_ alone, so their movement is included in
    // the next packet.
    stream.SendNext(position - lastWritten_);
    lastWritten_ = position;
    stream.SendNext(yaw);
    stream.SendNext(e.IsMoving());
    stream.SendNext(e.IsShooting());
    stream.SendNext(e.IsKilled());
    // Holds the slot that Read takes as secondProtection; removing it would shift the values after
    // it.
    stream.SendNext(false);
    stream.SendNext(e.IsProtected());
    stream.SendNext(e.CurrentTargetId());
    stream.SendNext(e.AutoHold());
}

void PlayerSynchStream::Read(Realtime::RealtimeStream& stream, const Realtime::MessageInfo& info,
                             IStreamedPlayer& e) {
    // The view's stream is shared with the unit's combat synch, which reads its value first: what is
    // left is this packet, or nothing when the owner had none to write.
    if (!stream.HasNext() || (e.IsBot() && e.IsMine())) return;
    const double now = Engine::Time::time();
    // Measured before the sequence check, so stale and malformed packets count as arrivals too.
    // The first packet has no predecessor and leaves the interval as it was.
    if (lastReceiveTime_ > 0) receiveInterval_ = static_cast<float>(now - lastReceiveTime_);
    lastReceiveTime_ = now;
    PlayerStatePacket p;
    bool autoHold = false;
    try {
        const int32_t seq = stream.ReceiveNext().AsInt32();
        if (hasReceived_ && !IsNewer(seq, lastReceived_)) {
            // With last 500 and a writer restarting at 1, packets 1 to 9 are dropped, and 10
            // brings the run to kResyncRun and is taken. A repeated or older number among them
            // starts the run at 1 again.
            staleRun_ = staleRun_ > 0 && IsNewer(seq, lastStale_) ? staleRun_ + 1 : 1;
            lastStale_ = seq;
            if (staleRun_ < kResyncRun) return;
            Engine::Debug::LogWarning("[PlayerSynchStream] sequence taken again at " + std::to_string(seq) +
                                          " after " + std::to_string(lastReceived_),
                                      this);
        }
        p.timestamp = info.timestamp;
        p.position = stream.ReceiveNext().AsVector3();
        p.movement = stream.ReceiveNext().AsVector3();
        p.yaw = stream.ReceiveNext().AsFloat();
        p.moving = stream.ReceiveNext().AsBool();
        p.shooting = stream.ReceiveNext().AsBool();
        p.dead = stream.ReceiveNext().AsBool();
        p.secondProtection = stream.ReceiveNext().AsBool();
        p.isProtected = stream.ReceiveNext().AsBool();
        p.targetId = stream.ReceiveNext().AsString();
        autoHold = stream.ReceiveNext().AsBool();
        // The synchronisers move the copy by these: NaN, infinities or absurd sizes would stay in its pose.
        if (!StreamedPoseLimits::InRange(p.position) || !StreamedPoseLimits::InRange(p.movement) ||
            !StreamedPoseLimits::InRange(p.yaw)) {
            Engine::Debug::LogError("[PlayerSynchStream] state packet " + std::to_string(seq) +
                                        " dropped: its pose is not finite or out of range",
                                    this);
            return;
        }
        // Recorded only once the whole packet has been read and its pose accepted, so a dropped
        // packet does not advance the sequence.
        lastReceived_ = seq;
        hasReceived_ = true;
        staleRun_ = 0;
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(
            std::string("[PlayerSynchStream] malformed state packet dropped: ") + e.what(), this);
        return;
    }
    // Applied after the try block, so a packet that fails partway leaves the entity untouched.
    e.SetAutoHold(autoHold);
    // Every synchroniser sets the same entity and target: they are read once for all of them.
    ITargetable* target = FindTargetable(p.targetId);
    const PlayerMovementSynch* active = ActiveSynchroniser();
    p.rotation = SynchMath::Yaw(p.yaw);
    // Filled in once, so the synchronisers share one read time for the packet.
    p.readAt = Realtime::RealtimeClient::Of(*world()).ServerTime();
    for (const auto& pair : synchControllersList) {
        if (PlayerMovementSynch* s = pair.synchController.Get()) s->ReceiveFrom(p, &e, target, active);
    }
}

}  // namespace Quillory::Match
