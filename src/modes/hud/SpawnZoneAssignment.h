#pragma once
#include <string>
#include <vector>

namespace Quillory::Hud {

// The room owner's placement of the teams that chose no zone when the choice closes.
class SpawnZoneAssignment {
public:
    // A team: its members' user ids in room order.
    using Group = std::vector<std::string>;
    struct Placement {
        int32_t zone;
        std::string first;
        std::string second;  // empty for a team of one
    };
    struct Result {
        std::vector<Placement> placements;
        // Zones left for the bots, in zone order.
        std::vector<int32_t> freeZones;
        // Teams for which no zone was left; they land where the spawn system puts them.
        std::vector<Group> unplaced;
    };

    // zoneHolders: per zone in index order, the first holder's id, empty when the zone is free.
    // The first team left takes the k-th free zone and the last team left the first one.
    static Result Assign(const std::vector<Group>& groups, const std::vector<std::string>& zoneHolders);
};

}  // namespace Quillory::Hud
