#pragma once

#include "progression/tasks/GameTaskActionAbstract.h"

namespace Quillory {

// Another cat or skin selected in the gallery.
class GameTaskActionSelectAnotherCat : public GameTaskActionAbstract {
public:
    void Subscribe() override;
    void Unsubscribe() override { Unlisten(); }
};

}  // namespace Quillory
