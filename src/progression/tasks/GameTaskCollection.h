#pragma once
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Event.h"
#include "progression/tasks/GameTaskEntry.h"

namespace Quillory {

class GameTask;

// The tasks that moved during one match, for its result screen: each task once, in the order it
// first moved; a task already completed when it is collected goes in front.
class GameTaskCollection {
public:
    // Listens to the manager's task events until destroyed.
    GameTaskCollection();
    ~GameTaskCollection();
    GameTaskCollection(const GameTaskCollection&) = delete;
    GameTaskCollection& operator=(const GameTaskCollection&) = delete;

    const std::vector<GameTaskEntry>& Entries() const { return entries_; }
    void Clear();

private:
    void Collect(GameTask* task);

    tsl::ordered_map<std::string, std::shared_ptr<GameTask>> tasks_;
    std::vector<GameTaskEntry> entries_;
    Engine::Event<GameTask*, bool>::Token completedToken_ = 0;
    Engine::Event<GameTask*>::Token progressToken_ = 0;
};

}  // namespace Quillory
