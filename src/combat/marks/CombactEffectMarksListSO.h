#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/marks/MarkInfo.h"

namespace CombatConstructionSystem {

// The marks list asset "CombactEffectMarksStorage", loaded on first use and kept for the world.
class CombactEffectMarksListSO {
public:
    static constexpr const char* kResourceName = "CombactEffectMarksStorage";
    struct Statics {
        std::shared_ptr<CombactEffectMarksListSO> instance;
    };

    std::vector<MarkInfo> marks;
    std::unordered_map<std::string, size_t> effectsIDs;

    // None (logged) while the asset cannot be loaded; the load is tried again on the next use.
    static CombactEffectMarksListSO* Instance();
    // Builds the list from entries, as a load does (first occurrence of a name wins).
    static std::shared_ptr<CombactEffectMarksListSO> FromEntries(std::vector<MarkInfo> entries);
    static void Install(std::shared_ptr<CombactEffectMarksListSO> list);
    const MarkInfo* GetMark(const std::string& name) const;
};

}  // namespace CombatConstructionSystem
