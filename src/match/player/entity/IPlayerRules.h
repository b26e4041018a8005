#pragma once
#include "matchbase/GameMode.h"
#include "platform/engine/Event.h"
#include "platform/engine/Service.h"

namespace Quillory::Match {

// What the match's rules answer a player entity.
class IPlayerRules : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchModule";

    virtual GameMode CurrentMode() { return GameMode::None; }
    // The mode controller's match-started event, heard by the local player's own entity.
    virtual Engine::Event<>* MatchStartedEvent() { return nullptr; }
    // Heard by the local player's entity once the match starts.
    virtual void SpectatorKillOnStart() {}
};

}  // namespace Quillory::Match
