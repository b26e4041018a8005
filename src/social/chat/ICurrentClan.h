#pragma once
#include <memory>

namespace Quillory::Clans {
class Clan;
}

namespace Quillory::Chat {

// The local player's clan as the clans controller holds it; none when the player has no clan.
class ICurrentClan {
public:
    virtual ~ICurrentClan() = default;
    virtual std::shared_ptr<const Clans::Clan> CurrentClan() const = 0;
};

}  // namespace Quillory::Chat
