#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UICamera.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class UIRectZone;

// The scene's interface zones that keep touches from the game controls beneath them.
class UITouchManager : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<UITouchManager> instance;
    };
    Engine::Ref<Gui::UICamera> uiCamera;

    static UITouchManager* Instance();

    // True when no registered zone holds the screen point.
    bool IsTouchFree(float screenX, float screenY) const;
    void Register(UIRectZone* zone);
    void Unregister(UIRectZone* zone);
    size_t ZoneCount() const { return zones_.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<UIRectZone>> zones_;
};

}  // namespace Quillory::UI
