#pragma once
#include "platform/engine/Service.h"

namespace Engine {
class GameObject;
}

namespace Quillory {

// The tasks a match moved, for the result screen's task list.
class IMatchTaskList : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::TasksUiModule";

    // Whether the task system is open to the player.
    virtual bool IsActive() const { return false; }
    // Lists the current match's tasks in the task window on that object; false when it has none
    // to show there.
    virtual bool Show(Engine::GameObject& /*window*/) { return false; }
};

}  // namespace Quillory
