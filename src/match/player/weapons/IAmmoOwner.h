#pragma once
#include <string>

namespace Quillory::Match {

// The owner state that gates ammunition recharge and blocking.
class IAmmoOwner {
  public:
    virtual ~IAmmoOwner() = default;
    virtual bool IsShooting() const = 0;
    virtual bool IsCombatBanned() const = 0;
    virtual std::string CharacterName() const = 0;
};

}  // namespace Quillory::Match
