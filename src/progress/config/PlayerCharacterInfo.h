#pragma once
#include <string>
#include <vector>

#include "progress/data/MemberTable.h"

namespace Quillory {

// One character of the shipped character list; the icon is a texture's resource path.
struct PlayerCharacterInfo {
    std::string characterName;
    std::string icon;
    std::vector<std::string> abilities;

    static const DataSystem::MemberTable<PlayerCharacterInfo>& Members() {
        static const auto table = DataSystem::MemberTable<PlayerCharacterInfo>()
                                      .Add("characterName", &PlayerCharacterInfo::characterName)
                                      .Add("icon", &PlayerCharacterInfo::icon)
                                      .Add("abilities", &PlayerCharacterInfo::abilities);
        return table;
    }
};

}  // namespace Quillory
