/*
 * Declares the friend-adding action; unsubscribing drops whatever Subscribe registered through
 * Listen.
 */
#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// A friend added.
class GameTaskActionAddFriends : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
