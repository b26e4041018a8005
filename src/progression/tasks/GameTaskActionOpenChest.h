#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// A chest opened, any or the settings' item.
class GameTaskActionOpenChest : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
