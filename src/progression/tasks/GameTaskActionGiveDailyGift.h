#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// A daily gift given.
class GameTaskActionGiveDailyGift : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
