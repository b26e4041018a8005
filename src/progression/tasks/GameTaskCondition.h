#pragma once
#include <string>

#include "progression/tasks/GameTaskConditionSettings.h"

namespace Quillory {

// A predicate that gates when a task may start or be offered; only ever asked.
class GameTaskCondition {
public:
    explicit GameTaskCondition(GameTaskConditionSettings settings) : settings_(settings) {}
    virtual ~GameTaskCondition() = default;

    // "[type: value]".
    virtual std::string ToString() const;
    virtual bool IsMet() const = 0;
    virtual void Start() {}
    virtual void Stop() {}

    const GameTaskConditionSettings& Settings() const { return settings_; }

private:
    GameTaskConditionSettings settings_;
};

}  // namespace Quillory
