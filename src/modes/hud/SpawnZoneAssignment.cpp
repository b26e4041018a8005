#include "modes/hud/SpawnZoneAssignment.h"

#include <algorithm>

namespace Quillory::Hud {

SpawnZoneAssignment::Result SpawnZoneAssignment::Assign(const std::vector<Group>& groups,
                                                        const std::vector<std::string>& zoneHolders) {
    Result r;
    std::vector<bool> placed(groups.size(), false);
    for (size_t z = 0; z < zoneHolders.size(); ++z) {
        const std::string& holder = zoneHolders[z];
        if (holder.empty()) {
            r.freeZones.push_back(static_cast<int32_t>(z));
            continue;
        }
        for (size_t g = 0; g < groups.size(); ++g) {
            if (std::find(groups[g].begin(), groups[g].end(), holder) != groups[g].end()) placed[g] = true;
        }
    }
    std::vector<const Group*> left;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (!placed[g] && !groups[g].empty()) left.push_back(&groups[g]);
    }
    const size_t k = left.size();
    // Positions k-1 down to 0, removed from the highest first so the lower ones keep their place;
    // a position past the free zones has no zone to give (more teams than zones).
    for (size_t i = 0; i < k; ++i) {
        const size_t position = k - 1 - i;
        const Group& group = *left[i];
        if (position >= r.freeZones.size()) {
            r.unplaced.push_back(group);
            continue;
        }
        r.placements.push_back({r.freeZones[position], group[0], group.size() > 1 ? group[1] : std::string()});
        r.freeZones.erase(r.freeZones.begin() + static_cast<std::ptrdiff_t>(position));
    }
    return r;
}

}  // namespace Quillory::Hud
