#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "progress/catalog/ItemParams.h"

namespace Engine {
class Transform;
}

namespace Quillory::Lobby {

// What the characters slide reads of later subsystems (the cats' division-token rewards, the
// flying obtained items). The composition root fills them; an empty entry shows nothing. Per world.
struct CharactersLinks {
    std::function<bool(int32_t catId)> hasCatReward;
    std::function<void(const std::vector<ItemParamsPtr>& items, Engine::Transform* parent, Engine::Transform* start)>
        showObtained;
    // The squad: its change event and how many members it has.
    std::function<uint64_t(std::function<void()>)> addSquadUpdated;
    std::function<void(uint64_t)> removeSquadUpdated;
    std::function<int32_t()> squadMembers;
    // Tells the squad the local player is choosing a character.
    std::function<void()> setChoosingCat;

    static CharactersLinks& Current();
};

}  // namespace Quillory::Lobby
