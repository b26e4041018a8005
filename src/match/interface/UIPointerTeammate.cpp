/*
 * Adds a teammate's character icon and dead mark to the edge pointer. Bind sets the picture and
 * hands the player to the base class, whose UpdatePosition later calls OnUpdated to refresh the
 * mark.
 */
#include "match/interface/UIPointerTeammate.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

void UIPointerTeammate::Bind(PlayerBaseEntity* entity) {
    if (!entity) return;
    teammate_ = entity;
    const auto& icon = world()->Statics<UIPointerTeammate>().characterIcon;
    if (Gui::UITexture* t = characterTexture.Get()) {
        const std::string path = icon ? icon(entity->CharacterName()) : std::string();
        // An empty path clears the picture instead of making a texture without a name.
        t->SetMainTexture(path.empty() ? nullptr : std::make_shared<Gui::Texture>(Gui::Texture{path, 0, 0}));
    }
    // Without this call bound_ stays false and UpdatePosition returns early.
    UIPointerBase::Bind(entity);
}

void UIPointerTeammate::OnUpdated() {
    const PlayerBaseEntity* mate = teammate_.Get();
    if (Engine::GameObject* dead = deadIconGo.Get()) dead->SetActive(mate && mate->IsKilled());
}

PlayerBaseEntity* UIPointerTeammate::Teammate() const {
    return teammate_.Get();
}

void UIPointerTeammate::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<UIPointerTeammate>("UIPointerTeammate");
    BindFields(b);
    b.Reference("characterTexture", &UIPointerTeammate::characterTexture);
}

}  // namespace Quillory::Match
