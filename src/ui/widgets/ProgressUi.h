#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// A current and a total count as "{0} / {1}" with a filled sprite.
class ProgressUi : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Sprite> _progressSprite;
    Engine::Ref<Gui::Label> _progressLabel;

    // A total of 0 or less shows a full sprite.
    void SetProgress(int32_t current, int32_t total);
};

}  // namespace Quillory
