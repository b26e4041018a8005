#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// The cat card selected or closed on a cat that was new when the card opened.
class GameTaskActionTrySelectNewCat : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
