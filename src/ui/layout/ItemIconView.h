#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UITexture.h"

namespace Quillory::UI {

// Shows the icon of an item by id.
class ItemIconView : public Engine::Behaviour {
public:
    Engine::Ref<Gui::UITexture> texture;
    int32_t itemIndex = 0;

    void Awake() override;
};

}  // namespace Quillory::UI
