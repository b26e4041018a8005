/*
 * Announces a zone by passing it in one event when enabled and in another when disabled; detectors
 * do the matching and hand the rectangles to their drag gestures.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Widget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Tagged rectangles that detectors sharing a tag ignore while the zone is active.
class ScrollDetectorIgnoreZone : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Event<ScrollDetectorIgnoreZone*> onEnableIgnoreZone;
        Engine::Event<ScrollDetectorIgnoreZone*> onDisableIgnoreZone;
    };
    static Engine::Event<ScrollDetectorIgnoreZone*>& onEnableIgnoreZone();
    static Engine::Event<ScrollDetectorIgnoreZone*>& onDisableIgnoreZone();

    // Compared on enable and again on disable, so keep them unchanged in between; otherwise the
    // removal may not match.
    std::vector<std::string> tags;
    std::vector<Engine::Ref<Gui::Widget>> ingnoreRects;

    void OnEnable() override { onEnableIgnoreZone().Raise(this); }
    void OnDisable() override { onDisableIgnoreZone().Raise(this); }
};

}  // namespace Quillory::UI
