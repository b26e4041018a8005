#pragma once

namespace CombatConstructionSystem {

class CombatUnit;
class ICombatPlayerEntity;

// Whether this client sees a unit or a player as its own side, from the local player's team.
class CombatTeamCheck {
public:
    // A unit is friendly when its network owner is on the local player's team; a unit without an
    // owner, or a client without a local player, sees it as hostile.
    static bool IsFriendly(CombatUnit* unit);
    static bool IsLocalTeam(const ICombatPlayerEntity* player);
    static bool IsLocalPlayer(const ICombatPlayerEntity* player);
};

}  // namespace CombatConstructionSystem
