#pragma once
#include <vector>

#include "core/pools/PoolItemDealer.h"
#include "match/interface/BonusTimerView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Quillory::Match {

// Hands out the bonus timers and keeps each over its world point, after every other update.
class BonusTimersController : public Engine::Behaviour {
  public:
    struct Statics {
        Engine::Ref<BonusTimersController> instance;
    };
    static BonusTimersController* Instance();

    Core::PoolItemDealer bonusVisualTimer;
    float offset = 0.5f;  // world height above each point

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    BonusTimerView* CreateVisual();
    const std::vector<Engine::Ref<BonusTimerView>>& Views() const { return views_; }

    static void Register(Engine::ComponentRegistry& registry);

  private:
    std::vector<Engine::Ref<BonusTimerView>> views_;
};

}  // namespace Quillory::Match
