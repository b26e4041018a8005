/*
 * Replays a remote player on a clock of its own that runs through buffered snapshots. ReceiveFrom
 * stores each accepted packet, starts or jumps the clock when it lies more than 2 behind, and
 * decides how much to catch up; UpdateMovement advances the clock and blends the transform towards
 * the next snapshot. Both sides share playback_, catchUp_ and the ring, whose entries must run
 * from newest to oldest.
 */
#include "match/player/network/PlayerMovementSynchZTLike.h"

#include <algorithm>

#include "match/player/network/IStreamedPlayer.h"
#include "match/player/network/PlayerSynchStream.h"
#include "match/player/network/SynchMath.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void PlayerMovementSynchZTLike::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerMovementSynchZTLike>("PlayerMovementSynchZTLike");
}

void PlayerMovementSynchZTLike::Init(PlayerSynchStream& stream) {
    stream_ = &stream;
    ring_ = {};
}

// Shifts from the back so that no entry is overwritten before it is copied. Index 0 is the newest,
// and the fifth oldest drops out.
void PlayerMovementSynchZTLike::PushSnapshot(glm::vec3 position, float yaw, double timestamp) {
    for (size_t i = kRing - 1; i > 0; --i) ring_[i] = ring_[i - 1];
    ring_[0] = Snapshot{position, yaw, timestamp};
}

// Tracks a recent minimum with two values instead of a list of samples. A new low restarts the
// window; after 100 samples without one, the lowest of those takes over. A first 0.3 followed by
// 100 samples whose lowest is 0.4 returns 0.3 each time, and 0.4 on the next call unless that
// sample is below 0.3.
double PlayerMovementSynchZTLike::WindowMinimum(double x) {
    constexpr double kMax = std::numeric_limits<double>::max();
    if (x < currentMin_) {
        currentMin_ = x;
        windowMin_ = kMax;
        count_ = 0;
        return x;
    }
    if (count_ >= kWindow && windowMin_ < kMax) {
        currentMin_ = windowMin_;
        windowMin_ = kMax;
        count_ = 0;
        return currentMin_;
    }
    windowMin_ = std::min(windowMin_, x);
    ++count_;
    return currentMin_;
}

// The fraction covers what is left between the present transform and the snapshot, not the stretch
// between two snapshots. The clamp prevents overshooting.
void PlayerMovementSynchZTLike::MoveTowardsSnapshot(size_t index, double fraction) {
    const Snapshot& s = ring_[index];
    targetPosition_ = s.position;
    const float f = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    transform()->SetPosition(glm::mix(transform()->position(), s.position, f));
    transform()->SetRotation(glm::slerp(transform()->rotation(), SynchMath::Yaw(s.yaw), f));
}

void PlayerMovementSynchZTLike::ReceiveFrom(const PlayerStatePacket& p, IStreamedPlayer* entity, ITargetable* target,
                                            const PlayerMovementSynch* active) {
    if (!stream_ || active != this) {
        // After a break the next accepted packet is stored without being measured, and the one
        // after it decides about a jump.
        reset_ = true;
        return;
    }
    PushSnapshot(p.position, p.yaw, p.timestamp);
    if (reset_) {
        reset_ = false;
    } else {
        lastGap_ = p.timestamp - playback_;
        // playback_ starts at -1, so this jump is also what first starts the clock.
        if (lastGap_ > 2.0) {
            MoveTowardsSnapshot(0, 1.0);
            playback_ = ring_[0].timestamp;
        }
        if (catchUp_ <= 0.0f) {
            // Uses the second newest snapshot: a positive minimum means the clock stayed behind
            // even that one throughout the window.
            const double c = WindowMinimum(ring_[1].timestamp - playback_);
            if (c > 0.0) {
                catchUp_ = static_cast<float>(c);
                // Plants a 0 as the current minimum, so another catch-up needs a full window of
                // positive leads first.
                WindowMinimum(0.0);
            }
        }
    }
    if (IStreamedPlayer* e = entity) {
        e->SetShooting(p.shooting);
        e->SetSecondProtection(p.secondProtection);
        e->SetImmortal(p.isProtected);
        e->SetCurrentTarget(target);
    }
}

void PlayerMovementSynchZTLike::UpdateMovement() {
    const double dt = FrameTime();
    if (playback_ > 0.0) {
        double extra = 0.0;
        if (catchUp_ > 0.0f) {
            // Runs the clock a fifth faster: a catch-up of 0.1 s is used up after 0.5 s of frames.
            extra = dt * 0.2;
            catchUp_ -= static_cast<float>(extra);
        }
        double c = playback_ + dt + extra;
        size_t i = 0;
        while (i < kRing && ring_[i].timestamp > c) ++i;
        // Picks the oldest snapshot still later than c. With times 1.4, 1.3, 1.2, 1.1, 1.0 and c
        // at 1.15 the scan stops at index 3, so j is 2, the one at 1.2.
        const int j = static_cast<int>(i) - 1;
        if (j < 0) {
            // The clock has reached the newest snapshot: it stands still until a packet arrives,
            // and there is nothing left to catch up.
            catchUp_ = 0.0f;
        } else {
            // The whole ring lies ahead of the clock, so it gains another 30 percent before
            // snapshots drop out unplayed.
            if (j == static_cast<int>(kRing) - 1) c += dt * 0.3;
            const Snapshot& s = ring_[static_cast<size_t>(j)];
            double fraction = 1.0;
            const glm::vec3 d = transform()->position() - s.position;
            if (glm::dot(d, d) < kSnapDistanceSqr && s.timestamp != playback_) {
                // From 1.10 to 1.15 with the snapshot at 1.20 gives 0.5, half of the remaining
                // way.
                fraction = (c - playback_) / (s.timestamp - playback_);
            } else {
                c = s.timestamp;
            }
            MoveTowardsSnapshot(static_cast<size_t>(j), fraction);
            playback_ = c;
        }
    }
    if (IStreamedPlayer* e = Entity()) {
        if (Engine::Transform* t = e->mainTransform()) {
            const glm::vec3 now = t->position();
            const glm::vec3 moved = now - lastEntityPosition_;
            // The squared limit equals about 0.03 units per frame. A shooting player is not
            // reported as moving.
            e->SetMoving(!e->IsShooting() && glm::dot(moved, moved) > 0.001f);
            lastEntityPosition_ = now;
        }
    }
}

}  // namespace Quillory::Match
