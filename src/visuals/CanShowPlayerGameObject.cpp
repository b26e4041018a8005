#include "visuals/CanShowPlayerGameObject.h"

#include "combat/CombatFields.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::CharacterVisualManager {

void CanShowPlayerGameObject::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::Fields<CanShowPlayerGameObject>(registry, "CanShowPlayerGameObject")
        .Ref("mainObject", &CanShowPlayerGameObject::mainObject);
}

// The grass fade binds every frame: a handler that already follows the player only checks its
// object, so the object does not go off and on again.
void CanShowPlayerGameObject::Bind(CombatConstructionSystem::CombatUnit* unit) {
    Engine::GameObject* main = mainObject.Get();
    if (main && handler_ && unit && handler_->RefreshIfFollowing(main, *unit)) return;
    if (handler_) handler_->Stop(false);
    // With no object to show there is nothing to follow: no handler is kept, and none is asked again.
    if (!main) {
        handler_.reset();
        return;
    }
    handler_ = std::make_unique<HandleNeedVisibleGameObject>(main);
    handler_->Bind(unit);
}

void CanShowPlayerGameObject::Unbind() {
    if (handler_) handler_->Stop(false);
}

void CanShowPlayerGameObject::SetVisible(bool shown) {
    if (handler_) handler_->Stop(shown);
    if (Engine::GameObject* o = mainObject.Get()) o->SetActive(shown);
}

void CanShowPlayerGameObject::OnDestroy() {
    SetVisible(false);
    handler_.reset();
}

}  // namespace Quillory::CharacterVisualManager
