#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// The match controller set up: a match entered.
class GameTaskActionEnterMatch : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
