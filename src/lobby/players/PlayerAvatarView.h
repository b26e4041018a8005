/*
 * Declares a behaviour that redraws one texture widget from the local player's avatar, listening
 * for changes only between OnEnable and OnDisable.
 */
#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::PlayerProfile {

// The local player's own avatar, kept current while shown.
class PlayerAvatarView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::UITexture> avatarTexture;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    // Kept so that OnDisable can end the subscription, whose handler captures this.
    Engine::Connection avatarChanged_;
};

}  // namespace Quillory::PlayerProfile
