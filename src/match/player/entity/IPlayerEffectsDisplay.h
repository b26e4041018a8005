#pragma once
#include "match/player/entity/PlayerEffectType.h"
#include "platform/engine/Service.h"
#include "platform/render/Color.h"

namespace Quillory::Match {

class PlayerBaseEntity;

// A player's shown effects and target mark.
class IPlayerEffectsDisplay : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::VisualsModule";

    // Shows (on) or hides an effect: a positive duration times it, 0 gives the effect's own play
    // time, a negative one keeps it until it is hidden.
    virtual void ShowEffect(PlayerBaseEntity& /*entity*/, PlayerEffectType /*type*/, bool /*on*/, float /*duration*/) {}
    virtual void ShowTargetMark(PlayerBaseEntity& /*entity*/, bool /*on*/) {}
    // Colours the player's team marks (its floor marker) in its team's colour.
    virtual void SetTeamColour(PlayerBaseEntity& /*entity*/, Render::Color /*colour*/) {}
};

}  // namespace Quillory::Match
