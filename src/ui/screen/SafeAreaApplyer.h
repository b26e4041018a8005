#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/ScrollView.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Keeps the top and bottom edges of an anchored rectangle inside the screen's safe area.
class SafeAreaApplyer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Event<> onSafeAreaApply;
    Engine::Ref<Gui::AnchoredRect> rectToApply;
    std::vector<Engine::Ref<Gui::AnchoredRect>> rectsToUpdate;
    std::vector<Engine::Ref<Gui::ScrollView>> scrollsToReset;

    void SafeAreaApply();

    void Start() override;
    void LateUpdate() override;

private:
    // The offsets every application starts from, so that applications do not accumulate.
    void SaveOffsets();
    void UpdateRects();
    void ResetScrolls();

    bool saved_ = false;
    int32_t savedTop_ = 0;
    int32_t savedBottom_ = 0;
    float ratio_ = 0.0f;
    float lastRatio_ = 0.0f;
    bool applyPending_ = true;
};

}  // namespace Quillory::UI
