#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Json.h"
#include "progress/catalog/ItemParams.h"
#include "progression/tasks/GameTaskActionSettings.h"
#include "progression/tasks/GameTaskComplexity.h"

namespace Quillory {

// One task record of the quests document, whatever its group.
struct GameTaskSetting {
    using RewardList = std::vector<ItemParamsPtr>;

    int32_t _id = 0;
    GameTaskComplexity Complexity = GameTaskComplexity::None;
    std::string DiscriptionKey;
    int32_t IdGroup = 0;
    // Shared with every task built from the record; a record without rewards holds an empty list.
    std::shared_ptr<RewardList> Rewards = std::make_shared<RewardList>();
    GameTaskActionSettings ActionSettings;

    // A reward the catalogue does not define, or with a count below 1, is dropped and logged: the
    // document comes from the server.
    static GameTaskSetting FromJson(const Engine::Json& j);
};

}  // namespace Quillory
