#pragma once
#include "economy/rewards/IMatchTaskList.h"

namespace Quillory {

// The task manager's gate and the current match's task collection, shown in a task window.
class MatchTaskListService : public IMatchTaskList {
  public:
    bool IsActive() const override;
    bool Show(Engine::GameObject& window) override;
};

}  // namespace Quillory
