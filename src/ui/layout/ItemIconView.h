#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Shows the icon of an item by id.
class ItemIconView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::UITexture> texture;
    int32_t itemIndex = 0;

    void Awake() override;
};

}  // namespace Quillory::UI
