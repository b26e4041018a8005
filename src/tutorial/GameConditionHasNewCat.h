#pragma once
#include <cstdint>

#include "tutorial/GameConditionAbstract.h"

namespace Quillory {

// Holds when some cat carries its "new" marker.
class GameConditionHasNewCat : public GameConditionAbstract {
public:
    bool IsFulfilled() const override;
    void StartWatching() override;
};

}  // namespace Quillory
