#pragma once
#include <array>
#include <string_view>

#include "platform/engine/Json.h"
#include "progress/slots/GameTasksProgressData.h"
#include "progress/slots/GameTasksSystemData.h"

namespace Quillory {

// The task records as compact-key trees, and the keys of the task command payloads.
class GameTasksSaveConverter {
public:
    static constexpr std::array<std::string_view, 12> kKeys{"a", "r", "i", "i", "t", "d", "t", "tt", "p", "r", "c", "v"};
    static constexpr std::string_view kProgress = "p";
    static constexpr std::string_view kRewarded = "r";
    static constexpr std::string_view kCompleted = "c";

    Engine::Json ToProgressTree(const GameTasksProgressData& record) const;
    Engine::Json ToSystemTree(const GameTasksSystemData& record) const;
    // Absent keys keep the initial values; a value of the wrong kind under a known key throws.
    GameTasksProgressData FromProgressTree(const Engine::Json& tree) const;
    GameTasksSystemData FromSystemTree(const Engine::Json& tree) const;
};

}  // namespace Quillory
