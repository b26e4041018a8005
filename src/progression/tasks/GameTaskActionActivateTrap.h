#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// A scene trap the local player switched on.
class GameTaskActionActivateTrap : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
