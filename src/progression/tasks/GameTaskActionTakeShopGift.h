#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// The shop's daily gift taken.
class GameTaskActionTakeShopGift : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
