/*
 * Declares the lobby button's component: references to the widgets it fills, and the event tokens
 * it must hold from Awake until OnDestroy.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Sources::Scripts::TrophyRoad {

// The trophy road button on the lobby's main slide: trophies, the step's progress, the league and
// the next or the claimable reward.
class TrophyRoadManager : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Button> showBtn;
    Engine::Ref<Gui::Sprite> leagueSprite;
    Engine::Ref<Gui::ProgressBar> progressBar;
    Engine::Ref<Gui::Label> trophiesCount;
    Engine::Ref<Engine::GameObject> availableRewardIndicator;
    Engine::Ref<Gui::UITexture> nextRewardTexture;
    Engine::Ref<Gui::UITexture> unobtainedRewardTexture;

    void Awake() override;
    void OnDestroy() override;
    // Redraws everything from the model's current state, so it can be called at any time and
    // repeatedly; unset references are skipped.
    void Refresh();

private:
    // Each token is needed to remove its own handler from the event that issued it.
    Engine::Event<>::Token clickToken_ = 0;
    Engine::Event<>::Token changedToken_ = 0;
    Engine::Event<int32_t>::Token seasonToken_ = 0;
    Engine::Event<int32_t>::Token claimedToken_ = 0;
    // True between Awake and OnDestroy; guards the removal of the three model handlers.
    bool subscribed_ = false;
};

}  // namespace Sources::Scripts::TrophyRoad
