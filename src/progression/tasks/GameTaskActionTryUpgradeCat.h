#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// A cat's level risen, or the cat card closed on a cat that could be upgraded.
class GameTaskActionTryUpgradeCat : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
