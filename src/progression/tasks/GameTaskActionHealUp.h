#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// Health the local player got back, truncated.
class GameTaskActionHealUp : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
