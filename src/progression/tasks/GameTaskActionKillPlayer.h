#pragma once
#include <vector>

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// A kill of another player by the local player; none while a pickable type of the list
// was collected in this match.
class GameTaskActionKillPlayer : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }

private:
    std::vector<int32_t> collected_;
};

}  // namespace Quillory
