#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// An ability the local player activated, any or the settings' item.
class GameTaskActionUseAbility : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
