/*
 * Passes effect, target mark and team colour requests for a player on to the components under its
 * character view. A player without a view, or a view without the component, is skipped silently.
 */
#include "visuals/PlayerEffectsDisplay.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "platform/engine/GameObject.h"
#include "visuals/PlayerCommonView.h"
#include "visuals/PlayerEffectsShower.h"

namespace Quillory {

namespace {
template <class T>
T* UnderView(const Match::PlayerBaseEntity& entity) {
    const Match::PlayerCharacterView* view = entity.characterView.Get();
    return view ? view->GetComponentInChildren<T>(true) : nullptr;
}
}  // namespace

void PlayerEffectsDisplay::ShowEffect(Match::PlayerBaseEntity& entity, Match::PlayerEffectType type, bool on,
                                      float duration) {
    PlayerEffectsShower* s = UnderView<PlayerEffectsShower>(entity);
    if (!s) return;
    // A negative duration shows the effect until it is hidden, 0 lets it run for its own playTime,
    // and 3 ends it after 3 seconds.
    if (!on) {
        s->Hide(type);
    } else if (duration < 0) {
        s->ShowEffect(type);
    } else {
        s->Show(type, duration);
    }
}

void PlayerEffectsDisplay::ShowTargetMark(Match::PlayerBaseEntity& entity, bool on) {
    if (PlayerCommonView* common = UnderView<PlayerCommonView>(entity)) common->ShowTargetMark(on);
}

void PlayerEffectsDisplay::SetTeamColour(Match::PlayerBaseEntity& entity, Render::Color colour) {
    if (PlayerCommonView* common = UnderView<PlayerCommonView>(entity)) common->SetTeamColour(colour);
}

}  // namespace Quillory
