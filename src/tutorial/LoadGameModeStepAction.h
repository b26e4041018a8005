#pragma once
#include <memory>

#include "modes/GameModeSlotInfo.h"
#include "tutorial/TutorialStepActionAbstract.h"

namespace Quillory {

// Makes the selection the current game mode and loads its map when its step starts.
class LoadGameModeStepAction : public TutorialStepActionAbstract {
public:
    LoadGameModeStepAction(std::shared_ptr<Modes::GameModeSlotInfo> selection, bool force)
        : selection_(std::move(selection)), force_(force) {}
    void Start() override;
    void Stop() override {}

    const Modes::GameModeSlotInfo& Selection() const { return *selection_; }
    bool Force() const { return force_; }

private:
    std::shared_ptr<Modes::GameModeSlotInfo> selection_;
    bool force_;
};

}  // namespace Quillory
