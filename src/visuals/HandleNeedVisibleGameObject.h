#pragma once
#include <optional>

#include "match/player/companions/VisibilityState.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {
class CombatUnit;
}
namespace Engine {
class GameObject;
}
namespace Quillory::Match {
class PlayerBaseEntity;
class PlayerCharacterView;
}  // namespace Quillory::Match

namespace Quillory::CharacterVisualManager {

// Ties one object to one player: the object is active exactly while the player's visibility
// state says it should be shown (not dead; in hiding grass only for the local side). Bound to
// anything else, the object is simply shown.
class HandleNeedVisibleGameObject {
public:
    explicit HandleNeedVisibleGameObject(Engine::GameObject* target);
    virtual ~HandleNeedVisibleGameObject();
    HandleNeedVisibleGameObject(const HandleNeedVisibleGameObject&) = delete;
    HandleNeedVisibleGameObject& operator=(const HandleNeedVisibleGameObject&) = delete;

    virtual void Bind(CombatConstructionSystem::CombatUnit* unit);
    virtual void Refresh();
    virtual void Stop(bool show);

    Match::PlayerBaseEntity* Owner() const { return owner_.Get(); }
    bool IsBound() const { return bound_; }
    // Bound to this player and following the state of its current view: binding it again changes nothing.
    bool Follows(const Match::PlayerBaseEntity& player) const;
    Engine::GameObject* Target() const { return target_.Get(); }
    // Binding again, every frame, to the player whose unit this is: when this handler targets the
    // object and follows that player, it refreshes (as Refresh) and answers true; each handle is
    // read once.
    bool RefreshIfFollowing(const Engine::GameObject* object, const CombatConstructionSystem::CombatUnit& unit);

protected:
    // The owner's state, while its character view lives.
    Match::VisibilityState* State() const;
    bool ShouldBeShown() const;
    void Follow(Match::PlayerBaseEntity* player);
    void Leave();

    Engine::Ref<Match::PlayerBaseEntity> owner_;
    bool bound_ = false;
    Engine::Ref<Engine::GameObject> target_;

private:
    Engine::Ref<Match::PlayerCharacterView> followedView_;
    std::optional<Engine::Event<>::Token> token_;
};

}  // namespace Quillory::CharacterVisualManager
