#pragma once
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "match/world/traps/BaseActiveSceneTrap.h"

namespace Quillory::Match {

// Switches its member traps as one and lets all of them together hit a player at most once a
// second.
class GroupActiveSceneTrap : public BaseActiveSceneTrap {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kHitCooldown = 1.0f;
    struct HitCooldown {
        float duration = kHitCooldown;
        float remaining = kHitCooldown;
    };

    std::vector<Engine::Ref<BaseActiveSceneTrap>> listTraps;
    tsl::ordered_map<std::string, HitCooldown> HitCooldowns;

    void OnFirstFrame() override;
    [[nodiscard]] bool Activate(PlayerBaseEntity* entity) override;
    void Deactivate() override;
    // Whether a member may hit the player now; every yes starts the next second.
    bool IsReady(const std::string& playerId);
    void Update() override;
};

}  // namespace Quillory::Match
