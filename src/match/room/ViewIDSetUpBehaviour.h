#pragma once
#include <cstdint>

#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Realtime {
class RealtimeView;
}

namespace Quillory::Match {

// Base of the scene objects whose view id the room plugin learns (game mode, pickables, generators).
class ViewIDSetUpBehaviour : public Engine::Behaviour {
public:
    Engine::Ref<Realtime::RealtimeView> view;
    ViewIDSetUpTarget setupTarget = ViewIDSetUpTarget::GameModeController;
    Engine::Event<int32_t> ViewIdAssigned;

    void Awake() override;
    void SetViewId(int32_t id);
};

}  // namespace Quillory::Match
