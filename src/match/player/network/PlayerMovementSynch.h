#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"

namespace Quillory::Match {

class IStreamedPlayer;
class ITargetable;
class PlayerMovementSynch;
class PlayerSynchStream;

// The values 2 to 10 of a state packet with its send time.
struct PlayerStatePacket {
    double timestamp = 0.0;
    glm::vec3 position{0.0f};
    glm::vec3 movement{0.0f};
    float yaw = 0.0f;
    bool moving = false;
    bool shooting = false;
    bool dead = false;
    bool secondProtection = false;
    bool isProtected = false;
    std::string targetId;
    // Worked out once by the stream for all its synchronisers; unset in a packet made elsewhere.
    std::optional<glm::quat> rotation;  // the yaw as a rotation
    std::optional<double> readAt;       // the server clock when the packet was read
};

// Moves a remote copy of a player from the state packets it receives.
class PlayerMovementSynch : public Engine::Behaviour {
public:
    virtual void Init(PlayerSynchStream& stream);
    virtual glm::vec3 TargetPosition() const { return targetPosition_; }
    // A packet with its entity, its target and the stream's active synchroniser read here.
    void Receive(const PlayerStatePacket& packet);
    // The stream reads those three once for all its synchronisers and hands them with the packet.
    virtual void ReceiveFrom(const PlayerStatePacket& packet, IStreamedPlayer* entity, ITargetable* target,
                             const PlayerMovementSynch* active) = 0;
    virtual void UpdateMovement() = 0;
    // The same step run by `stream`'s frame: a variant guarded by RemoteEntity reads the entity off
    // the stream it was initialised by without resolving its handle to it again.
    virtual void UpdateMovementBy(const PlayerSynchStream& /*stream*/) { UpdateMovement(); }

    IStreamedPlayer* Entity() const;

protected:
    // The synchronised clock of the realtime service, seconds.
    double ServerNow() const;
    // The packet's yaw as a rotation, and its age on the server clock: the packet's own when set.
    static glm::quat RotationOf(const PlayerStatePacket& p);
    float AgeOf(const PlayerStatePacket& p) const;
    float FrameTime() const;
    // Guard of every variant but ZTLike: an initialised entity that another client drives.
    bool ShouldUpdate() const { return RemoteEntity() != nullptr; }
    // The entity when that guard passes, else null: the stream is read once for both.
    IStreamedPlayer* RemoteEntity() const;
    // RemoteEntity() for a step run by `stream`, which is alive while it runs.
    IStreamedPlayer* RemoteEntityOf(const PlayerSynchStream& stream) const;
    // A dead copy that Adaptive, Old, Prediction1 or Prediction2 skipped stays skipped until a
    // packet says it lives: their steps need not read the entity for it again.
    bool SkippedWhileDead() const { return remoteDead_ && skip_; }
    // The receive tail of Adaptive, Old, Prediction1 and Prediction2, on the packet's entity.
    void ApplyFlags(const PlayerStatePacket& p, IStreamedPlayer* e, ITargetable* target);
    glm::vec3 CurrentPosition() const { return CurrentPosition(Entity()); }
    glm::quat CurrentRotation() const { return CurrentRotation(Entity()); }
    // Of the entity's main transform, else this object's.
    glm::vec3 CurrentPosition(IStreamedPlayer* e) const;
    glm::quat CurrentRotation(IStreamedPlayer* e) const;
    void Place(glm::vec3 position, glm::quat rotation);
    // Takes the packet's rotation as the target; the angle to it from this object's rotation now is
    // worked out only when a frame steps by it: of the stream's synchronisers only the active one does.
    void AimAt(glm::quat target);
    float AngleToTarget();

    Engine::Ref<PlayerSynchStream> stream_;
    // The stream Init was last given, by identity only: while that stream lives it is the one
    // `stream_` names.
    Engine::RefTo<const PlayerSynchStream> initBy_;
    glm::vec3 targetPosition_{0.0f};
    glm::quat targetRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool skip_ = false;
    bool remoteDead_ = false;

private:
    glm::quat angleFrom_{1.0f, 0.0f, 0.0f, 0.0f};
    float angle_ = 0.0f;
    bool angleKnown_ = true;
};

}  // namespace Quillory::Match
