#pragma once
#include "match/player/companions/VisibilityState.h"
#include "platform/engine/Ref.h"

namespace Quillory::Match {

class PlayerBaseEntity;

// A player's visibility: killed, in grass or normal, followed from the entity and its view.
class PlayerVisibilityState : public VisibilityState {
  public:
    explicit PlayerVisibilityState(PlayerBaseEntity* entity);
    ~PlayerVisibilityState() override;
    bool IsVisible() override;
    bool Is(VisibilityStateKind state) const override { return state_ == state; }
    void Dispose() override;

  private:
    Engine::Ref<PlayerBaseEntity> entity_;
    bool subscribed_ = false;
};

}  // namespace Quillory::Match
