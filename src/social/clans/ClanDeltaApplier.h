#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "social/clans/Clan.h"
#include "social/clans/ClanDataEntity.h"

namespace Quillory::Clans {

// Merges a delta into a held clan, section by section. A "clan_core" delta of -1 deletes the clan:
// Clan() is empty afterwards. Section entries that are no dictionaries or lack their "id" are skipped
// and logged.
class ClanDeltaApplier {
public:
    explicit ClanDeltaApplier(std::shared_ptr<Clans::Clan> target) : clan_(std::move(target)) {}

    void Apply(const Engine::Json* dictionary, const std::vector<ClanDataEntity>& sections);
    const std::shared_ptr<Clans::Clan>& Clan() const { return clan_; }
    // The local player's role changed in place (neither side -1): the clans controller's role
    // notice, after which the join-request notices are posted again.
    struct RoleChange {
        int32_t oldRole = -1;
        int32_t newRole = -1;
    };
    const std::optional<RoleChange>& OwnRoleChange() const { return ownRoleChange_; }

private:
    void ApplyCore(const Engine::Json& core);
    void ApplyMembers(const Engine::Json* list);
    void ApplyOutgoing(const Engine::Json* list);
    void ApplyIncoming(const Engine::Json* list);

    std::shared_ptr<Clans::Clan> clan_;
    Engine::Json delta_;
    std::optional<RoleChange> ownRoleChange_;
};

}  // namespace Quillory::Clans
