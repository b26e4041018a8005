#pragma once
#include <cstdint>

#include "tutorial/GameConditionAbstract.h"

namespace Quillory {

// Holds when the lobby controller exists; re-checked when the lobby has started.
class GameConditionLobbyLoaded : public GameConditionAbstract {
public:
    bool IsFulfilled() const override;
    void StartWatching() override;
};

}  // namespace Quillory
