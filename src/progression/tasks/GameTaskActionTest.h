#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// Never counts: the test task of the tutorials.
class GameTaskActionTest : public GameTaskActionAbstract {
public:
    void Subscribe() override {}
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
