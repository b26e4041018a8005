#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// Another task completed, of any or the settings' group and complexity.
class GameTaskActionCompleteTasks : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
