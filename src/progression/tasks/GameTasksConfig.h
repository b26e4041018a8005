#pragma once
#include <optional>
#include <string>

#include "platform/engine/Json.h"
#include "progression/tasks/BattlePassQuestsConfig.h"
#include "progression/tasks/DailyQuestsConfig.h"
#include "progression/tasks/StoryQuestsConfig.h"

namespace Quillory {

// The quests document (configuration 15). Every member may be absent; the gift parts are kept as
// they came for their readers.
struct GameTasksConfig {
    std::optional<Quillory::DailyQuestsConfig> DailyQuestsConfig;           // "qd"
    std::optional<Quillory::StoryQuestsConfig> StoryQuestsConfig;           // "qs"
    std::optional<Quillory::BattlePassQuestsConfig> BattlePassQuestsConfig;  // "qbp"
    Engine::Json DailyGistsConfig;                                 // "dg"
    Engine::Json BonusGistsConfig;                                 // "bg"

    // None, logged, when the text is not a JSON object.
    static std::optional<GameTasksConfig> Parse(const std::string& text);
    static GameTasksConfig FromJson(const Engine::Json& j);
};

}  // namespace Quillory
