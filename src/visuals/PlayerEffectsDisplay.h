#pragma once
#include "match/player/entity/IPlayerEffectsDisplay.h"

namespace Quillory {

// A player's effects and target mark, shown by the effects shower and the common view under its
// character view.
class PlayerEffectsDisplay : public Match::IPlayerEffectsDisplay {
  public:
    void ShowEffect(Match::PlayerBaseEntity& entity, Match::PlayerEffectType type, bool on, float duration) override;
    void ShowTargetMark(Match::PlayerBaseEntity& entity, bool on) override;
    void SetTeamColour(Match::PlayerBaseEntity& entity, Render::Color colour) override;
};

}  // namespace Quillory
