#pragma once
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class LobbyChestView;

// On a lobby chest's model: the chest clip's event switches the view to its available picture.
class LobbyChestAnimationEvents : public Engine::Behaviour, public Animation::AnimationEventReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<LobbyChestView> chestView;

    void SwitchChestEvent();
    bool OnAnimationEvent(const Animation::AnimationEvent& e) override;
};

}  // namespace Quillory
