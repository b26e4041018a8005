#pragma once
#include <cstdint>
#include <optional>

#include "platform/engine/Service.h"

namespace Quillory::Match {

class PlayerBaseEntity;

// This client's own player.
class ILocalPlayerSource : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchModule";

    virtual PlayerBaseEntity* LocalPlayer() { return nullptr; }
    // The local client's team property, for the team test before the local player exists.
    virtual std::optional<int32_t> LocalClientTeam() { return std::nullopt; }
};

}  // namespace Quillory::Match
