#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "ui/input/ScrollDetectorBlocker.h"

namespace Quillory::UI {

// Holds the scroll lock while its object is active.
class ScrollDetectorBlockerComponent : public Engine::Behaviour {
public:
    void OnEnable() override { blockEntry = ScrollDetectorBlocker::AddBlockEntry(); }
    void OnDisable() override {
        if (blockEntry) blockEntry->Dispose();
        blockEntry.reset();
    }

private:
    std::shared_ptr<ScrollDetectorBlocker::BlockerEntry> blockEntry;
};

}  // namespace Quillory::UI
