#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/Sprite.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Hud {

// One like icon: its picture and the tweens that float and fade it.
class LikeUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Sprite> likeTexture;
    std::vector<Engine::Ref<Tweening::UITweener>> likeTweeners;
};

}  // namespace Quillory::Hud
