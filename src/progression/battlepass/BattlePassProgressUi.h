/*
 * Declares a widget that redraws itself from battle-pass events while enabled, and once in full at
 * Start.
 */
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The lobby's small battle-pass widget: level, token progress, a mark for rewards waiting.
class BattlePassProgressUi : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> _progressUi;
    Engine::Ref<Gui::Label> _levelLabel;
    Engine::Ref<Engine::GameObject> _activeBattlePass;
    Engine::Ref<Engine::GameObject> _notIssuedContainer;

    void Start() override { RedrawAll(); }
    void OnEnable() override;
    void OnDisable() override;

    void RedrawAll();

private:
    void RedrawLevel();
    void RedrawProgress();
    void RedrawRewardsMark();
    void RedrawVisibility();

    // True exactly while the five tokens below belong to live handlers; it makes repeated OnEnable
    // and OnDisable calls harmless.
    bool subscribed_ = false;
    // Meaningful only while subscribed_ is true; OnDisable leaves the old values in place.
    Engine::Event<int32_t>::Token levelToken_ = 0, tokensToken_ = 0;
    Engine::Event<>::Token rewardToken_ = 0, startedToken_ = 0, changedToken_ = 0;
};

}  // namespace Quillory
