/*
 * Declares a snapshot player whose clock runs on the sender's timestamps, not on arrival times.
 * Packets fill the ring and set the catch-up amount, while frames advance the clock and use that
 * amount up. The getters expose the clock, the ring and the pending reset without letting callers
 * change them.
 */
#pragma once
#include <array>
#include <cstdint>
#include <limits>

#include "match/player/network/PlayerMovementSynch.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// Plays the copy back through a ring of the last five snapshots, slightly behind the sender,
// catching up on the smallest lead seen over a window of packets.
class PlayerMovementSynchZTLike : public PlayerMovementSynch {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Snapshot {
        glm::vec3 position{0.0f};
        float yaw = 0.0f;
        double timestamp = 0.0;
    };
    static constexpr size_t kRing = 5;
    // The square of 30 units; from that distance on, a copy jumps to the snapshot instead of
    // blending.
    static constexpr float kSnapDistanceSqr = 900.0f;
    // Counted in samples given to WindowMinimum, which pauses while a catch-up is running.
    static constexpr int32_t kWindow = 100;

    void Init(PlayerSynchStream& stream) override;
    glm::vec3 TargetPosition() const override { return targetPosition_; }
    void ReceiveFrom(const PlayerStatePacket& packet, IStreamedPlayer* entity, ITargetable* target,
                     const PlayerMovementSynch* active) override;
    void UpdateMovement() override;

    // Call in order of rising timestamps, as the playback scan relies on the ring being sorted.
    void PushSnapshot(glm::vec3 position, float yaw, double timestamp);
    double WindowMinimum(double x);
    void MoveTowardsSnapshot(size_t index, double fraction);

    const std::array<Snapshot, kRing>& Ring() const { return ring_; }
    double PlaybackTime() const { return playback_; }
    float CatchUp() const { return catchUp_; }
    bool ResetPending() const { return reset_; }

private:
    // Zero or below means the clock has not started, and UpdateMovement leaves the transform
    // alone.
    double playback_ = -1.0;
    bool reset_ = true;
    std::array<Snapshot, kRing> ring_{};
    double lastGap_ = 0.0;
    // Seconds of playback still to be gained; no new lead is measured until it falls to 0 or
    // below.
    float catchUp_ = 0.0f;
    double currentMin_ = std::numeric_limits<double>::max();
    // The maximum stands for a window without samples, which can't replace the current minimum.
    double windowMin_ = std::numeric_limits<double>::max();
    int32_t count_ = 0;
    glm::vec3 lastEntityPosition_{0.0f};
};

}  // namespace Quillory::Match
