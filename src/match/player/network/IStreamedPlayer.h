#pragma once
#include <string>

namespace Engine {
class Transform;
}

namespace Quillory::Match {

class ITargetable;

// What the state stream and the movement synchronisers read and set on a player entity.
class IStreamedPlayer {
public:
    virtual ~IStreamedPlayer() = default;
    virtual Engine::Transform* mainTransform() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsKilled() const = 0;
    virtual bool IsBot() const = 0;
    virtual bool IsMine() const = 0;
    virtual bool IsMoving() const = 0;
    virtual void SetMoving(bool moving) = 0;
    virtual bool IsShooting() const = 0;
    virtual void SetShooting(bool shooting) = 0;
    virtual bool IsProtected() const = 0;
    virtual void SetImmortal(bool immortal) = 0;
    virtual void SetSecondProtection(bool on) = 0;
    // The damageable id of the current target; empty when there is none.
    virtual std::string CurrentTargetId() const = 0;
    virtual void SetCurrentTarget(ITargetable* target) = 0;
    // The floor cursor's auto-hold flag; false without a floor cursor.
    virtual bool AutoHold() const = 0;
    virtual void SetAutoHold(bool on) = 0;
};

}  // namespace Quillory::Match
