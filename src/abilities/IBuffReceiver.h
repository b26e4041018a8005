#pragma once
#include <string>

namespace Quillory::Abilities {

// What can carry buffs; players and bots implement it.
class IBuffReceiver {
public:
    virtual ~IBuffReceiver() = default;
    virtual std::string BuffReceiverID() const = 0;
};

}  // namespace Quillory::Abilities
