/*
 * Puts the local player's avatar picture on a texture widget, once on enabling and again at each
 * change event until disabling.
 */
#include "lobby/players/PlayerAvatarView.h"

#include <memory>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "progress/player/MyPlayerInfo.h"

namespace Quillory::PlayerProfile {

void PlayerAvatarView::OnEnable() {
    avatarChanged_ = Player::MyPlayerInfo::AvatarChanged().Add([this](int32_t) { Refresh(); });
    Refresh();
}

void PlayerAvatarView::OnDisable() {
    avatarChanged_.Disconnect();
}

void PlayerAvatarView::Refresh() {
    auto* t = avatarTexture.Get();
    if (!t) return;
    const std::string name = Player::MyPlayerInfo::AvatarTexture();
    // An empty name clears the widget's picture by setting a null texture, so no earlier avatar
    // stays on show.
    t->SetMainTexture(name.empty() ? nullptr : std::make_shared<const Gui::Texture>(Gui::Texture{name, 0, 0}));
}

void PlayerAvatarView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerAvatarView>("PlayerAvatarView").Reference("avatarTexture", &PlayerAvatarView::avatarTexture);
}

}  // namespace Quillory::PlayerProfile
