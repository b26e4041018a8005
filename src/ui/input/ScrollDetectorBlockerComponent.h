/*
 * Ties one lock entry to the enabled span of a component, taking it on enable and giving it back
 * on disable.
 */
#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "ui/input/ScrollDetectorBlocker.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Holds the scroll lock while its object is active.
class ScrollDetectorBlockerComponent : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void OnEnable() override { blockEntry = ScrollDetectorBlocker::AddBlockEntry(); }
    void OnDisable() override {
        // Needed before the reset, since dropping the pointer alone keeps the lock closed.
        if (blockEntry) blockEntry->Dispose();
        blockEntry.reset();
    }

private:
    std::shared_ptr<ScrollDetectorBlocker::BlockerEntry> blockEntry;
};

}  // namespace Quillory::UI
